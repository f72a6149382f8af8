/*
 * Checks the plate behind the free-game panel of the machines in one table, from two sides. One
 * test opens each machine's scene and compares the picture and the text outlines it finds with the
 * table row. The other reads the machine file alone and asks the pack builder whether the plate's
 * folder would be packed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoPackBuilder.h"

namespace reelhall::testing {
namespace {

struct PlateCase {
  const char* scene;
  const char* plate;   // the machine's own plate behind its free-game panel
  uint32_t ink;        // the plate's dark colour, round the figures on it
  const char* folder;  // the content folder that brings it
};

const PlateCase kPlateCases[] = {
    {"ViredOrad", "art/farm/free_game_plate.svg", 0x5A2A99, "art/farm"},
    {"RazidEdovu", "art/classic_seven/free_game_plate.svg", 0x5A2A99, "art/classic_seven"},
    {"Dirediruvo", "art/zombie/free_game_plate.svg", 0x1E1230, "art/zombie"},
    {"NovaLirudi", "art/moon/free_game_plate.svg", 0x1B2350, "art/moon"},
    {"MelviDoran", "art/mill/free_game_plate.svg", 0x1A284A, "art/mill"},
};

// What a scene really showed. When a node is missing, sprite holds a message instead of a path, so
// the failed comparison says what was absent.
struct PlateShown {
  std::string sprite;
  std::vector<platform::Color> inks;  // of the free spins and the win
};

// Relative on purpose: the same path is joined to the source content and to the fixture's content
// root.
std::filesystem::path MachineFile(const std::string& scene) { return std::filesystem::path("machines") / (scene + ".json"); }

PlateShown PlateShownBy(const PlateCase& machine) {
  SceneFixture fixture;
  // Without overwrite_existing, copy_file would fail if the fixture's content root already held a
  // file of this name.
  std::filesystem::copy_file(kSourceContent / MachineFile(machine.scene), fixture.contentRoot() / MachineFile(machine.scene),
                             std::filesystem::copy_options::overwrite_existing);
  fixture.Open(machine.scene);
  platform::Node* panel = fixture.harness.scene().FindInDescendants("FreeGamePanel");
  if (!panel) return {"no free-game panel", {}};
  platform::Node* plate = panel->FindInDescendants("FreeSpins");
  const auto* image = plate ? plate->GetComponent<platform::Image>() : nullptr;
  PlateShown shown{image ? image->sprite() : "no plate picture", {}};
  for (const char* figure : {"FreeSpinsLabel", "WinLabel"}) {
    platform::Node* n = plate ? plate->Find(figure) : nullptr;
    // A figure without its node or text adds no ink, so the list comes out shorter than two and
    // the comparison in the test fails.
    if (const auto* text = n ? n->GetComponent<platform::Text>() : nullptr) shown.inks.push_back(text->outlineColor());
  }
  return shown;
}

TEST(FreeGamePlate, EveryMachineShowsItsOwnPlateWithFiguresInItsInk) {
  for (const PlateCase& machine : kPlateCases) {
    SCOPED_TRACE(machine.scene);
    const PlateShown shown = PlateShownBy(machine);
    EXPECT_EQ(shown.sprite, machine.plate);
    const platform::Color ink = platform::Color::FromHex(machine.ink);
    EXPECT_EQ(shown.inks, (std::vector<platform::Color>{ink, ink}));
    // The scene check compares only the sprite's path, so this one makes sure a picture really
    // exists there.
    EXPECT_TRUE(std::filesystem::is_regular_file(kSourceContent / machine.plate));
  }
}

// A pack machine finds its plate only when the plate's folder goes into its pack.
TEST(FreeGamePlate, APackMachinesPlateGoesIntoItsPack) {
  for (const PlateCase& machine : kPlateCases) {
    // Built-in machines are skipped because the builder makes no pack for them.
    if (KoLFLoading::IsBuiltIn(machine.scene)) continue;
    SCOPED_TRACE(machine.scene);
    std::ifstream in(kSourceContent / MachineFile(machine.scene));
    const auto folders = KoPackBuilder::FoldersNamedBy(nlohmann::json::parse(in));
    EXPECT_NE(std::find(folders.begin(), folders.end(), machine.folder), folders.end());
  }
}

}  // namespace
}  // namespace reelhall::testing
