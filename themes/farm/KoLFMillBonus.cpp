/*
 * Builds the node tree of the mill bonus and wires its components to each other. BuildMillBonus
 * makes the layer with wheel, tallies and SPIN button around one KoLFBonusGame, then the win
 * pop-up and the start pop-up, which both point back to that game. The helpers fill in the game's
 * label and node pointers as they create them, so the game must exist before the tallies and the
 * pop-ups. The layer and the start pop-up are put together on a detached node and join the parent
 * when complete.
 */
#include "themes/farm/KoLFMillBonus.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "panels/KoAlert.h"
#include "panels/KoStyle.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "themes/farm/KoLFBGAlertBoard.h"
#include "themes/farm/KoLFBGArrow.h"
#include "themes/farm/KoLFBGMill.h"
#include "themes/farm/KoLFBGReward.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFBSWinAlert.h"
#include "themes/farm/KoLFBonusGame.h"
#include "themes/farm/KoLFRowStack.h"

namespace reelhall {

namespace {

using platform::Node;
using platform::Text;
using platform::Vec2;

// The wheel leaves room above it for the top arrow and below it for the hint.
constexpr float kWheelSize = 480;
// Measured from the wheel's centre, whose rim is at 240. A prize reaches out to 164 + 39 = 203, so
// an arrow tip at 220 overlaps the rim but stays 17 clear of the prizes.
constexpr float kPrizeRadius = 164;
constexpr float kPrizeSize = 78;
constexpr float kArrowTipRadius = 220;
const Vec2 kArrowSize{80, 112};
// The wheel spans -265 to 215 in height. The top arrow's tip is at -25 + 220 = 195 and its tail at
// 307, while the hint's upper edge is at -298.
const Vec2 kWheelCentre{-170, -25};
// The tallies' board hangs from its top edge and grows down as prizes add rows; with every row
// shown it still ends above the SPIN button under it.
constexpr float kTalliesX = 400;
const Vec2 kTalliesTop{kTalliesX, 270};
constexpr float kTalliesWidth = 380;
const Vec2 kTallySize{300, 56};

Text& AddLabel(Node& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
               const std::string& text) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  return KoStyle::Caption(n, text, fontSize);
}

// Pictures are no raycast targets, so they do not take clicks meant for a button.
Node& AddPicture(Node& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  n.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return n;
}

platform::Button& AddButton(Node& parent, const std::string& name, const std::string& caption, Vec2 position) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta({260, 86});
  n.setAnchoredPosition(position);
  n.AddComponent<platform::Image>("art/ui/button_collect.svg");
  platform::Button& button = n.AddComponent<platform::Button>();
  Node& text = n.AddChild("Caption");
  text.StretchToParent();
  KoStyle::Caption(text, caption, 36, KoStyle::ButtonCaption);
  return button;
}

// The four coin prizes share one picture; BuildWheel writes the amount on it.
std::string PrizeSprite(const std::string& art, KoLFBGRewardTypes type) {
  switch (type) {
    case KoLFBGRewardTypes::Coins_500:
    case KoLFBGRewardTypes::Coins_1000:
    case KoLFBGRewardTypes::Coins_2000:
    case KoLFBGRewardTypes::Coins_3000: return art + "/prize_coins.svg";
    case KoLFBGRewardTypes::FreeSpins_2: return art + "/prize_free_spins_2.svg";
    case KoLFBGRewardTypes::FreeSpins_5: return art + "/prize_free_spins_5.svg";
    case KoLFBGRewardTypes::FreeSpins_10: return art + "/prize_free_spins_10.svg";
    // The badges show the multiplier the free games reach from the bonus's starting x1.
    case KoLFBGRewardTypes::Multiplier_1: return art + "/prize_x2.svg";
    case KoLFBGRewardTypes::Multiplier_2: return art + "/prize_x3.svg";
    case KoLFBGRewardTypes::MillSpins_1: return art + "/prize_mill_spin.svg";
    case KoLFBGRewardTypes::MillArrow_1: return art + "/prize_mill_arrow.svg";
    case KoLFBGRewardTypes::ExpandWild: return art + "/prize_expand_wild.svg";
  }
  // Reached by a type without a case above: an empty name instead of a picture.
  return {};
}

// Degrees of slot k's centre on the unturned wheel: slot 0 straight up, then clockwise.
float SlotDegrees(int k, int count) { return 90.0f - 360.0f * static_cast<float>(k) / static_cast<float>(count); }

// Angles run anticlockwise from the right, with y upwards: 90 degrees at radius 164 is (0, 164),
// straight up. On a wheel of 12 slots, slot 3 has 90 - 90 = 0 degrees and sits at (164, 0), to the
// right.
Vec2 OnCircle(float degrees, float radius) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {radius * std::cos(r), radius * std::sin(r)};
}

// Prizes are children of the wheel and turn with it. The hub and the arrows are children of the
// layer, which keeps them still; for that reason their positions add kWheelCentre, while the
// prizes' are relative to the wheel.
void BuildWheel(Node& layer, const KoLFMillLayout& layout, KoLFBGMill*& millOut) {
  const std::string& art = layout.art;
  Node& wheel = AddPicture(layer, "Mill", art + "/mill_wheel.svg", kWheelCentre, {kWheelSize, kWheelSize});
  KoLFBGMill& mill = wheel.AddComponent<KoLFBGMill>();
  const int count = static_cast<int>(layout.slots.size());
  for (int k = 0; k < count; ++k) {
    const KoLFBGRewardTypes type = layout.slots[static_cast<size_t>(k)];
    const float degrees = SlotDegrees(k, count);
    Node& slot = AddPicture(wheel, "Prize_" + std::to_string(k), PrizeSprite(art, type), OnCircle(degrees, kPrizeRadius),
                            {kPrizeSize, kPrizeSize});
    // Icons read outwards from the hub, like the wheel's own segments.
    slot.setLocalRotation(degrees - 90);
    slot.AddComponent<KoLFBGReward>(type);
    // Prizes that give no coins have 0 here and get no amount.
    if (const int64_t coins = EffectOf(type).coins) {
      Text& amount = AddLabel(slot, "Amount", {0, -24}, {100, 30}, 22, std::to_string(coins));
      amount.setColor(KoPalette::Gold);
    }
    // Added in slot order, so index k in rewards is slot k, counted clockwise from the top. The
    // arrows below are placed by the same count.
    mill.rewards.push_back(&slot);
  }
  AddPicture(layer, "Hub", art + "/mill_hub.svg", kWheelCentre, {112, 112});

  // The arrows stand still round the wheel, tips to the hub, three slots apart.
  const int spacing = KoLFBGMill::kArrowSpacing;
  // Arrow i points at slot spacing * i of the unturned wheel. With 12 slots and a spacing of 3,
  // arrow 1 stands at 0 degrees, to the right, and arrow 2 at -90, at the bottom.
  for (int i = 0; i < layout.arrows; ++i) {
    const float degrees = SlotDegrees(spacing * i, count);
    Node& arrow = layer.AddChild("Arrow_" + std::to_string(i));
    arrow.setSizeDelta(kArrowSize);
    // The pivot is the middle of the lower edge, which is the tip. The position below therefore
    // places the tip itself, and the rotation swings the arrow's body outwards around it.
    arrow.setPivot({0.5f, 0});
    arrow.setAnchoredPosition(kWheelCentre + OnCircle(degrees, kArrowTipRadius));
    arrow.setLocalRotation(degrees - 90);
    // Added before the pointer, so that it is drawn beneath it.
    Node& glow = AddPicture(arrow, "Glow", art + "/mill_arrow_glow.svg", {0, 0}, {112, 144});
    AddPicture(arrow, "Pointer", art + "/mill_arrow.svg", {0, 0}, kArrowSize);
    arrow.AddComponent<KoLFBGArrow>().glow = &glow;
    // All arrows of the layout are built, but only the first shows at the start, in line with the
    // "1" in the ARROWS tally.
    arrow.SetActive(i == 0);
    mill.arrows.push_back(&arrow);
  }
  millOut = &mill;
}

// One tally on the mill's board: its caption at the left, its value at the right, each on one
// line. Returns the value's label.
Text& AddTally(KoLFRowStack& tallies, const std::string& name, const std::string& caption, const std::string& value) {
  Node& row = tallies.node().AddChild(name);
  row.setSizeDelta(kTallySize);
  // Two thirds of the row for the caption, one for the value.
  const float width = kTallySize.x;
  // In a row 300 wide the caption is centred at -50 and covers -150 to 50; the value is centred at
  // 100 and covers 50 to 150. They meet without overlapping.
  AddLabel(row, "Caption", {-width / 6, 0}, {width * 2 / 3, 44}, 26, caption).setAlignment(platform::TextAlign::Left);
  Text& label = AddLabel(row, "Value", {width / 3, 0}, {width / 3, 50}, 36, value);
  label.setAlignment(platform::TextAlign::Right);
  label.setBestFit(true);
  tallies.AddRow(row);
  return label;
}

// The mark of the expanding wilds won: the prize's badge and what it gives, under `parent`.
Node& AddExpandWildMark(Node& parent, const std::string& art, Vec2 size, float fontSize) {
  Node& mark = parent.AddChild("ExpandWild");
  mark.setSizeDelta(size);
  // The icon is a square of the row's height at the left end, and the caption takes the rest after
  // a gap of 12. At 300 by 56 the icon covers -150 to -94 and the caption -82 to 150.
  AddPicture(mark, "Icon", art + "/prize_expand_wild.svg", {-(size.x - size.y) / 2, 0}, {size.y, size.y});
  Text& caption =
      AddLabel(mark, "Caption", {size.y / 2 + 6, 0}, {size.x - size.y - 12, size.y}, fontSize, "EXPANDING WILDS");
  caption.setAlignment(platform::TextAlign::Left);
  caption.setBestFit(true);
  return mark;
}

void BuildTallies(Node& layer, const std::string& art, KoLFBonusGame& game) {
  // The height of 0 is only a start: each AddRow sets the board's height anew.
  Node& board = AddPicture(layer, "Tallies", "art/ui/popup_board.svg", kTalliesTop, {kTalliesWidth, 0});
  board.setPivot({0.5f, 1});
  KoLFRowStack& tallies = board.AddComponent<KoLFRowStack>();
  // Set before the first row, since AddRow lays the board out at once. All six rows need 2 * 34 +
  // 6 * 56 + 5 * 8 = 444, so the full board ends at 270 - 444 = -174, above the SPIN button's top
  // at -257.
  tallies.padding = 34;
  tallies.spacing = 8;
  game.tallyBoard = &tallies;
  game.millSpinLabel = &AddTally(tallies, "MillSpins", "MILL SPINS", "0");
  game.millArrowsLabel = &AddTally(tallies, "MillArrows", "ARROWS", "1");
  game.freeSpinsLabel = &AddTally(tallies, "FreeSpins", "FREE SPINS", "0");
  // AddTally returns only the value's label, so the whole row, which is what gets hidden, is
  // looked up by name. The name must match the one given to AddTally.
  game.freeSpinsEnable = board.Find("FreeSpins");
  game.multiplierLabel = &AddTally(tallies, "Multiplier", "MULTIPLIER", "X0");
  game.multilierEnable = board.Find("Multiplier");
  game.coinLabel = &AddTally(tallies, "Coins", "COINS", "0");
  game.coinEnable = board.Find("Coins");
  game.expandWildNode = &AddExpandWildMark(board, art, kTallySize, 22);
  tallies.AddRow(*game.expandWildNode);

  game.tutorial = &AddLabel(layer, "Tutorial", {kWheelCentre.x, -318}, {600, 40}, 26, "Press SPIN to turn the mill").node();
}

KoLFBGStartAlert& BuildStartAlert(Node& parent, const std::string& art, KoLFBonusGame& game,
                                  platform::Button*& startButton) {
  auto root = std::make_unique<Node>("MillStartAlert");
  const KoAlertParts parts = BuildAlertTree(*root, "art/ui/ribbon_title.svg");
  AddLabel(*parts.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "MILL BONUS");
  // Relies on the picture being the board's first child; BuildWinAlert relies on the same order.
  parts.board->GetChild(0).GetComponent<platform::Image>()->setSprite(art + "/mill_start_board.svg");
  KoLFBGStartAlert& alert = root->AddComponent<KoLFBGStartAlert>();
  alert.title = parts.title;
  alert.board = parts.board;
  alert.canvas = parts.canvas;
  alert.innerCanvas = parts.innerCanvas;
  alert.bonusGame = &game;
  platform::Button& start = AddButton(*parts.buttons, "Start", "START", {0, -250});
  start.onClick.Subscribe([&alert] { alert.Answer(); });
  alert.startButton = &start;
  startButton = &start;
  // Only ownership moves here. The node keeps its address, so the alert reference and the pointers
  // already handed out stay valid.
  parent.AddChild(std::move(root));
  return alert;
}

KoLFBSWinAlert& BuildWinAlert(Node& parent, const std::string& art, KoBankCoinPanel* coins, KoLFBonusGame& game,
                              KoReels* reels) {
  KoLFBSWinAlert& alert = KoAlertRewardAnim::Build<KoLFBSWinAlert>(parent, coins, "art/ui/ribbon_title.svg");
  alert.node().setName("MillWinAlert");
  AddLabel(*alert.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "BONUS WIN");
  alert.bonusGame = &game;
  alert.reels = reels;

  Node& boardPicture = alert.board->GetChild(0);
  KoLFBGAlertBoard& board = boardPicture.AddComponent<KoLFBGAlertBoard>();
  // What was won, one row under another, centred between the title and the collect button.
  Node& prizes = boardPicture.AddChild("Prizes");
  prizes.setSizeDelta({700, 0});
  prizes.setAnchoredPosition({0, -11});
  KoLFRowStack& rows = prizes.AddComponent<KoLFRowStack>();
  rows.spacing = 14;
  // The reward label comes with the built alert; it moves under the stack's node to be laid out as
  // its first row.
  alert.rewardLabel->node().SetParent(prizes);
  rows.AddRow(alert.rewardLabel->node());

  // Free spins and multiplier share one line, so the stack gets their common parent as a single
  // row. It looks at that parent's active flag, not at the children's.
  Node& freeGames = prizes.AddChild("FreeGames");
  freeGames.setSizeDelta({700, 70});
  Node& freeSpins = freeGames.AddChild("FreeSpins");
  freeSpins.setSizeDelta({500, 70});
  freeSpins.setAnchoredPosition({-80, 0});
  AddLabel(freeSpins, "Caption", {-60, 0}, {300, 50}, 36, "FREE SPINS");
  board.freeSpinsLabel = &AddLabel(freeSpins, "Value", {140, 0}, {120, 60}, 50, "0");
  board.freeSpinsNode = &freeSpins;
  Node& multiplier = freeGames.AddChild("Multiplier");
  multiplier.setSizeDelta({160, 70});
  multiplier.setAnchoredPosition({220, 0});
  board.multiplierLabel = &AddLabel(multiplier, "Value", {0, 0}, {160, 60}, 50, "X0");
  board.multiplierNode = &multiplier;
  rows.AddRow(freeGames);

  board.expandWildNode = &AddExpandWildMark(prizes, art, {480, 80}, 34);
  rows.AddRow(*board.expandWildNode);
  // Nothing won yet: the board shows no marks.
  freeSpins.SetActive(false);
  multiplier.SetActive(false);
  board.expandWildNode->SetActive(false);
  // The alert gets both the stack and the board script, as the rows' places depend on which of
  // them are shown.
  alert.prizeRows = &rows;
  alert.boardScript = &board;
  return alert;
}

}  // namespace

KoLFMillBonus BuildMillBonus(Node& parent, const KoLFMillLayout& layout, KoBankCoinPanel* coins, KoReels* reels) {
  KoLFMillBonus built;
  auto layerOwned = std::make_unique<Node>("MillBonus");
  Node& layer = *layerOwned;
  const std::string& art = layout.art;
  layer.StretchToParent();
  // The layer stays active but invisible.
  layer.AddComponent<platform::CanvasGroup>().setAlpha(0);
  AddPicture(layer, "Backdrop", art + "/mill_backdrop.svg", {0, 0}, {1280, 720});
  KoLFBonusGame& game = layer.AddComponent<KoLFBonusGame>();
  game.reels = reels;
  BuildWheel(layer, layout, built.mill);
  game.mill = built.mill;
  BuildTallies(layer, art, game);
  platform::Button& spin = AddButton(layer, "Spin", "SPIN", {kTalliesX, -300});
  // The button lives in the layer that also carries the game, so the captured reference lasts as
  // long as the button does.
  spin.onClick.Subscribe([&game] { game.OnSpin(); });
  game.spinButton = &spin;
  built.spinButton = &spin;
  // Nothing won yet.
  game.coinEnable->SetActive(false);
  game.multilierEnable->SetActive(false);
  game.freeSpinsEnable->SetActive(false);
  game.expandWildNode->SetActive(false);
  parent.AddChild(std::move(layerOwned));

  built.bonusGame = &game;
  // The pop-ups join the parent after the layer and are therefore drawn over it. This call must
  // also precede the use of winAlert just below.
  built.winAlert = &BuildWinAlert(parent, art, coins, game, reels);
  built.collectButton = built.winAlert->collectButton;
  game.alert = built.winAlert;
  built.startAlert = &BuildStartAlert(parent, art, game, built.startButton);
  return built;
}

}  // namespace reelhall
