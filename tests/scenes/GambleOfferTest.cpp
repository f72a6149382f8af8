#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "maths/MachineLoader.h"
#include "platform/Button.h"
#include "simulation/RoundModel.h"

namespace reelhall::testing {
namespace {

bool HasGambleButton(platform::Node& scene) {
  for (platform::Button* button : scene.GetComponentsInChildren<platform::Button>())
    if (button->node().name() == "Gamble") return true;
  return false;
}

// The whole-round simulation gambles (simulate --full --gamble N) on exactly the machines whose
// screens offer the gamble: its table of rule kinds cannot drift from what the scenes build.
TEST(GambleOffer, TheSimulationGamblesOnExactlyTheMachinesWhoseScreensHaveAGambleButton) {
  int offered = 0, without = 0;
  for (const KoGameMachine& game : kGameMachines) {
    SCOPED_TRACE(game.machineScene);
    SceneFixture fixture;
    fixture.OpenFrom(kSourceContent, game.machineScene);
    ASSERT_NE(KoReels::instance(), nullptr) << "the machine did not open";
    const bool button = HasGambleButton(fixture.harness.scene());
    const KoMachineLoadResult loaded =
        MachineLoader::FromFile(kSourceContent / "machines" / (std::string(game.machineScene) + ".json"));
    ASSERT_TRUE(loaded.machine);
    EXPECT_EQ(RoundModels::OffersGamble(*loaded.machine), button);
    ++(button ? offered : without);
  }
  EXPECT_EQ(offered, 2) << "the classic-seven and zombie machines";
  EXPECT_GE(without, 4);
}

}  // namespace
}  // namespace reelhall::testing
