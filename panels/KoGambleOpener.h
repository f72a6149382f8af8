#pragma once

#include <cstdint>
#include <functional>

namespace reelhall {

// The card gamble as a bottom panel opens it, with the panel's win as the stake; `opened` runs
// once its screen is up. The gamble itself (panels/gamble/) implements it.
class KoGambleOpener {
 public:
  virtual ~KoGambleOpener() = default;
  virtual void Appear(int64_t bet, std::function<void()> opened) = 0;
};

}  // namespace reelhall
