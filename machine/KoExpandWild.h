#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace reelhall {

class KoReels;
class KoSymbol;

// Expanding wilds, between the reels stopping and the evaluation: the highest wild of each reel
// moves to the top row, grows over its column, and the whole column then counts as that wild.
// Hidden (outcome prediction) does the same at once and without pictures.
class KoExpandWild : public platform::Component {
 public:
  using Action = std::function<void()>;

  // Design units per second a wild travels to the top row (ten cells of 100 units a second).
  float swapSpeed = 1000;
  // Seconds from the longest move to the evaluation: the growth has turned its column by then.
  static constexpr float kEvaluationDelay = 1.0f;
  // Fraction of the growth animation after which the column counts as wild.
  static constexpr float kColumnTurnsWildAt = 0.7f;

  void CheckExpandWild(Action callback, bool hidden);
  std::vector<KoSymbol*> GetWilds() const;
  float SwapMove(KoSymbol& symbol, float speed);
  float SwapSymbols(KoSymbol& s1, KoSymbol& s2, float speed);
  void SetReelsWild(KoSymbol& symbol);
  void ExpandWild(KoSymbol& symbol);

 protected:
  void Awake() override;

 private:
  int TopRow() const;
  KoReels* _reels = nullptr;
};

}  // namespace reelhall
