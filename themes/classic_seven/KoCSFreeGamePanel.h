#pragma once

#include "themes/farm/KoLFFreeGamePanel.h"

namespace reelhall {

// The classic-seven machine's free-game panel: the farm's, with the multiplier and the bet.
class KoCSFreeGamePanel : public KoLFFreeGamePanel {};

}  // namespace reelhall
