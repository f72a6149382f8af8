#pragma once

#include "platform/Component.h"

namespace reelhall::platform {

// Clips everything drawn below its node to the node's rectangle (its axis-aligned bounds in
// design space), and nested masks to the overlap. The node's own graphics are not clipped, so a
// frame or backdrop on the masking node still shows whole.
class RectMask : public Component {};

}  // namespace reelhall::platform
