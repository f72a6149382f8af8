#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "SceneTestSupport.h"
#include "platform/Image.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoPackBuilder.h"

namespace reelhall::testing {
namespace {

struct PlateCase {
  const char* scene;
  const char* plate;   // the machine's own plate behind its free-game panel
  const char* folder;  // the content folder that brings it
};

const PlateCase kPlateCases[] = {
    {"ViredOrad", "art/farm/free_game_plate.svg", "art/farm"},
    {"RazidEdovu", "art/classic_seven/free_game_plate.svg", "art/classic_seven"},
    {"Dirediruvo", "art/zombie/free_game_plate.svg", "art/zombie"},
    {"NovaLirudi", "art/moon/free_game_plate.svg", "art/moon"},
    {"MelviDoran", "art/mill/free_game_plate.svg", "art/mill"},
};

std::filesystem::path MachineFile(const std::string& scene) { return std::filesystem::path("machines") / (scene + ".json"); }

std::string PlateShownBy(const PlateCase& machine) {
  SceneFixture fixture;
  std::filesystem::copy_file(kSourceContent / MachineFile(machine.scene), fixture.contentRoot() / MachineFile(machine.scene),
                             std::filesystem::copy_options::overwrite_existing);
  fixture.Open(machine.scene);
  platform::Node* panel = fixture.harness.scene().FindInDescendants("FreeGamePanel");
  if (!panel) return "no free-game panel";
  platform::Node* plate = panel->FindInDescendants("FreeSpins");
  const auto* image = plate ? plate->GetComponent<platform::Image>() : nullptr;
  return image ? image->sprite() : "no plate picture";
}

TEST(FreeGamePlate, EveryMachineShowsItsOwnPlate) {
  for (const PlateCase& machine : kPlateCases) {
    SCOPED_TRACE(machine.scene);
    EXPECT_EQ(PlateShownBy(machine), machine.plate);
    EXPECT_TRUE(std::filesystem::is_regular_file(kSourceContent / machine.plate));
  }
}

// A pack machine finds its plate only when the plate's folder goes into its pack.
TEST(FreeGamePlate, APackMachinesPlateGoesIntoItsPack) {
  for (const PlateCase& machine : kPlateCases) {
    if (KoLFLoading::IsBuiltIn(machine.scene)) continue;
    SCOPED_TRACE(machine.scene);
    std::ifstream in(kSourceContent / MachineFile(machine.scene));
    const auto folders = KoPackBuilder::FoldersNamedBy(nlohmann::json::parse(in));
    EXPECT_NE(std::find(folders.begin(), folders.end(), machine.folder), folders.end());
  }
}

}  // namespace
}  // namespace reelhall::testing
