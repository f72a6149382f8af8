#pragma once

#include <cstdint>
#include <functional>

namespace reelhall {

// The card gamble as a bottom panel opens it, with the panel's win as the stake. `takeStake`
// takes the stake from wherever it waited (the balance, the panel) once the gamble holds it,
// so whoever keeps the stake can record it before it moves; it does not run when the gamble
// is open already. The gamble itself (panels/gamble/) implements it.
class KoGambleOpener {
 public:
  virtual ~KoGambleOpener() = default;
  virtual void Appear(int64_t stake, std::function<void()> takeStake) = 0;
};

}  // namespace reelhall
