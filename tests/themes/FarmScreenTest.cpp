/*
 * Builds the farm machine's screen in a headless harness and checks it mostly by what the last
 * frame drew. A Frame keeps that frame's draw calls, where a later index is drawn over an earlier
 * one, and RectOf, Overlap and OnScreen turn them into rectangles on a 1280 by 720 screen with y
 * growing upwards. The tests cover the panels and symbols in use, the remembered bet step, the
 * sliding free-game page, expanded wilds, the development key that forces bonus stops, the pay
 * table and the pop-ups. A test calls Build before it touches the screen, and lets the harness
 * advance before it reads a frame.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "machine/EngineTestSupport.h"
#include "machine/KoExpandWild.h"
#include "machine/KoReel.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoInfo.h"
#include "panels/KoLevelUpAlert.h"
#include "panels/KoTopPanel.h"
#include "platform/PageView.h"
#include "tests/themes/FarmFixture.h"
#include "themes/farm/KoLFDevelopmentKeys.h"
#include "themes/farm/KoLFSymbol.h"
#include "themes/qbk/KoQBKReels.h"

namespace reelhall::testing {
namespace {

// Where this picture stands in a frame, and whether it is on the screen, tells the tests where the
// free-game page is.
constexpr const char* kPlate = "art/farm/free_game_plate.svg";

// A draw's position is the point its pivot falls on, so the lower left corner is found by stepping
// back by the pivot's share of the size. At x 640 with pivot 0.5 and width 200, the rectangle runs
// from 540 to 740.
platform::Rect RectOf(const platform::ImageDraw& draw) {
  const platform::Vec2 min{draw.position.x - draw.pivot.x * draw.size.x, draw.position.y - draw.pivot.y * draw.size.y};
  return {min, draw.size};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap. Neighbouring
// cells and stacked panels may touch.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// The whole rectangle must lie within the screen, edges included. Callers that only know a text's
// position pass a zero size, which tests that single point.
bool OnScreen(const platform::Rect& r) { return r.min.x >= 0 && r.max().x <= 1280 && r.min.y >= 0 && r.max().y <= 720; }

// The last frame's draws, in drawing order.
struct Frame {
  // The calls are held in the Frame's own vector, so a Frame still shows its moment after the
  // harness has moved on.
  explicit Frame(platform::Harness& harness) : calls(harness.draws().lastFrame()) {}
  // Index of the first image of `sprite`; -1 when none was drawn.
  int IndexOf(const std::string& sprite) const {
    // Text draws are stepped over but still count in the index, so indices of images and texts can
    // be compared as drawing order.
    for (size_t i = 0; i < calls.size(); ++i)
      if (const auto* image = std::get_if<platform::ImageDraw>(&calls[i]); image && image->sprite == sprite)
        return static_cast<int>(i);
    return -1;
  }
  // Takes only an index that belongs to an image. Check the result of IndexOf first: -1 would read
  // outside the vector, and the index of a text makes std::get throw.
  const platform::ImageDraw& Image(int index) const { return std::get<platform::ImageDraw>(calls[size_t(index)]); }
  // Where the text showing `text` was drawn.
  std::vector<platform::Vec2> TextPositions(const std::string& text) const {
    // One entry for each match, on the screen or off it, in drawing order. A text made of several
    // runs is not matched, even when its runs together spell the words.
    std::vector<platform::Vec2> at;
    for (const auto& call : calls)
      if (const auto* draw = std::get_if<platform::TextDraw>(&call); draw && draw->runs.size() == 1 && draw->runs[0].text == text)
        at.push_back(draw->position);
    return at;
  }
  std::vector<platform::DrawCall> calls;
};

// The same checks run once for each reels class in FarmMachines. The base class depends on the
// template parameter, so the tests must reach its members through this->.
template <class Reels>
class FarmScreenClasses : public FarmMachineFixture<Reels> {};
using FarmMachines = ::testing::Types<KoLFReels, KoQBKReels>;
TYPED_TEST_SUITE(FarmScreenClasses, FarmMachines);

TYPED_TEST(FarmScreenClasses, TheScreenIsMadeOfTheFarmPanelsAndSymbols) {
  this->Build();
  const KoMachineScreen& screen = this->farm.screen;
  EXPECT_NE(dynamic_cast<TypeParam*>(screen.reels), nullptr);
  EXPECT_NE(dynamic_cast<KoLFBottomPanel*>(screen.bottomPanel), nullptr);
  auto* top = dynamic_cast<KoLFTopPanel*>(screen.topPanel);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->info, screen.info);
  EXPECT_NE(screen.info, nullptr);
  ASSERT_NE(this->farm.freeGamePanel, nullptr);
  EXPECT_EQ(screen.freeGamePanel, this->farm.freeGamePanel);
  EXPECT_EQ(screen.reels->freeGamePanel, this->farm.freeGamePanel);
  // One free-game panel on the screen: no standard one left behind the farm one.
  EXPECT_EQ(screen.root->GetComponentsInChildren<KoFreeGamePanel>(true).size(), 1u);
  // Each cell up to the reel's own count() is checked, because one symbol of another class would
  // be enough to break the farm's look on that reel.
  for (KoReel* reel : screen.reels->reels) {
    ASSERT_NE(reel, nullptr);
    for (int row = 0; row < reel->count(); ++row) EXPECT_NE(dynamic_cast<KoLFSymbol*>((*reel)[row]), nullptr);
  }
}

using FarmScreen = FarmMachineFixture<>;

TEST_F(FarmScreen, TheBetStepIsRememberedAcrossARebuiltScreen) {
  Build();
  // The cap is raised before the clicks, so that it leaves room for three steps up from the
  // default.
  settings->setMaxStep(6);
  for (int i = 0; i < 3; ++i) harness.click(*farm.screen.bottomPanel->node().FindInDescendants("BetPlus"));
  const int32_t chosen = farm.screen.bottomPanel->step();
  // The expected step is counted from the default of a fresh KoGameData, so a changed default does
  // not break the test.
  ASSERT_EQ(chosen, KoGameData{}.viredOradBetStep + 3);
  const int64_t bet = farm.screen.bottomPanel->totalBet();

  // Rebuilding goes in this order: destroy the root, run a frame, build anew. The assignment to
  // farm then replaces the pointers into the destroyed screen.
  farm.screen.root->Destroy();
  harness.advanceFrames(1);
  farm = BuildFarmMachineScreen<>(harness.scene(), machine);
  harness.advanceFrames(2);
  // Nothing in the test hands the step to the new screen, so it can only come from what was kept
  // outside the old one.
  EXPECT_EQ(farm.screen.bottomPanel->step(), chosen);
  EXPECT_EQ(farm.screen.bottomPanel->totalBet(), bet);

  // A lower level than the one the step was chosen at starts at the highest step it allows.
  settings->setMaxStep(1);
  farm.screen.root->Destroy();
  harness.advanceFrames(1);
  farm = BuildFarmMachineScreen<>(harness.scene(), machine);
  harness.advanceFrames(2);
  // The remembered step was reached by three steps up and lies above the new cap of 1, so the
  // screen opens at 1 and not at the old step.
  EXPECT_EQ(farm.screen.bottomPanel->step(), 1);
}

TEST_F(FarmScreen, TheFreeGamePageSlidesItsPanelOverTheBetControlsAboveTheReels) {
  Build();
  Frame base(harness);
  const int basePlate = base.IndexOf(kPlate);
  // The plate may be missing from the draws or drawn outside the screen; either way the player
  // does not see it.
  EXPECT_TRUE(basePlate < 0 || !OnScreen(RectOf(base.Image(basePlate)))) << "no free-game plate in the base game";
  ASSERT_FALSE(base.TextPositions("TOTAL BET").empty());
  EXPECT_TRUE(OnScreen({base.TextPositions("TOTAL BET").front(), {0, 0}}));

  reels().setFreeGame(true);
  freeGamePanel().setFreeSpins(10);
  harness.advance(0.5);  // the page has slid in; the first free spin comes at 1 s
  EXPECT_EQ(reels().scrollView->currentPage(), 1);
  Frame free(harness);
  const int plate = free.IndexOf(kPlate);
  ASSERT_GE(plate, 0);
  const platform::Rect plateRect = RectOf(free.Image(plate));
  EXPECT_TRUE(OnScreen(plateRect));
  EXPECT_NEAR(plateRect.center().x, 640, 0.5);
  // The greatest y is the plate's top edge, since y grows upwards.
  EXPECT_LE(plateRect.max().y, 130) << "on the bottom bar, clear of the reels";
  // Drawn after every symbol of the reels, and nothing drawn after it covers it.
  for (size_t i = 0; i < free.calls.size(); ++i) {
    // Only images are compared with the plate. Its own captions are texts drawn over it, and would
    // otherwise count as covering it.
    const auto* image = std::get_if<platform::ImageDraw>(&free.calls[i]);
    if (!image) continue;
    if (image->sprite.starts_with("art/farm/symbols/")) {
      EXPECT_LT(int(i), plate) << image->sprite;
    }
    // A fully transparent image hides nothing, so it may lie over the plate.
    if (int(i) > plate && image->color.a > 0) {
      EXPECT_FALSE(Overlap(RectOf(*image), plateRect)) << image->sprite;
    }
  }
  // Its labels read on the screen; the bet controls have slid off it.
  for (const char* caption : {"FREE SPINS", "WIN", "TOTAL BET"}) {
    SCOPED_TRACE(caption);
    // A caption can be drawn more than once. TOTAL BET belongs to both the bet panel and the
    // plate, and one of the two has slid away, so a single position on the screen is enough.
    bool shown = false;
    for (platform::Vec2 at : free.TextPositions(caption)) shown = shown || OnScreen({at, {0, 0}});
    EXPECT_TRUE(shown);
  }
  EXPECT_EQ(free.TextPositions("TOTAL BET").size(), 2u) << "the bet panel's caption and the plate's";
  for (platform::Vec2 at : free.TextPositions("10")) EXPECT_TRUE(OnScreen({at, {0, 0}}));

  // Leaving the free games must bring page 0 back and take the plate off the screen again.
  reels().setFreeGame(false);
  harness.advance(0.5);
  EXPECT_EQ(reels().scrollView->currentPage(), 0);
  Frame back(harness);
  const int after = back.IndexOf(kPlate);
  EXPECT_TRUE(after < 0 || !OnScreen(RectOf(back.Image(after))));
}

// The expansion is started directly on hand-set symbols instead of after a spin, so the wilds'
// places are known.
TEST_F(FarmScreen, AnExpandedWildCoversExactlyItsReelsVisibleRowsWhicheverRowItLandedIn) {
  Build();
  reels().setExpandWildSwitch(true);
  const int wild = int(KoSymbolType::SymbolWild_1), plain = int(KoSymbolType::Symbol_1);
  // Reel column -> the row its one wild lands in; the other reels hold none.
  const std::vector<std::pair<int, int>> wildRows = {{0, 0}, {2, 1}, {4, 2}};
  // Every reel is filled with a plain symbol first. A wild left from the opening stops would
  // expand too and upset the count of expanded pictures.
  for (KoReel* reel : reels().reels) reel->SetSymbols(std::vector<int>(size_t(reel->count()), plain), false);
  for (auto [column, row] : wildRows) {
    std::vector<int> ids(size_t(reels().reels[size_t(column)]->count()), plain);
    ids[size_t(row)] = wild;
    reels().reels[size_t(column)]->SetSymbols(ids, false);
  }
  // The callback reports that the expansion has finished. Reading the frame earlier could catch it
  // half done.
  bool evaluated = false;
  reels().expandWild()->CheckExpandWild([&] { evaluated = true; }, false);
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return evaluated; }));

  Frame frame(harness);
  const platform::Rect window = reels().node().worldRect();
  // The columns share the window's width evenly, so column 2 starts two cell widths from the
  // window's left edge.
  const float cellWidth = window.size.x / float(reels().columns);
  std::vector<std::pair<int, platform::Rect>> expanded;  // draw index, drawn rectangle
  for (size_t i = 0; i < frame.calls.size(); ++i) {
    const auto* image = std::get_if<platform::ImageDraw>(&frame.calls[i]);
    if (image && image->sprite.starts_with("art/farm/symbols/SymbolWild_1_expanded"))
      expanded.emplace_back(int(i), RectOf(*image));
  }
  // The count must match exactly: a reel without a wild that expanded, or a reel that drew its
  // wild twice, would fail here.
  ASSERT_EQ(expanded.size(), wildRows.size());
  for (auto [column, row] : wildRows) {
    SCOPED_TRACE("reel " + std::to_string(column) + ", landed in row " + std::to_string(row));
    const float left = window.min.x + cellWidth * float(column);
    // The picture is matched to its column by its centre alone, so one of the wrong size is still
    // found and then fails on the edges checked below.
    const auto drawn = std::find_if(expanded.begin(), expanded.end(), [&](const auto& e) {
      return e.second.center().x > left && e.second.center().x < left + cellWidth;
    });
    ASSERT_NE(drawn, expanded.end());
    const platform::Rect r = drawn->second;
    EXPECT_NEAR(r.min.x, left, 0.01);
    EXPECT_NEAR(r.max().x, left + cellWidth, 0.01);
    EXPECT_NEAR(r.min.y, window.min.y, 0.01) << "down to the reel's bottom edge";
    EXPECT_NEAR(r.max().y, window.max().y, 0.01) << "up to the reel's top edge";
    // Over the cells it covers: no symbol of its column is drawn after it.
    for (size_t i = size_t(drawn->first) + 1; i < frame.calls.size(); ++i) {
      // The search starts just after the wild's own draw, as only later draws can cover it.
      // Symbols of the next column may come later, since sharing an edge is no overlap.
      const auto* image = std::get_if<platform::ImageDraw>(&frame.calls[i]);
      if (image && image->sprite.starts_with("art/farm/symbols/")) {
        EXPECT_FALSE(Overlap(RectOf(*image), r)) << image->sprite;
      }
    }
  }
}

TEST_F(FarmScreen, ExperienceStarsInFlightWhenThePayTableOpensStayUnderIt) {
  Build();
  farm.screen.bottomPanel->AddXP();
  // Long enough for the stars to have left and short enough that they are still flying when the
  // pay table opens.
  harness.advance(0.2);
  dynamic_cast<KoLFTopPanel&>(*farm.screen.topPanel).OnInfo();
  harness.advance(1);  // the pay table is open; game time stands still
  Frame frame(harness);
  const int board = frame.IndexOf("art/ui/paytable_board.svg");
  ASSERT_GE(board, 0);
  int stars = 0;
  for (size_t i = 0; i < frame.calls.size(); ++i) {
    const auto* image = std::get_if<platform::ImageDraw>(&frame.calls[i]);
    // Every star is compared, not just the first, because a single one drawn after the board would
    // show over it.
    if (!image || image->sprite != "art/ui/particle_star.svg") continue;
    ++stars;
    EXPECT_LT(int(i), board) << "a star drawn over the pay table";
  }
  // Without this the test would pass with no star on the screen at all.
  EXPECT_GT(stars, 0) << "the stars wait in flight while the pay table is open";
}

TEST_F(FarmScreen, ASwipeDoesNotTurnThePage) {
  Build();
  // One drag goes right and the next goes left, as a scroll view that follows swipes could turn
  // its page in either direction.
  harness.pointerDownAt({300, 400});
  harness.pointerMoveTo({1000, 400});
  harness.pointerUpAt({1000, 400});
  harness.pointerDownAt({1000, 400});
  harness.pointerMoveTo({100, 400});
  harness.pointerUpAt({100, 400});
  EXPECT_EQ(reels().scrollView->currentPage(), 0);
}

class FarmForcedStops : public FarmMachineFixture<> {
 protected:
  // Call it after Build, since it hangs the key handler on the screen's root and points it at that
  // screen's reels. The frame that follows lets the component start before a key is pressed.
  void AddKeys() {
    farm.screen.root->AddChild("Keys").AddComponent<KoLFDevelopmentKeys>().reels = &reels();
    harness.advanceFrames(1);
  }
  // The stops come in reel order, the same order as those of BonusStartPositions, so the two lists
  // can be compared directly.
  std::vector<int> Stops() {
    std::vector<int> stops;
    for (KoReel* r : reels().reels) stops.push_back(r->strips().curSymbolNode());
    return stops;
  }
  // Counts only the rows the player sees, as a bonus symbol elsewhere on the strip does not matter
  // here. Each true comparison adds one.
  int BonusSymbolsOnReel(int column) {
    int n = 0;
    for (int row = 0; row < reels().rows; ++row)
      n += reels().CellToSymbol({column, row})->type() == KoSymbolType::SymbolBonus_1;
    return n;
  }
};

TEST_F(FarmForcedStops, FLandsFourBonusSymbolsOnTheNextSpinAndTheBonusOpens) {
  Build();
  AddKeys();
  harness.pressKey(platform::Key::F);
  EXPECT_FALSE(startAlert().active()) << "F only sets the stops";
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return startAlert().active(); }));
  // Four bonus symbols give settings that hold 4 and 20, the same mill spins and free spins a
  // four-symbol scatter event gives.
  EXPECT_EQ(startAlert().settings, KoLFBonusGameSettings(4, 0, 20));
  // The first four reels, 0 to 3, show exactly one bonus symbol each and any further reel shows
  // none, so the count of four has no help from chance.
  for (int c = 0; c < reels().columns; ++c) EXPECT_EQ(BonusSymbolsOnReel(c), c < 4 ? 1 : 0) << "reel " << c;
}

TEST_F(FarmForcedStops, TheForcedStopsServeOneDrawOnly) {
  Build();
  AddKeys();
  harness.pressKey(platform::Key::F);
  // The expected stops are worked out before the draw. The result is an optional, and taking its
  // value relies on these strips having room for four bonus symbols.
  const std::vector<int> forced = *KoLFDevelopmentKeys::BonusStartPositions(reels(), 4);
  reels().RandomeReels();
  EXPECT_EQ(Stops(), forced);
  reels().RandomeReels();
  EXPECT_NE(Stops(), forced) << "the next draw is random again";
}

TEST_F(FarmForcedStops, FOnStripsWithoutRoomForTheBonusIsLoggedAndTheSpinStaysRandom) {
  nlohmann::json json = FarmMachineJson();
  ForceBonusSymbols(json, 3);  // the fourth reel's strip holds no bonus symbol
  Build(json);
  AddKeys();
  // The capture starts after the build, so the single error counted below can only come from the
  // key press.
  LogCapture log;
  harness.pressKey(platform::Key::F);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors.front(), "Development key: the base strips have no stops with four bonus symbols");
  EXPECT_FALSE(KoLFDevelopmentKeys::BonusStartPositions(reels(), 4));
  reels().Spin();
  harness.advance(8);
  // The fourth reel's strip has no bonus symbol, so whatever the random spin lands on, none can
  // show there.
  EXPECT_EQ(BonusSymbolsOnReel(3), 0);
}

TEST_F(FarmForcedStops, FDoesNothingOnABusyMachineOrDuringFreeGames) {
  Build();
  AddKeys();
  // These are the stops the key would set if it were obeyed; neither press below may lead to them.
  const std::vector<int> forced = *KoLFDevelopmentKeys::BonusStartPositions(reels(), 4);
  reels().setFreeGame(true);
  harness.pressKey(platform::Key::F);
  reels().setFreeGame(false);
  harness.advance(3);
  reels().Spin();
  harness.pressKey(platform::Key::F);
  // Stops kept from the press during the free games would have been used by this spin's draw.
  EXPECT_NE(Stops(), forced);
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return reels().enable(); }));
  // A press during the spin could have been kept for the next draw, so one more is made once the
  // machine is idle.
  reels().RandomeReels();
  EXPECT_NE(Stops(), forced);
}

}  // namespace
}  // namespace reelhall::testing

namespace reelhall::testing {
namespace {

using FarmPopUps = FarmMachineFixture<>;

TEST_F(FarmPopUps, ThePayTableShowsTheLineSymbolsBestPayingFirstWithWhatTheyPay) {
  Build();
  platform::Node& board = *farm.screen.info->payTablePage;
  std::vector<std::string> cards;
  // The cards are gathered in child order and the board's other children are passed over. The
  // comparison therefore checks the order and also that no extra card exists.
  for (size_t i = 0; i < board.childCount(); ++i)
    if (board.GetChild(i).name().starts_with("Pays_")) cards.push_back(board.GetChild(i).name());
  EXPECT_EQ(cards, (std::vector<std::string>{"Pays_Symbol_8", "Pays_Symbol_7", "Pays_Symbol_6", "Pays_Symbol_5",
                                             "Pays_Symbol_4", "Pays_Symbol_3", "Pays_Symbol_2", "Pays_Symbol_1",
                                             "Pays_SymbolWild_1", "Pays_SymbolFreeSpin_S_1", "Pays_SymbolBonus_1"}));
  // The pays are one text with a line for each count, from five of a kind down to two.
  EXPECT_EQ(board.FindInDescendants("Pays_Symbol_8")->Find("Pays")->GetComponent<platform::Text>()->text(),
            "5  x1500\n4  x300\n3  x80\n2  x4");
  EXPECT_FALSE(board.FindInDescendants("header")->GetComponent<platform::Text>()->text().empty());
}

TEST_F(FarmPopUps, ThePayTableHasACardForTheWildTheHorseshoeAndTheWindmillBelowTheLineSymbols) {
  Build();
  platform::Node& board = *farm.screen.info->payTablePage;
  const std::vector<std::pair<std::string, std::string>> specials = {
      {"SymbolWild_1", "WILD: stands in for every symbol but the scatters"},
      {"SymbolFreeSpin_S_1", "3+ HORSESHOES: 10 / 20 FREE SPINS"},
      {"SymbolBonus_1", "3+ WINDMILLS: THE MILL BONUS"},
  };
  // Pays_Symbol_1 is the last of the line symbols' cards, so the mark below the line cards is
  // measured from it.
  const float lineCardsBottom = board.Find("Pays_Symbol_1")->anchoredPosition().y - 85;
  for (const auto& [type, label] : specials) {
    SCOPED_TRACE(type);
    platform::Node* card = board.Find("Pays_" + type);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Find("Picture")->GetComponent<platform::Image>()->sprite(), "art/farm/symbols/" + type + ".svg");
    EXPECT_EQ(card->Find("Label")->GetComponent<platform::Text>()->text(), label);
    // The row stands below the line cards and inside the board.
    EXPECT_LT(card->anchoredPosition().y + card->sizeDelta().y / 2, lineCardsBottom);
    // Positions count from the board's centre, so the edges lie at half its size on either side. A
    // card at x -300 and 200 wide reaches 400 from the centre, and half the board's width must be
    // at least that.
    EXPECT_GT(card->anchoredPosition().y - card->sizeDelta().y / 2, -board.sizeDelta().y / 2);
    EXPECT_LE(std::fabs(card->anchoredPosition().x) + card->sizeDelta().x / 2, board.sizeDelta().x / 2);
  }
}

// The opener is a plain function pointer, so the lambdas given for it must not capture anything.
struct PopUpCase {
  const char* name;
  void (*open)(KoLFMachineScreen& farm);
};

// Every case runs through each test of this fixture, so a pop-up added to the list below gets both
// the dimmer check and the layout check.
class FarmPopUp : public FarmMachineFixture<>, public ::testing::WithParamInterface<PopUpCase> {};

// A plain rectangle is an image without a sprite: the dimmer, or a band drawn over it.
TEST_P(FarmPopUp, DimsTheWholeScreenWithOneEvenRectangleAndNoBandOverIt) {
  Build();
  GetParam().open(farm);
  harness.advance(2);  // fully open: faded in, title and board in place
  Frame frame(harness);
  std::vector<std::pair<size_t, platform::ImageDraw>> plain;
  for (size_t i = 0; i < frame.calls.size(); ++i) {
    const auto* image = std::get_if<platform::ImageDraw>(&frame.calls[i]);
    // Images with no opacity are left out, as they cannot show as a band.
    if (image && image->sprite.empty() && image->color.a > 0) plain.emplace_back(i, *image);
  }
  ASSERT_EQ(plain.size(), 1u) << "the dimmer and nothing else";
  const platform::ImageDraw& dimmer = plain.front().second;
  const platform::Rect r = RectOf(dimmer);
  EXPECT_NEAR(r.min.x, 0, 0.01);
  EXPECT_NEAR(r.min.y, 0, 0.01);
  EXPECT_NEAR(r.max().x, 1280, 0.01);
  EXPECT_NEAR(r.max().y, 720, 0.01);
  // A clip could cut the dimmer short on the screen even though its rectangle has the full size.
  EXPECT_EQ(dimmer.clip, std::nullopt);
  // The colour is compared with its alpha set to 1, so that the opacity can be checked separately
  // against the alert's own constant.
  EXPECT_EQ((platform::Color{dimmer.color.r, dimmer.color.g, dimmer.color.b, 1}), (platform::Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(dimmer.color.a, KoAlert::kBackgroundAlpha);
  EXPECT_GT(frame.IndexOf("art/ui/ribbon_title.svg"), int(plain.front().first)) << "the title is drawn over it";
}

// Where a text's lines are drawn (the stand-in font's ink), design units.
platform::Rect InkOf(platform::Harness& harness, const platform::TextDraw& text) {
  // The text is laid out the way the harness draws it, since the box alone does not tell how much
  // of it the lines fill.
  const platform::TextLayout layout = harness.draws().LayOut(text);
  const platform::Vec2 boxMin = text.position - platform::Scale(text.pivot, text.size);
  // Line offsets count down from the box's top while y grows upwards, so they are subtracted. With
  // a box from 100 to 150, an offset of 10 and font size 20, the line spans 120 to 140.
  const float boxTop = boxMin.y + text.size.y;
  // The bounds start inside out, so the first line replaces all four and later lines only widen
  // them.
  float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
  for (const platform::TextLine& line : layout.lines) {
    left = std::min(left, boxMin.x + line.offset.x);
    right = std::max(right, boxMin.x + line.offset.x + line.width);
    top = std::max(top, boxTop - line.offset.y);
    bottom = std::min(bottom, boxTop - line.offset.y - text.fontSize);
  }
  // A text without lines would leave the bounds inside out, so it is given an empty rectangle at
  // its position instead.
  if (layout.lines.empty()) return {text.position, {0, 0}};
  return {{left, bottom}, {right - left, top - bottom}};
}

TEST_P(FarmPopUp, WhatTheBoardShowsStandsClearOfTheTitleRibbonAndTheButtons) {
  Build();
  GetParam().open(farm);
  harness.advance(2);
  Frame frame(harness);
  // Drawing order: the dimmer, the board's picture, what it shows, the title, the buttons.
  const int ribbon = frame.IndexOf("art/ui/ribbon_title.svg");
  ASSERT_GE(ribbon, 0);
  const platform::Rect ribbonRect = RectOf(frame.Image(ribbon));
  const auto imageAt = [&](int i) { return std::get_if<platform::ImageDraw>(&frame.calls[size_t(i)]); };
  std::vector<platform::Rect> buttons;
  // The search begins at the ribbon because the buttons are drawn after it. Exactly one must be
  // found, as the checks below use only the first.
  for (int i = ribbon; i < int(frame.calls.size()); ++i)
    if (const auto* image = imageAt(i); image && image->sprite == "art/ui/button_collect.svg") buttons.push_back(RectOf(*image));
  ASSERT_EQ(buttons.size(), 1u);
  // The first picture before the ribbon whose name ends in board.svg is taken, so the test works
  // for each pop-up's own board.
  int board = -1;
  for (int i = 0; i < ribbon && board < 0; ++i)
    if (const auto* image = imageAt(i); image && image->sprite.ends_with("board.svg")) board = i;
  ASSERT_GE(board, 0);
  for (int i = board + 1; i < ribbon; ++i) {
    const auto& call = frame.calls[size_t(i)];
    const auto* image = std::get_if<platform::ImageDraw>(&call);
    const auto* text = std::get_if<platform::TextDraw>(&call);
    // Texts are measured by their ink and not by their box, because a box may reach under the
    // ribbon while its letters stay clear. A call of another kind gets a default rectangle.
    const platform::Rect r = image ? RectOf(*image) : text ? InkOf(harness, *text) : platform::Rect{};
    // Used only in the failure messages: the sprite's name, or the last run of the text.
    const std::string what = image ? image->sprite : text && !text->runs.empty() ? text->runs.back().text : "";
    EXPECT_FALSE(Overlap(r, ribbonRect)) << what << " under the title ribbon";
    EXPECT_FALSE(Overlap(r, buttons.front())) << what << " under the button";
  }
}

// GoogleTest makes each case's name part of the test's name, so the names must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryPopUp, FarmPopUp,
    ::testing::Values(
        PopUpCase{"FreeGameTotal", [](KoLFMachineScreen& f) { f.screen.rewardAlert->AppearWithReward(1500, nullptr); }},
        PopUpCase{"LevelUp", [](KoLFMachineScreen& f) { f.screen.levelUpAlert->Appear(2, nullptr); }},
        PopUpCase{"MillStart", [](KoLFMachineScreen& f) { f.reels->ScatterEvent(4, KoSymbolType::SymbolBonus_1); }},
        PopUpCase{"MillWinWithEveryPrize",
                  [](KoLFMachineScreen& f) {
                    // The prizes are set straight on the bonus game before the alert opens, which
                    // avoids playing the mill. With all four kinds won, the board has the most to
                    // fit between ribbon and button.
                    KoLFBonusGame& won = *f.bonus.bonusGame;
                    won.setCoins(3000);
                    won.setFreeSpins(32);
                    won.setMulitplier(3);
                    won.setExpandWild(true);
                    f.bonus.winAlert->Appear(true, nullptr);
                  }},
        PopUpCase{"MillWinWithSpinsOnly",
                  [](KoLFMachineScreen& f) {
                    // The opposite case: free spins are the only prize set, so the board is laid
                    // out for a short list.
                    f.bonus.bonusGame->setFreeSpins(10);
                    f.bonus.winAlert->Appear(true, nullptr);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FarmPopUps, TheFreeGameTotalCarriesItsTitleCaptionAndNoBlankPictureWithoutOne) {
  Build();
  platform::Node& title = *farm.screen.rewardAlert->title->Find("Title");
  EXPECT_TRUE(title.GetComponent<platform::Image>()->enabled());
  EXPECT_EQ(title.Find("Caption")->GetComponent<platform::Text>()->text(), "FREE SPINS");

  nlohmann::json json = FarmMachineJson();
  // The part is removed from a copy of the machine's description, and the screen is then rebuilt
  // from it.
  json["screen"].erase("rewardAlert");
  farm.screen.root->Destroy();
  harness.advanceFrames(1);
  auto loaded = MachineLoader::FromText(json.dump(), "ViredOrad");
  // Loading may yield no machine, and the build below dereferences it, so the test must stop here
  // in that case.
  ASSERT_TRUE(loaded.machine);
  farm = BuildFarmMachineScreen<>(harness.scene(), *loaded.machine);
  platform::Node& bare = *farm.screen.rewardAlert->title->Find("Title");
  // The image has to be switched off, not merely left without a sprite, because an image without a
  // sprite is drawn as a plain rectangle.
  EXPECT_FALSE(bare.GetComponent<platform::Image>()->enabled());
  EXPECT_EQ(bare.Find("Caption"), nullptr);
}

TEST_F(FarmPopUps, TheFreeGameTotalStandsOnTheBoardItsScreenPartNames) {
  // The board's picture sits on its first child. The lambda takes the screen as an argument, so it
  // serves both the first screen and the rebuilt one.
  const auto boardOf = [](KoLFMachineScreen& f) {
    return f.screen.rewardAlert->board->GetChild(0).GetComponent<platform::Image>()->sprite();
  };
  Build();
  EXPECT_EQ(boardOf(farm), "art/ui/popup_board.svg");

  nlohmann::json json = FarmMachineJson();
  // Only the board's name changes between the two screens, so a different picture can come from
  // nothing else.
  json["screen"]["rewardAlert"]["board"] = "art/farm/night_board.svg";
  farm.screen.root->Destroy();
  harness.advanceFrames(1);
  auto loaded = MachineLoader::FromText(json.dump(), "ViredOrad");
  ASSERT_TRUE(loaded.machine);
  farm = BuildFarmMachineScreen<>(harness.scene(), *loaded.machine);
  EXPECT_EQ(boardOf(farm), "art/farm/night_board.svg");
}

}  // namespace
}  // namespace reelhall::testing
