#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SceneTestSupport.h"
#include "maths/MachineLoader.h"
#include "panels/KoAlert.h"
#include "platform/Image.h"

namespace reelhall::testing {
namespace {

struct PopUpArtCase {
  const char* machine;
  std::string board;
  std::string title;
  // The pop-ups (by node name, how many of that name) that must wear the machine's board and title.
  std::map<std::string, int> dressed;
};

std::string SpriteOf(platform::Node* holder, const char* picture) {
  platform::Node* node = nullptr;
  if (holder) node = picture ? holder->Find(picture) : holder->childCount() > 0 ? &holder->GetChild(0) : nullptr;
  const platform::Image* image = node ? node->GetComponent<platform::Image>() : nullptr;
  return image ? image->sprite() : std::string();
}

class PopUpArt : public ::testing::TestWithParam<PopUpArtCase> {};

// A machine that names its own pop-up board and title ribbon wears them on its pop-ups: the free
// games' reward, the big-win celebration and the pop-ups its theme adds (the classic seven's
// free-games start, the zombie's grave-bonus and the gems' pick-bonus win and start ribbon, the
// gamble's win), not the shared wooden board.
TEST_P(PopUpArt, TheMachinesPopUpsWearItsOwnBoardAndTitle) {
  const PopUpArtCase& art = GetParam();
  SceneFixture fixture;
  fixture.OpenFrom(kSourceContent, art.machine);
  ASSERT_NE(KoReels::instance(), nullptr) << "the machine did not open";

  // Every pop-up of a dressed name, and there may be several of one (the reward pop-ups).
  std::map<std::string, int> seen;
  for (KoAlert* alert : fixture.harness.scene().GetComponentsInChildren<KoAlert>(true)) {
    const std::string& name = alert->node().name();
    if (!art.dressed.count(name)) continue;
    SCOPED_TRACE(name + " #" + std::to_string(++seen[name]));
    if (!name.ends_with("StartAlert")) {  // their own boards draw the graves, the gems
      EXPECT_EQ(SpriteOf(alert->board, nullptr), art.board);
    }
    EXPECT_EQ(SpriteOf(alert->title, "Title"), art.title);
  }
  for (const auto& [name, count] : art.dressed) EXPECT_EQ(seen[name], count) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Machines, PopUpArt,
    ::testing::Values(
        PopUpArtCase{"RazidEdovu", "art/classic_seven/popup_board.svg", "art/classic_seven/title_ribbon.svg",
                     // the reward, the free-games start and the gamble's win
                     {{"RewardAlert", 3}, {"BigWinAlert", 1}}},
        PopUpArtCase{"Dirediruvo", "art/zombie/popup_board.svg", "art/zombie/title_ribbon.svg",
                     // the reward and the gamble's win
                     {{"RewardAlert", 2}, {"BigWinAlert", 1}, {"GraveWinAlert", 1}, {"GraveStartAlert", 1}}},
        PopUpArtCase{"VivaRodiZedi", "art/gems/popup_board.svg", "art/gems/title_ribbon.svg",
                     {{"RewardAlert", 1}, {"BigWinAlert", 1}, {"PickWinAlert", 1}, {"PickStartAlert", 1}}},
        PopUpArtCase{"NovaLirudi", "art/moon/bonus_board.svg", "art/moon/title_ribbon.svg",
                     {{"RewardAlert", 1}, {"BigWinAlert", 1}}}),
    [](const auto& info) { return std::string(info.param.machine); });

}  // namespace
}  // namespace reelhall::testing
