/*
 * Checks the lobby's row of machine tiles: which tile is highlighted, which taps open a machine,
 * and what the profile remembers. Each test calls Open, which prepares the profile and then builds
 * a lobby of three tiles, and acts by clicking nodes. A recording opener takes the place of a real
 * one, so opening a machine only adds its scene name to a list. A tile can refuse for two reasons,
 * the player's level or the opener's CanOpen, and the tests keep the two apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lobby/KoGameBack.h"
#include "lobby/KoGameLobby.h"
#include "lobby/KoLobbyBottom.h"
#include "lobby/KoLobbyNotice.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/headless/Harness.h"
#include "state/ProfileFixture.h"

namespace reelhall::testing {
namespace {

// Records what the lobby opens; machines in `playable` can be opened.
struct RecordingOpener : IKoMachineOpener {
  std::set<std::string> playable;
  std::vector<std::string> opened;
  bool CanOpen(const std::string& scene) const override { return playable.contains(scene); }
  void OpenMachine(const std::string& scene) override { opened.push_back(scene); }
};

// A lobby of three machines (the second unlocks at level 5, the third is not playable) over a
// profile of its own.
class LobbyTest : public ProfileFixture {
 protected:
  LobbyTest() { opener.playable = {"FarmLoading", "GemsLoading"}; }

  // The level and the remembered machine are set before the build, because the lobby goes by them
  // as it opens.
  void Open(int32_t level = 1, const std::string& selectedTheme = "") {
    profile->setLevel(level);
    profile->setSelectedTheme(selectedTheme);
    KoLobbyScrollView list;
    // The last number is the unlock level, so at the default level 1 only the Gems tile is locked.
    list.scenes = {{"FarmLoading", "art/lobby/tile_farm.svg", 1},
                   {"GemsLoading", "art/lobby/tile_gems.svg", 5},
                   {"MoonLoading", "art/lobby/tile_moon.svg", 1}};
    list.sceneBoard = platform::Template("Tile", KoGameBack::BuildTile);
    lobby = &KoGameLobby::Build(harness.scene(), list, &opener);
    harness.advanceFrames(2);
  }
  KoGameBack& Tile(int index) { return *lobby->themesContent->children()[index]->GetComponent<KoGameBack>(); }
  std::vector<bool> Highlighted() {
    std::vector<bool> on;
    for (const auto& child : lobby->themesContent->children()) on.push_back(child->GetComponent<KoGameBack>()->toggle()->isOn());
    return on;
  }
  std::string PlayLabel(int index) {
    return Tile(index).playButton->node().Find("Text")->GetComponent<platform::Text>()->text();
  }

  // Declared before the harness, so it is destroyed after the scene that works on it.
  std::unique_ptr<KoGameSettings> profile = StartProfile();
  platform::Harness harness;
  RecordingOpener opener;
  KoGameLobby* lobby = nullptr;
};

TEST_F(LobbyTest, FirstStartHighlightsNoTileAndTheFirstTapOpensTheMachine) {
  Open();
  EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(lobby->onload());
  EXPECT_TRUE(opener.opened.empty());

  harness.click(Tile(0).playButton->node());
  EXPECT_EQ(opener.opened, std::vector<std::string>{"FarmLoading"});
  EXPECT_EQ(profile->selectedTheme(), "FarmLoading");
  EXPECT_EQ(OnDisk().selectedTheme, "FarmLoading") << "remembered in the save file";
}

TEST_F(LobbyTest, RestoresTheLastMachineWithoutOpeningItAndItsTileOpensIt) {
  Open(1, "FarmLoading");
  EXPECT_EQ(Highlighted(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(opener.opened.empty()) << "restoring the last tile opens nothing";

  harness.click(Tile(0).image->node());  // the tile is on already: a tap opens it again
  EXPECT_EQ(opener.opened, std::vector<std::string>{"FarmLoading"});
}

TEST_F(LobbyTest, AMachineThatIsNoLongerListedHighlightsNothing) {
  Open(1, "RemovedLoading");
  EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, false}));
  // A remembered name that matches no tile must not get in the way of a new choice.
  harness.click(Tile(0).playButton->node());
  EXPECT_EQ(opener.opened, std::vector<std::string>{"FarmLoading"});
}

TEST_F(LobbyTest, ALockedTileIsGreyReadsItsLevelAndOpensNothing) {
  // One level short of the 5 that the second tile asks for.
  Open(4);
  EXPECT_EQ(PlayLabel(1), "Unlock at Level 5");
  EXPECT_EQ(Tile(1).playButton->node().Find("Text")->GetComponent<platform::Text>()->fontSize(), 18);
  EXPECT_EQ(Tile(1).playButton->node().GetComponent<platform::Image>()->sprite(), KoGameBack::kLockedSprite);
  EXPECT_EQ(PlayLabel(0), "PLAY") << "an unlocked tile stays as made";

  // The button, the picture and the tile itself can each be tapped, and a lock on the button alone
  // would let the other two open the machine.
  for (platform::Node* target : {&Tile(1).playButton->node(), &Tile(1).image->node(), &Tile(1).node()}) {
    harness.click(*target);
  }
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(profile->selectedTheme(), "");
}

TEST_F(LobbyTest, TheLevelThatUnlocksATileMakesItPlayableWhenTheLobbyOpens) {
  // Exactly the required level is enough: 5 unlocks the tile, while 4 in the test above does not.
  Open(5);
  EXPECT_EQ(PlayLabel(1), "PLAY");
  harness.click(Tile(1).playButton->node());
  EXPECT_EQ(opener.opened, std::vector<std::string>{"GemsLoading"});
}

TEST_F(LobbyTest, AMachineThatCannotBePlayedOpensNothingAndSaysSo) {
  Open(1, "FarmLoading");
  // The Moon tile is unlocked at level 1 but missing from `playable`, so the refusal comes from
  // CanOpen and not from the level. Unlike a locked tile, it answers with a notice.
  harness.click(Tile(2).playButton->node());
  EXPECT_TRUE(opener.opened.empty());
  ASSERT_TRUE(lobby->notice->showing());
  EXPECT_EQ(lobby->notice->label->text(), KoGameLobby::kComingSoonText);
  EXPECT_FALSE(Tile(2).toggle()->isOn()) << "its tile does not stay highlighted";
  EXPECT_EQ(profile->selectedTheme(), "FarmLoading") << "the last machine played is still the remembered one";

  // Three fade lengths on top of the show time leave room for the notice to fade out.
  harness.advance(KoLobbyNotice::kShowSeconds + 3 * KoLobbyNotice::kFadeSeconds);
  EXPECT_FALSE(lobby->notice->showing()) << "the notice goes by itself";
}

TEST_F(LobbyTest, LeavesEmptyPlacesForTheWheelThePresentAndThePopUps) {
  Open();
  platform::Node* bottom = harness.scene().FindInDescendants("BottomBar");
  ASSERT_NE(bottom, nullptr);
  EXPECT_NE(bottom->GetComponent<KoLobbyBottom>(), nullptr);
  // The lobby builds these places without children; the wheel and the present are put into them
  // from outside.
  for (const char* place : {KoLobbyBottom::kWheelPlace, KoLobbyBottom::kPresentPlace}) {
    platform::Node* node = bottom->Find(place);
    ASSERT_NE(node, nullptr) << place;
    EXPECT_TRUE(node->children().empty()) << place;
  }
  EXPECT_LT(bottom->Find(KoLobbyBottom::kWheelPlace)->worldCenter().x, bottom->Find(KoLobbyBottom::kPresentPlace)->worldCenter().x);
  platform::Node* popUps = harness.scene().Find(KoGameLobby::kPopUps);
  ASSERT_NE(popUps, nullptr);
  // Later siblings are drawn over earlier ones, so the order in the scene decides what lies on
  // top.
  EXPECT_GT(popUps->GetSiblingIndex(), harness.scene().Find("Themes")->GetSiblingIndex()) << "drawn over the tiles";
}

}  // namespace
}  // namespace reelhall::testing
