// The whole-round simulation's free spins against the farm controller's own, on the farm machine
// and on the mill machine (whose controller is the farm's): the same reel stops give the same win,
// multiplied the same, and the same re-triggered spins.
#include <gtest/gtest.h>

#include <algorithm>

#include "maths/bonus/KoMillRules.h"
#include "simulation/RoundReels.h"
#include "simulation/StripWindows.h"
#include "tests/themes/FarmFixture.h"
#include "tests/themes/MoonFixture.h"
#include "tests/themes/FreeSpinPlay.h"

namespace reelhall {
namespace {

using testing::FarmMachineFixture;
using testing::MachineJson;
using testing::UniformWheel;

struct MillPrize {
  const char* machineFile;
  const char* prize;
  int multiplier;
  bool expandWild;
};

class FarmRoundModel : public FarmMachineFixture<>, public ::testing::WithParamInterface<MillPrize> {};

struct SpinSeen {
  std::vector<int> stops;
  int freeSpinsLeft = 0;  // after this spin was taken from the counter
  int64_t panelWin = 0;   // the free games' total before this spin
};

TEST_P(FarmRoundModel, FreeSpinsOfTheSimulationMatchTheControllersSpinForSpin) {
  const MillPrize& c = GetParam();
  {
    nlohmann::json json = MachineJson(c.machineFile);
    json["screen"]["mill"] = UniformWheel(c.prize, 12, 1);
    Build(json);
    OpenMill({1, 0, 40});
    TurnMill();
    harness.advance(1.5);
    harness.click(winAlert().collectButton->node());
    ASSERT_TRUE(reels().freeGame());
    ASSERT_EQ(reels().expandWildSwitch(), c.expandWild);

    std::vector<SpinSeen> seen;
    testing::PlayFreeSpins(harness, reels(), [&](const std::vector<int>& spun) {
      seen.push_back({spun, freeGamePanel().freeSpins(), freeGamePanel().win()});
    });
    if (HasFatalFailure()) return;
    ASSERT_GE(seen.size(), 40u);

    const RoundStrips strips(machine);
    RoundReels simulated(strips, *reels().freeGameBet());
    FreeGameGrid grid;
    grid.expandWild = c.expandWild;
    int64_t won = 0;
    int retriggers = 0;
    int wildSpins = 0;  // reels that showed a wild
    const StripWindows windows(machine, true);
    const int retriggerMinimum = machine.dictionary.RuleOf(KoSymbolType::SymbolFreeSpin_S_1).ScatterMinimum(true);
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
      SCOPED_TRACE(i);
      const RoundReels::Spin spin = simulated.FreeAt(seen[i].stops, grid);
      EXPECT_EQ(seen[i + 1].panelWin - seen[i].panelWin, spin.coins * (c.multiplier < 2 ? 1 : c.multiplier));
      const int scatters = simulated.Scatters(KoSymbolType::SymbolFreeSpin_S_1);
      const int added = scatters >= retriggerMinimum ? KoMillRules::RetriggerSpins(scatters) : 0;
      EXPECT_EQ(seen[i + 1].freeSpinsLeft, seen[i].freeSpinsLeft - 1 + added);
      won += spin.coins;
      for (int column = 0; column < windows.columns(); ++column) {
        const auto shown = windows.Window(column, seen[i].stops[static_cast<size_t>(column)]);
        wildSpins += std::any_of(shown.begin(), shown.end(), [](KoSymbolType t) { return SymbolCheck::IsWild(t); });
      }
      retriggers += added > 0;
    }
    EXPECT_GT(won, 0) << "no free spin won: the comparison proved little";
    EXPECT_GT(retriggers, 0) << "no re-trigger: their spins went unchecked";
    if (c.expandWild) {
      EXPECT_GT(wildSpins, 0) << "no wild landed: no expansion was checked";
    }
  }
}

// Expanding wilds at x1, and a multiplier of x3 without them.
INSTANTIATE_TEST_SUITE_P(MillPrizes, FarmRoundModel,
                         ::testing::Values(MillPrize{"ViredOrad.json", "ExpandWild", 1, true},
                                           MillPrize{"ViredOrad.json", "Multiplier_2", 3, false},
                                           MillPrize{"MelviDoran.json", "ExpandWild", 1, true},
                                           MillPrize{"MelviDoran.json", "Multiplier_2", 3, false}));

}  // namespace
}  // namespace reelhall
