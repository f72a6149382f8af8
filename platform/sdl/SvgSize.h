#pragma once

#include <optional>
#include <string_view>

#include "platform/Backend.h"

namespace reelhall::platform {

// The size an SVG document declares: its root's width and height (plain numbers or px), else
// the width and height of its viewBox; nothing when the text is not an SVG with a usable size.
std::optional<Vec2> ReadSvgSize(std::string_view svg);

}  // namespace reelhall::platform
