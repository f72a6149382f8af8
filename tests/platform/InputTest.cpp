/*
 * Sends pointer and key input through the headless harness and checks which buttons, canvas groups
 * and colliders receive it. Nodes sit at the centre of the screen unless moved, so they overlap on
 * purpose and the sibling order decides which one is on top.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Collider.h"
#include "platform/Image.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

struct InputTest : ::testing::Test {
  Harness harness;
  // The counter is captured by reference, so it has to outlive the clicks the test sends.
  Node& MakeButton(Node& parent, const char* name, int& clicks) {
    Node& node = parent.AddChild(name);
    node.setSizeDelta({200, 100});
    node.AddComponent<Image>();
    node.AddComponent<Button>().onClick.Subscribe([&clicks] { ++clicks; });
    return node;
  }
};

TEST_F(InputTest, ClickReachesOnlyTheTopMostButton) {
  int below = 0, above = 0;
  MakeButton(harness.scene(), "Below", below);
  Node& top = MakeButton(harness.scene(), "Above", above);
  harness.click(top);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  top.SetAsFirstSibling();
  // The click goes to the same spot, but the moved button now lies underneath, so the other one
  // gets it.
  harness.click(top);
  EXPECT_EQ(below, 1) << "now the other one is drawn on top";
}

TEST_F(InputTest, BlockingCanvasGroupStopsThePointerAndAPassThroughOneDoesNot) {
  int clicks = 0;
  Node& button = MakeButton(harness.scene(), "Spin", clicks);
  Node& popup = harness.scene().AddChild("Popup");
  popup.StretchToParent();
  CanvasGroup& group = popup.AddComponent<CanvasGroup>();
  // The stretched group has no picture of its own, yet it blocks the pointer by default.
  harness.click(button);
  EXPECT_EQ(clicks, 0);
  group.setBlocksRaycasts(false);
  harness.click(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, NonInteractableGroupDisablesItsButtonsWhichStillCatchThePointer) {
  int behind = 0, inside = 0;
  MakeButton(harness.scene(), "Behind", behind);
  Node& panel = harness.scene().AddChild("Panel");
  panel.StretchToParent();
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  Node& button = MakeButton(panel, "Inside", inside);
  group.setInteractable(false);
  harness.click(button);
  // Both counters stay at 0: the disabled button ignores the click but does not let it through to
  // the one behind.
  EXPECT_EQ(inside + behind, 0);
  group.setInteractable(true);
  harness.click(button);
  EXPECT_EQ(inside, 1);
}

TEST_F(InputTest, ButtonReportsPressHoldAndReleaseAndClicksOnlyWhenReleasedOverIt) {
  int clicks = 0, presses = 0, releases = 0;
  Node& node = MakeButton(harness.scene(), "Spin", clicks);
  Button& button = *node.GetComponent<Button>();
  button.onPressed.Subscribe([&] { ++presses; });
  button.onReleased.Subscribe([&] { ++releases; });
  harness.pointerDown(node);
  EXPECT_TRUE(button.held());
  harness.advance(1.1);
  // The button covers the middle of the screen, so a release near the corner ends the hold and is
  // reported, but makes no click.
  harness.pointerUpAt({5, 5});
  EXPECT_FALSE(button.held());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0) << "released away from the button";
  button.setInteractable(false);
  harness.click(node);
  // A button that is not interactable reports no press either, so the count stays at 1.
  EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, KeysReachSubscribers) {
  std::vector<InputEvent::Kind> heard;
  harness.engine().input().keyEvent.Subscribe([&](const InputEvent& e) {
    if (e.key == Key::Space) heard.push_back(e.kind);
  });
  harness.pressKey(Key::Space);
  // One key press arrives as two events, down before up.
  EXPECT_EQ(heard, (std::vector<InputEvent::Kind>{InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}));
}

TEST_F(InputTest, PointTestFindsCollidersOnlyOnTheNamedLayer) {
  Node& symbol = harness.scene().AddChild("Symbol");
  symbol.setLayer("Symbols");
  BoxCollider& collider = symbol.AddComponent<BoxCollider>();
  Node& other = harness.scene().AddChild("Decoration");
  other.AddComponent<BoxCollider>();
  const Vec2 centre = symbol.worldCenter();
  // Both colliders share this centre, so only the layer name can tell them apart.
  EXPECT_EQ(OverlapPoint(harness.engine(), centre, "Symbols"), &collider);
  EXPECT_EQ(OverlapPoint(harness.engine(), centre + Vec2{80, 0}, "Symbols"), nullptr);
  // A node whose layer was never set is found under "Default".
  EXPECT_EQ(OverlapPoint(harness.engine(), centre, "Default"), other.GetComponent<BoxCollider>());
}

}  // namespace
}  // namespace reelhall::platform
