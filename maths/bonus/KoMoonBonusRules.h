#pragma once

#include <cstdint>
#include <string_view>

namespace reelhall {

// How a moon bonus that has ended pays on top of its moons: the text it finishes with and the
// multiple of the total bet added to the bonus win.
struct KoMoonFinish {
  std::string_view text;
  int64_t totalBetMultiple;
};

// The moon bonus's own counting, without a screen: strikes for spins that bring no new moon,
// the end by strikes or by a full screen, and what the finish pays.
class KoMoonBonusRules {
 public:
  static constexpr int kMaxStrikes = 5;
  // Free spins the bonus starts with.
  static constexpr int kBonusSpins = 22;
  // Moons that fill the 5 x 4 grid.
  static constexpr int kFullScreen = 20;

  // The finish of a bonus that ends with `moons` stuck.
  static KoMoonFinish FinishFor(int moons);
  // FinishFor(moons).totalBetMultiple x `totalBet`, held at the 64-bit limit.
  static int64_t FinishBonus(int moons, int64_t totalBet);

  // A new bonus whose trigger stuck `moonCount` moons.
  void Start(int moonCount);

  // What one bonus spin did to the count.
  struct SpinOutcome {
    bool struck = false;  // no new moon: one strike used
    bool ends = false;    // the bonus ends with this spin (told once per bonus)
  };
  // The count after a bonus spin with `moonCount` moons stuck in all.
  SpinOutcome AfterSpin(int moonCount);

  int bonusStrikesLeft() const { return _bonusStrikesLeft; }
  int strikesUsed() const { return kMaxStrikes - _bonusStrikesLeft; }
  int prevMoonCount() const { return _prevMoonCount; }
  bool ended() const { return _ended; }

 private:
  int _bonusStrikesLeft = kMaxStrikes;
  int _prevMoonCount = 0;
  bool _ended = false;
};

}  // namespace reelhall
