#pragma once

#include "themes/farm/KoLFReels.h"

namespace reelhall {

// The QBK machine plays the farm machine's rules: the mill bonus, its free games and their
// re-triggers.
class KoQBKReels : public KoLFReels {};

}  // namespace reelhall
