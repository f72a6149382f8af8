#pragma once

#include <string>
#include <vector>

#include "machine/KoSymbol.h"

namespace reelhall {

// The zombie machine's symbol: the win effect round a winning symbol takes the frame picture of
// its pay line, so each line's win is framed in its own colour.
class KoZLSymbol : public KoSymbol {
 public:
  using KoSymbol::KoSymbol;

  std::vector<std::string> paylineFrameTextures;  // one per pay line, line 1 first

  void AddParticle(const Payline& payline, float mult) override;
  // The frame of pay line n is entry n - 1; wins without a line (scatters, ways) and lines past
  // the list take the first. Empty when there are no frames.
  std::string FrameForPayline(const Payline& payline) const;
};

}  // namespace reelhall
