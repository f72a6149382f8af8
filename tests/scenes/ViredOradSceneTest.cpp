/*
 * Opens the game scene on a machine file prepared through a SceneFixture and checks what the
 * player then gets: a message screen and a logged error on broken content, otherwise reels, frame
 * and panels in their places. The machine file has to be written before Open(), and each test or
 * loop pass builds its own fixture. Layout is read back from the node tree as world rectangles and
 * sibling indexes. The development-keys switch is static on ViredOradScene, so it is not tied to a
 * fixture and has to be put back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "panels/KoTopPanel.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "platform/Image.h"
#include "platform/base/Log.h"

namespace reelhall::testing {
namespace {

struct BrokenContent {
  // Becomes the last part of the test's name, so each case needs a different one, made of letters,
  // digits and underscores as gtest demands.
  const char* name;
  const char* text;  // nullptr: no file at all
};

class BrokenFarmContent : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(BrokenFarmContent, ShowsTheMessageScreenAndLogsWhy) {
  SceneFixture fixture;
  if (GetParam().text) fixture.WriteMachine(GetParam().text);
  std::vector<std::string> errors;
  {
    // The sink lives only in this block, while the list it fills is declared outside and can still
    // be read after the scene has opened.
    platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
      if (level == platform::LogLevel::Error) errors.emplace_back(line);
    });
    fixture.Open();
  }
  platform::Node& root = fixture.harness.scene();
  EXPECT_NE(root.FindInDescendants("MessageScreen"), nullptr);
  EXPECT_EQ(KoReels::instance(), nullptr) << "no machine runs on broken content";
  // Ends the test on an empty list, because back() on the next line needs at least one entry.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("The farm machine cannot open"), std::string::npos) << errors.back();
  fixture.harness.pressKey(platform::Key::Space);  // keys on the message screen do nothing
}

// The cases break at different depths: no file to read, text that stops in the middle of a value,
// and valid JSON without a single field.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenFarmContent,
    ::testing::Values(BrokenContent{"MissingFile", nullptr}, BrokenContent{"NotJson", "{ \"name\": "},
                      BrokenContent{"EmptyObject", "{}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViredOradScene, FramesTheReelsBetweenTheBackgroundAndThePanels) {
  SceneFixture fixture;
  fixture.UseTestMachine();
  fixture.Open();
  platform::Node& root = fixture.harness.scene();
  platform::Node* background = root.FindInDescendants("Background");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetComponent<platform::Image>()->sprite(), ViredOradScene::kBackground);
  EXPECT_EQ(background->worldRect().size.x, 1280);

  platform::Node& reels = fixture.reels().node();
  platform::Node* machine = reels.parent();
  platform::Node* back = machine->Find("ReelsBack");
  platform::Node* frame = machine->Find("ReelsFrame");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(frame, nullptr);
  // Back, reels and frame must be direct neighbours: a node put between them fails this even if
  // their order still holds.
  EXPECT_EQ(back->GetSiblingIndex() + 1, reels.GetSiblingIndex());
  EXPECT_EQ(frame->GetSiblingIndex(), reels.GetSiblingIndex() + 1);
  // The bottom panel rides on the page view's base-game page; panels stay above the frame.
  platform::Node* pages = machine->Find("Pages");
  ASSERT_NE(pages, nullptr);
  EXPECT_TRUE(fixture.panel().node().IsChildOf(*pages));
  EXPECT_LT(frame->GetSiblingIndex(), pages->GetSiblingIndex());
  EXPECT_LT(frame->GetSiblingIndex(), dynamic_cast<KoTopPanel&>(*fixture.reels().topPanel).node().GetSiblingIndex());
  EXPECT_LT(background->GetSiblingIndex(), machine->GetSiblingIndex());

  // Five reels of 160 x 160 cells, clear of the top bar (90 high) and the bottom bar (130 high).
  const platform::Rect window = reels.worldRect();
  EXPECT_EQ(window.size.x, 800);
  EXPECT_EQ(window.size.y, 480);
  EXPECT_GE(window.min.y, 130);
  // The bars leave 720 - 90 - 130 = 500 units of height for a window of 480, so it can shift by 20
  // at most.
  EXPECT_LE(window.max().y, 720 - 90);
  EXPECT_EQ(frame->worldRect().size.x, 860);
  EXPECT_EQ(window.center().x, 640) << "centred on the screen";
  // The spin button stands clear of the frame and on the screen.
  const platform::Rect spin = fixture.panel().spinButton->node().worldRect();
  EXPECT_LT(frame->worldRect().max().x, spin.min.x);
  EXPECT_LE(spin.max().x, 1280);
  EXPECT_GT(spin.min.y, 0) << "its ring clear of the window's bottom edge";
}

TEST(ViredOradScene, PlacesTheReelsItselfWhateverTheMachineFileSuggests) {
  SceneFixture fixture;
  fixture.UseTestMachine();
  std::ifstream in(fixture.machineFile());
  nlohmann::json machine = nlohmann::json::parse(in);
  // An area that would fail below if the scene followed it: 1000 wide instead of 800, and starting
  // at y 100, inside the bottom bar's 130.
  machine["screen"]["reelsArea"] = {{"x", 240}, {"y", 100}, {"width", 1000}, {"height", 480}};
  fixture.WriteMachine(machine.dump());
  fixture.Open();
  const platform::Rect window = fixture.reels().node().worldRect();
  EXPECT_EQ(window.size.x, 800);
  EXPECT_GE(window.min.y, 130) << "clear of the bottom bar";
  // The frame ends left of the spin button, which reaches up over the bottom bar.
  const platform::Rect spin = fixture.panel().spinButton->node().worldRect();
  EXPECT_LT(fixture.reels().node().parent()->Find("ReelsFrame")->worldRect().max().x, spin.min.x);
}

TEST(ViredOradScene, HasDevelopmentKeysOnlyWhenAskedFor) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    ViredOradScene::SetDevelopmentKeys(asked);
    SceneFixture fixture;
    fixture.UseTestMachine();
    fixture.Open();
    // Put back right after Open() and ahead of the assertions, so a failed ASSERT cannot leave the
    // keys on for later tests. It also means the scene must have taken the value while opening.
    ViredOradScene::SetDevelopmentKeys(false);
    EXPECT_EQ(fixture.harness.scene().FindInDescendants("DevelopmentKeys") != nullptr, asked);
    fixture.KeyDown(platform::Key::B);
    platform::Node* startAlert = fixture.harness.scene().FindInDescendants("MillStartAlert");
    // The alert node is there with and without the keys; only whether B activates it differs.
    ASSERT_NE(startAlert, nullptr);
    EXPECT_EQ(startAlert->GetComponent<KoLFBGStartAlert>()->active(), asked);
  }
}

}  // namespace
}  // namespace reelhall::testing
