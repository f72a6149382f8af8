#pragma once

#include "themes/farm/KoLFSymbol.h"

namespace reelhall {

// The classic-seven machine's symbol: the farm's, named for the screen that makes it.
class KoCSSymbol : public KoLFSymbol {
 public:
  using KoLFSymbol::KoLFSymbol;
};

}  // namespace reelhall
