#pragma once

#include "platform/Node.h"

namespace reelhall {

// When the profile was started again because its file could not be read, opens a notice that
// says so over the screen being built under `root`; the profile reports each reset once.
void AddProfileResetNotice(platform::Node& root);

}  // namespace reelhall
