#pragma once

#include "machine/KoSymbol.h"

namespace reelhall {

// The farm machines' symbol: the standard symbol, named for the screens that make it.
class KoLFSymbol : public KoSymbol {
 public:
  using KoSymbol::KoSymbol;
};

}  // namespace reelhall
