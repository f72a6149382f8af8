/*
 * Builds the moon bonus as two branches under the parent and wires their components together. The
 * first is an overlay with the strike row, the finishing text and the two components that lead to
 * the pop-up; the second is the pop-up itself. Once built, control runs from the start alert to
 * the bonus game, on to the pop-up, and from its button to the reels. The returned struct holds
 * plain pointers into this tree, so they are good only while its nodes live.
 */
#include "themes/moon/KoSBWMMoonBonus.h"

#include <memory>
#include <string>

#include "panels/KoStrikeBox.h"
#include "panels/KoStyle.h"
#include "platform/Image.h"
#include "themes/moon/KoSBWMBGStartAlert.h"
#include "themes/moon/KoSBWMBSWinAlert.h"
#include "themes/moon/KoSBWMBonusGame.h"
#include "maths/bonus/KoMoonBonusRules.h"

namespace reelhall {

namespace {

using platform::Node;
using platform::Vec2;

constexpr float kStrikePanelWidth = 200;
constexpr float kStrikeBoxSize = 64;
constexpr float kStrikeGap = 14;
constexpr platform::Color kNightInk = platform::Color::FromHex(0x1B2350);

// A node placed from the screen's lower left corner, as the reels area is.
Node& AddCornered(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
  Node& n = parent.AddChild(name);
  // With anchors and pivot all at the lower left, the position is where the node's own lower left
  // corner lands.
  n.setAnchors({0, 0}, {0, 0});
  n.setPivot({0, 0});
  n.setAnchoredPosition(position);
  n.setSizeDelta(size);
  return n;
}

Node& AddPicture(Node& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  n.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return n;
}

platform::Text& AddText(Node& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
                        const std::string& text, const KoTextStyle& style = {}) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  return KoStyle::Caption(n, text, fontSize, style);
}

// The strike row: a slot per strike, each filled by its box when the strike is used.
KoStrikeBox& BuildStrikeRow(Node& overlay, float reelsX, float reelsY, float reelsHeight) {
  // The panel ends 40 short of the reels, so it starts 240 left of them: reelsX 300 gives 60, and
  // a reelsX under 240 puts it past the parent's left edge.
  const float x = reelsX - kStrikePanelWidth - 40;
  Node& panel = AddCornered(overlay, "Strikes", {x, reelsY}, {kStrikePanelWidth, reelsHeight});
  panel.AddComponent<platform::Image>("art/moon/strike_panel.svg").setRaycastTarget(false);
  AddText(panel, "Caption", {0, reelsHeight / 2 - 40}, {kStrikePanelWidth, 44}, 30, "STRIKES");
  KoStrikeBox& row = panel.AddComponent<KoStrikeBox>();
  const int count = KoMoonBonusRules::kMaxStrikes;
  // Offsets inside the panel count from its middle, so reelsHeight / 2 is its top edge. Boxes
  // follow every 78 (64 plus the gap of 14); with five, the last one's lower edge is 100 + 4 * 78
  // + 32 = 444 below the top, which the reels' height has to cover.
  const float top = reelsHeight / 2 - 100;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{0, top - static_cast<float>(i) * (kStrikeBoxSize + kStrikeGap)};
    // The slot is added before its box at the same spot, so the box covers it once shown.
    AddPicture(panel, "Slot_" + std::to_string(i), "art/moon/strike_slot.svg", at, {kStrikeBoxSize, kStrikeBoxSize});
    Node& box = AddPicture(panel, "Strike_" + std::to_string(i), "art/moon/strike_box.svg", at,
                           {kStrikeBoxSize, kStrikeBoxSize});
    box.SetActive(false);
    // KoStrikeBox fills by index, so pushing from the top down makes the strikes fill downwards.
    row.strikeBoxes.push_back(&box);
  }
  return row;
}

// Reshapes the general reward pop-up into the bonus opener. It relies on Build having made a title
// with a "Title" child, a board whose first child carries an image, and a reward label; only the
// collect button and its caption may be absent.
KoSBWMBSWinAlert& BuildBonusAlert(Node& parent, KoBankCoinPanel* coins, KoSBWMBonusGame& game, KoReels* reels) {
  KoSBWMBSWinAlert& alert = KoAlertRewardAnim::Build<KoSBWMBSWinAlert>(parent, coins, "art/moon/title_ribbon.svg");
  alert.node().setName("MoonBonusAlert");
  AddText(*alert.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "MOON BONUS", KoStyle::Headline);
  alert.bonusGame = &game;
  alert.reels = reels;
  Node& board = alert.board->GetChild(0);
  board.GetComponent<platform::Image>()->setSprite("art/moon/bonus_board.svg");
  // Nothing to collect: the pop-up only starts the spins.
  alert.rewardLabel->node().SetActive(false);
  AddText(board, "Spins", {0, 90}, {700, 90}, 72, std::to_string(KoMoonBonusRules::kBonusSpins) + " FREE SPINS",
          {.color = KoPalette::PaleGold, .outline = kNightInk, .outlineWidth = 3});
  // The rules in one size, the longest line still inside the board's inner rim (748 wide).
  const Vec2 ruleBox{700, 40};
  constexpr float kRuleSize = 22;
  AddText(board, "Rule", {0, 5}, ruleBox, kRuleSize, "Every new moon pays its value and sticks");
  // The numbers in this line and the next are plain text, unlike the spin count above, so a change
  // to the rules must be repeated here by hand.
  AddText(board, "Strikes", {0, -45}, ruleBox, kRuleSize, "No new moon: a strike. Five strikes end the bonus");
  AddText(board, "Finish", {0, -95}, ruleBox, kRuleSize, "17 to 20 moons at the end: 20 to 200 total bets more");
  if (Node* caption = alert.collectButton ? alert.collectButton->node().Find("Caption") : nullptr)
    if (auto* text = caption->GetComponent<platform::Text>()) text->setText("START");
  return alert;
}

}  // namespace

KoSBWMMoonBonus BuildMoonBonus(Node& parent, float reelsX, float reelsY, float reelsWidth, float reelsHeight,
                               KoBankCoinPanel* coins, KoReels* reels) {
  KoSBWMMoonBonus built;
  Node& overlay = parent.AddChild("MoonBonus");
  overlay.StretchToParent();
  built.overlay = &overlay;
  built.strikeBox = &BuildStrikeRow(overlay, reelsX, reelsY, reelsHeight);
  // Starting 60 below the reels' middle centres the 120 high band on it: for a height of 600 it
  // covers 240 to 360.
  Node& finish = AddCornered(overlay, "FinishText", {reelsX, reelsY + reelsHeight / 2 - 60}, {reelsWidth, 120});
  built.finishText = &KoStyle::Caption(finish, "", 76, {.color = KoPalette::PaleGold, .outline = kNightInk,
                                                        .outlineWidth = 4});
  finish.SetActive(false);
  built.bonusGame = &overlay.AddComponent<KoSBWMBonusGame>();
  built.startAlert = &overlay.AddComponent<KoSBWMBGStartAlert>();
  built.startAlert->bonusGame = built.bonusGame;
  overlay.SetActive(false);

  // The pop-up goes under parent and not under the overlay, so it can show while the overlay is
  // hidden, and being added later it lies on top.
  built.winAlert = &BuildBonusAlert(parent, coins, *built.bonusGame, reels);
  // The game and its pop-up point at each other; the pop-up needs the game when it is built, so
  // this link can only be set afterwards.
  built.bonusGame->alert = built.winAlert;
  built.collectButton = built.winAlert->collectButton;
  return built;
}

}  // namespace reelhall
