/*
 * Forces three bonus symbols, spins once and follows the start alert into the bonus, where it
 * checks the number of spins and the wheel picture before settling the coin ledger against the
 * bank.
 */
#include <numeric>
#include <vector>

#include "tests/themes/FarmFixture.h"
#include "tests/themes/MoonFixture.h"
#include "themes/qbk/KoQBKReels.h"

namespace reelhall::testing {
namespace {

class MillMachine : public FarmMachineFixture<KoQBKReels> {};

TEST_F(MillMachine, ItsBonusScatterStartsTheMillBonusDressedInItsOwnArt) {
  nlohmann::json json = MachineJson("MelviDoran.json");
  ForceBonusSymbols(json, 3);
  Build(json);
  const int64_t start = farm.screen.bottomPanel->coins->bank();
  const int64_t bet = farm.screen.bottomPanel->totalBet();

  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return startAlert().active(); }));
  EXPECT_EQ(startAlert().settings, KoLFBonusGameSettings(3, 0, 10));
  // Read before the start button is clicked, so the later comparison with the Win entries also
  // shows that starting the bonus paid nothing more.
  const int64_t spinWin = farm.screen.bottomPanel->win();
  harness.advance(1.5);
  harness.click(farm.bonus.startButton->node());
  harness.advance(0.5);
  EXPECT_TRUE(bonus().active());
  EXPECT_EQ(bonus().millSpins(), 3);
  EXPECT_EQ(mill().node().GetComponent<platform::Image>()->sprite(), "art/mill/wheel/mill_wheel.svg");

  EXPECT_EQ(Ledger(KoCoinReason::Bet), std::vector<int64_t>{-bet});
  const std::vector<int64_t> wins = Ledger(KoCoinReason::Win);
  EXPECT_EQ(std::accumulate(wins.begin(), wins.end(), int64_t{0}), spinWin);
  // Sums the changes of every reason, not just Bet and Win; coins booked under another reason
  // would break the last check.
  int64_t moved = 0;
  for (const auto& c : changes) moved += c.amount;
  EXPECT_EQ(farm.screen.bottomPanel->coins->bank(), start + moved);
  EXPECT_EQ(moved, -bet + spinWin);
}

}  // namespace
}  // namespace reelhall::testing
