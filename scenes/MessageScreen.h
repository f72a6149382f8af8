#pragma once

#include <string_view>

#include "platform/Node.h"

namespace reelhall {

// A plain screen with a heading and a line of explanation: what a machine scene shows instead
// of the machine when its content cannot be used. It needs no art, so it works whatever is
// broken.
void BuildMessageScreen(platform::Node& root, std::string_view heading, std::string_view detail);

}  // namespace reelhall
