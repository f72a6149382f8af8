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

namespace reelhall {

namespace {

using platform::Node;
using platform::Text;
using platform::Vec2;

// The wheel leaves room above it for the top arrow and below it for the hint.
constexpr float kWheelSize = 480;
constexpr float kPrizeRadius = 164;
constexpr float kPrizeSize = 78;
constexpr float kArrowTipRadius = 220;
const Vec2 kArrowSize{80, 112};
const Vec2 kWheelCentre{-170, -25};
const Vec2 kTalliesCentre{400, 10};

Text& AddLabel(Node& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
               const std::string& text) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  return KoStyle::Caption(n, text, fontSize);
}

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

std::string PrizeSprite(KoLFBGRewardTypes type) {
  switch (type) {
    case KoLFBGRewardTypes::Coins_500:
    case KoLFBGRewardTypes::Coins_1000:
    case KoLFBGRewardTypes::Coins_2000:
    case KoLFBGRewardTypes::Coins_3000: return "art/farm/mill/prize_coins.svg";
    case KoLFBGRewardTypes::FreeSpins_2: return "art/farm/mill/prize_free_spins_2.svg";
    case KoLFBGRewardTypes::FreeSpins_5: return "art/farm/mill/prize_free_spins_5.svg";
    case KoLFBGRewardTypes::FreeSpins_10: return "art/farm/mill/prize_free_spins_10.svg";
    // The badges show the multiplier the free games reach from the bonus's starting x1.
    case KoLFBGRewardTypes::Multiplier_1: return "art/farm/mill/prize_x2.svg";
    case KoLFBGRewardTypes::Multiplier_2: return "art/farm/mill/prize_x3.svg";
    case KoLFBGRewardTypes::MillSpins_1: return "art/farm/mill/prize_mill_spin.svg";
    case KoLFBGRewardTypes::MillArrow_1: return "art/farm/mill/prize_mill_arrow.svg";
    case KoLFBGRewardTypes::ExpandWild: return "art/farm/mill/prize_expand_wild.svg";
  }
  return {};
}

// Degrees of slot k's centre on the unturned wheel: slot 0 straight up, then clockwise.
float SlotDegrees(int k, int count) { return 90.0f - 360.0f * static_cast<float>(k) / static_cast<float>(count); }

Vec2 OnCircle(float degrees, float radius) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {radius * std::cos(r), radius * std::sin(r)};
}

void BuildWheel(Node& layer, const KoLFMillLayout& layout, KoLFBGMill*& millOut) {
  Node& wheel = AddPicture(layer, "Mill", "art/farm/mill/mill_wheel.svg", kWheelCentre, {kWheelSize, kWheelSize});
  KoLFBGMill& mill = wheel.AddComponent<KoLFBGMill>();
  const int count = static_cast<int>(layout.slots.size());
  for (int k = 0; k < count; ++k) {
    const KoLFBGRewardTypes type = layout.slots[static_cast<size_t>(k)];
    const float degrees = SlotDegrees(k, count);
    Node& slot = AddPicture(wheel, "Prize_" + std::to_string(k), PrizeSprite(type), OnCircle(degrees, kPrizeRadius),
                            {kPrizeSize, kPrizeSize});
    // Icons read outwards from the hub, like the wheel's own segments.
    slot.setLocalRotation(degrees - 90);
    slot.AddComponent<KoLFBGReward>(type);
    if (const int64_t coins = EffectOf(type).coins) {
      Text& amount = AddLabel(slot, "Amount", {0, -24}, {100, 30}, 22, std::to_string(coins));
      amount.setColor(KoPalette::Gold);
    }
    mill.rewards.push_back(&slot);
  }
  AddPicture(layer, "Hub", "art/farm/mill/mill_hub.svg", kWheelCentre, {112, 112});

  // The arrows stand still round the wheel, tips to the hub, three slots apart.
  const int spacing = KoLFBGMill::kArrowSpacing;
  for (int i = 0; i < layout.arrows; ++i) {
    const float degrees = SlotDegrees(spacing * i, count);
    Node& arrow = layer.AddChild("Arrow_" + std::to_string(i));
    arrow.setSizeDelta(kArrowSize);
    arrow.setPivot({0.5f, 0});
    arrow.setAnchoredPosition(kWheelCentre + OnCircle(degrees, kArrowTipRadius));
    arrow.setLocalRotation(degrees - 90);
    Node& glow = AddPicture(arrow, "Glow", "art/farm/mill/mill_arrow_glow.svg", {0, 0}, {112, 144});
    AddPicture(arrow, "Pointer", "art/farm/mill/mill_arrow.svg", {0, 0}, kArrowSize);
    arrow.AddComponent<KoLFBGArrow>().glow = &glow;
    arrow.SetActive(i == 0);
    mill.arrows.push_back(&arrow);
  }
  millOut = &mill;
}

void BuildTallies(Node& layer, KoLFBonusGame& game) {
  Node& board = AddPicture(layer, "Tallies", "art/ui/popup_board.svg", kTalliesCentre, {380, 520});
  // Each tally is two lines ("Mill" over "Spins: 4"), so each label is two lines high.
  // Sized so "Arrows: 3" and two-digit spins stay inside the board's inner frame.
  game.millSpinLabel = &AddLabel(board, "MillSpins", {-82, 175}, {160, 84}, 26, "Mill \nSpins: 0");
  game.millArrowsLabel = &AddLabel(board, "MillArrows", {82, 175}, {160, 84}, 26, "Mill \nArrows: 1");

  Node& coins = board.AddChild("Coins");
  coins.setSizeDelta({320, 60});
  coins.setAnchoredPosition({0, 75});
  AddPicture(coins, "Icon", "art/ui/coin.svg", {-110, 0}, {52, 52});
  game.coinLabel = &AddLabel(coins, "Value", {30, 0}, {220, 56}, 40, "0");
  game.coinEnable = &coins;

  Node& multiplier = board.AddChild("Multiplier");
  multiplier.setSizeDelta({320, 60});
  multiplier.setAnchoredPosition({0, 10});
  game.multiplierLabel = &AddLabel(multiplier, "Value", {0, 0}, {300, 56}, 44, "X0");
  game.multilierEnable = &multiplier;

  Node& freeSpins = board.AddChild("FreeSpins");
  freeSpins.setSizeDelta({320, 60});
  freeSpins.setAnchoredPosition({0, -55});
  AddLabel(freeSpins, "Caption", {-60, 0}, {200, 40}, 26, "FREE SPINS");
  game.freeSpinsLabel = &AddLabel(freeSpins, "Value", {100, 0}, {100, 56}, 40, "0");
  game.freeSpinsEnable = &freeSpins;

  game.expandWildNode =
      &AddPicture(board, "ExpandWild", "art/farm/mill/prize_expand_wild.svg", {0, -125}, {80, 80});

  game.tutorial = &AddLabel(layer, "Tutorial", {kWheelCentre.x, -318}, {600, 40}, 26, "Press SPIN to turn the mill").node();
}

KoLFBGStartAlert& BuildStartAlert(Node& parent, KoLFBonusGame& game, platform::Button*& startButton) {
  auto root = std::make_unique<Node>("MillStartAlert");
  const KoAlertParts parts = BuildAlertTree(*root, "art/ui/ribbon_title.svg");
  AddLabel(*parts.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "MILL BONUS");
  parts.board->GetChild(0).GetComponent<platform::Image>()->setSprite("art/farm/mill/mill_start_board.svg");
  KoLFBGStartAlert& alert = root->AddComponent<KoLFBGStartAlert>();
  alert.ribbon = parts.ribbon;
  alert.title = parts.title;
  alert.board = parts.board;
  alert.canvas = parts.canvas;
  alert.innerCanvas = parts.innerCanvas;
  alert.bonusGame = &game;
  platform::Button& start = AddButton(*parts.buttons, "Start", "START", {0, -250});
  start.onClick.Subscribe([&alert] { alert.Answer(); });
  alert.startButton = &start;
  startButton = &start;
  parent.AddChild(std::move(root));
  return alert;
}

KoLFBSWinAlert& BuildWinAlert(Node& parent, KoBankCoinPanel* coins, KoLFBonusGame& game, KoReels* reels) {
  KoLFBSWinAlert& alert = KoAlertRewardAnim::Build<KoLFBSWinAlert>(parent, coins, "art/ui/ribbon_title.svg");
  alert.node().setName("MillWinAlert");
  AddLabel(*alert.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "BONUS WIN");
  alert.bonusGame = &game;
  alert.reels = reels;

  Node& boardPicture = alert.board->GetChild(0);
  KoLFBGAlertBoard& board = boardPicture.AddComponent<KoLFBGAlertBoard>();
  Node& freeSpins = boardPicture.AddChild("FreeSpins");
  freeSpins.setSizeDelta({500, 70});
  freeSpins.setAnchoredPosition({-80, -80});
  AddLabel(freeSpins, "Caption", {-60, 0}, {300, 50}, 36, "FREE SPINS");
  board.freeSpinsLabel = &AddLabel(freeSpins, "Value", {140, 0}, {120, 60}, 50, "0");
  board.freeSpinsNode = &freeSpins;
  Node& multiplier = boardPicture.AddChild("Multiplier");
  multiplier.setSizeDelta({160, 70});
  multiplier.setAnchoredPosition({220, -80});
  board.multiplierLabel = &AddLabel(multiplier, "Value", {0, 0}, {160, 60}, 50, "X0");
  board.multiplierNode = &multiplier;
  board.expandWildNode =
      &AddPicture(boardPicture, "ExpandWild", "art/farm/mill/prize_expand_wild.svg", {0, -170}, {90, 90});
  // Nothing won yet: the board shows no marks.
  freeSpins.SetActive(false);
  multiplier.SetActive(false);
  board.expandWildNode->SetActive(false);
  alert.boardScript = &board;
  return alert;
}

}  // namespace

KoLFMillBonus BuildMillBonus(Node& parent, const KoLFMillLayout& layout, KoBankCoinPanel* coins, KoReels* reels) {
  KoLFMillBonus built;
  auto layerOwned = std::make_unique<Node>("MillBonus");
  Node& layer = *layerOwned;
  layer.StretchToParent();
  layer.AddComponent<platform::CanvasGroup>().setAlpha(0);
  AddPicture(layer, "Backdrop", "art/farm/mill/mill_backdrop.svg", {0, 0}, {1280, 720});
  KoLFBonusGame& game = layer.AddComponent<KoLFBonusGame>();
  BuildWheel(layer, layout, built.mill);
  game.mill = built.mill;
  BuildTallies(layer, game);
  platform::Button& spin = AddButton(layer, "Spin", "SPIN", {kTalliesCentre.x, -300});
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
  built.winAlert = &BuildWinAlert(parent, coins, game, reels);
  built.collectButton = built.winAlert->collectButton;
  game.alert = built.winAlert;
  built.startAlert = &BuildStartAlert(parent, game, built.startButton);
  return built;
}

}  // namespace reelhall
