/*
 * Builds the node tree of the grave bonus and wires its parts together. BuildGraveBonus makes a
 * layer with the field and the top bar, fills the field with graves, then adds the win and start
 * pop-ups beside the layer and returns pointers to the pieces. Hands and prizes are not built here
 * but described as templates: a grave instantiates a hand when it opens, and the hand instantiates
 * one of its prizes. Components that look up a neighbour in Awake are added after that neighbour.
 */
#include "themes/zombie/KoZLGraveBonus.h"

#include <memory>
#include <string>

#include "panels/KoAlert.h"
#include "panels/KoStyle.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "themes/farm/KoLFBGAlertBoard.h"
#include "themes/zombie/KoZLBGGrave.h"
#include "themes/zombie/KoZLBGReward.h"
#include "themes/zombie/KoZLBGStartAlert.h"
#include "themes/zombie/KoZLBGWinAlert.h"
#include "themes/zombie/KoZLBGZombieHand.h"
#include "themes/zombie/KoZLBonusGame.h"

namespace reelhall {

namespace {

using platform::Node;
using platform::Text;
using platform::Vec2;

// This is also how far the bar slides, since Move reads the node's height: its bottom edge goes
// from the screen's top edge to 90 below it.
constexpr float kHudHeight = 90;
// The field covers the whole screen; the top bar slides in over its top.
constexpr float kFieldHeight = 720;
const Vec2 kGraveSize{210, 190};
constexpr Vec2 kHandSize{110, 150};
constexpr Vec2 kPrizeSize{80, 80};
constexpr float kGraveColumnStep = 290;
// The hands rise from the grave's mound and hold their prize out beside the fingertips, the
// caption under it on the grave's shoulder: the whole hand stays in sight, and nothing reaches up
// into the row above (a lower grave's prize over the fingers would stand on the upper mound).
constexpr float kHandRise = 50;
// Works out to (75, 55) from the hand's centre: 55 + 40 - 20 across and 75 - 40 + 20 up, so the
// prize overlaps the hand's right side by 20 and stands 20 above its top.
constexpr Vec2 kPrizeAt{kHandSize.x / 2 + kPrizeSize.x / 2 - 20, kHandSize.y / 2 - kPrizeSize.y / 2 + 20};
constexpr Vec2 kPrizeCaptionSize{200, 34};
// Works out to -54: half the prize (40) plus half the caption (17), less 3 so that the two overlap
// slightly.
constexpr float kPrizeCaptionRise = -(kPrizeSize.y / 2 + kPrizeCaptionSize.y / 2 - 3);
constexpr int kHandFrames = 4;
constexpr float kHandSeconds = 0.6f;

Node& AddPicture(Node& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  // Pictures let presses through, so a tap on an opened grave's art or on a prize is not caught by
  // the decoration.
  n.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return n;
}

Text& AddLabel(Node& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize, const std::string& text) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  return KoStyle::Caption(n, text, fontSize);
}

std::string GravePrizeSprite(KoZLBGRewardTypes type) {
  switch (type) {
    case KoZLBGRewardTypes::Coins_500:
    case KoZLBGRewardTypes::Coins_1000:
    case KoZLBGRewardTypes::Coins_2000: return "art/zombie/bonus/prize_coins.svg";
    case KoZLBGRewardTypes::FreeSpins_3:
    case KoZLBGRewardTypes::FreeSpins_5:
    case KoZLBGRewardTypes::FreeSpins_8: return "art/zombie/bonus/prize_free_spins.svg";
    case KoZLBGRewardTypes::Multiplier_1:
    case KoZLBGRewardTypes::Multiplier_2: return "art/zombie/bonus/prize_multiplier.svg";
  }
  return {};
}

// What the prize's badge says: the coins, the spins or the multiplier steps it adds.
std::string GravePrizeCaption(KoZLBGRewardTypes type) {
  // Every field starts at zero, so after one prize is applied the field that is not zero tells its
  // kind. Three spins read "+3 SPINS", one multiplier step reads "X+1". Taking the amounts from
  // Apply keeps the caption equal to what the bonus really adds.
  KoZLGraveTally one{.coins = 0, .freeSpins = 0, .multiplier = 0};
  one.Apply(type);
  if (one.coins) return std::to_string(one.coins);
  if (one.freeSpins) return "+" + std::to_string(one.freeSpins) + " SPINS";
  return "X+" + std::to_string(one.multiplier);
}

platform::Template PrizeTemplate(KoZLBGRewardTypes type) {
  // The type is captured by value because the template runs later, when a hand draws this prize.
  return platform::Template(std::string(GraveRewardName(type)), [type](Node& n) {
    n.setSizeDelta(kPrizeSize);
    n.setAnchoredPosition(kPrizeAt);
    // The prize starts invisible; KoZLBGReward raises this alpha when the hand appears.
    n.AddComponent<platform::CanvasGroup>().setAlpha(0);
    AddPicture(n, "Badge", GravePrizeSprite(type), {0, 0}, kPrizeSize);
    Text& caption = AddLabel(n, "Caption", {0, kPrizeCaptionRise}, kPrizeCaptionSize, 26, GravePrizeCaption(type));
    caption.setColor(KoPalette::Gold);
    n.AddComponent<KoZLBGReward>(type);
  });
}

KoAnimationData HandFrames() {
  KoAnimationData rising;
  for (int f = 0; f < kHandFrames; ++f) rising.frames.push_back("art/zombie/bonus/hand_" + std::to_string(f) + ".svg");
  // Also the time a sinking hand waits before its node is destroyed, so the backward play has time
  // to finish.
  rising.duration = kHandSeconds;
  return rising;
}

// Two rows of graves across the field, the upper row one grave longer when the count is odd.
Vec2 GravePosition(int index, int count) {
  // The odd grave goes to the upper row: 5 graves give 3 above and 2 below.
  const int upper = (count + 1) / 2;
  const bool top = index < upper;
  const int inRow = top ? upper : count - upper;
  const int column = top ? index : index - upper;
  // Centres each row on x 0: three graves stand at -290, 0 and 290, two at -145 and 145, so the
  // lower row falls between the upper ones.
  const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kGraveColumnStep;
  return {x, top ? 30.0f : -215.0f};
}

void BuildField(Node& field, const KoZLGraveLayout& layout, KoZLBonusGame& game, KoZLGraveBonus& built) {
  AddPicture(field, "Backdrop", "art/zombie/bonus/graveyard.svg", {0, 0}, {1280, kFieldHeight});
  std::vector<platform::Template> hands;
  for (size_t h = 0; h < layout.hands.hands.size(); ++h)
    hands.push_back(GraveHandTemplate(layout.hands.hands[h], static_cast<int>(h)));
  for (int g = 0; g < layout.graves; ++g) {
    Node& grave = field.AddChild("Grave_" + std::to_string(g));
    grave.setSizeDelta(kGraveSize);
    grave.setAnchoredPosition(GravePosition(g, layout.graves));
    grave.AddComponent<platform::Image>("art/zombie/bonus/grave.svg");
    Node& opened = AddPicture(grave, "Open", "art/zombie/bonus/grave_open.svg", {0, 0}, kGraveSize);
    // The toggle goes on before KoZLBGGrave, whose Awake looks it up on this node; without it the
    // grave could not be tapped.
    platform::Toggle& toggle = grave.AddComponent<platform::Toggle>();
    toggle.setCheckmark(&opened);
    KoZLBGGrave& tile = grave.AddComponent<KoZLBGGrave>();
    // Each grave gets its own copy of the full list, so the same hand can come up in several
    // graves.
    tile.animations = hands;
    // The position in this list is the grave's number in the saved record, so a change of build
    // order would move the opened graves of a resumed bonus.
    game.graves.push_back(&tile);
    built.graves.push_back(&tile);
  }
}

KoZLBGStartAlert& BuildStartAlert(Node& parent, KoZLBonusGame& game, KoReels* reels, platform::Button*& startButton) {
  auto root = std::make_unique<Node>("GraveStartAlert");
  const KoAlertParts parts = BuildAlertTree(*root, "art/ui/ribbon_title.svg");
  // Relies on the alert tree having a "Title" child here, and below on the board's first child
  // carrying an Image; neither pointer is checked.
  AddLabel(*parts.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "GRAVE BONUS");
  Node& board = parts.board->GetChild(0);
  board.GetComponent<platform::Image>()->setSprite("art/zombie/bonus/start_board.svg");
  KoZLBGStartAlert& alert = root->AddComponent<KoZLBGStartAlert>();
  alert.title = parts.title;
  alert.board = parts.board;
  alert.canvas = parts.canvas;
  alert.innerCanvas = parts.innerCanvas;
  alert.bonusGame = &game;
  alert.reels = reels;
  alert.gravesLabel = &AddLabel(board, "Graves", {0, -120}, {700, 80}, 54, "");
  alert.gravesLabel->setColor(KoPalette::Gold);
  // Gives the label a valid text until the machine sets the count for the actual win.
  alert.setGraveCount(KoZLBGStartAlert::kMinGraves);

  Node& start = parts.buttons->AddChild("Start");
  start.setSizeDelta({260, 86});
  start.setAnchoredPosition({0, -250});
  start.AddComponent<platform::Image>("art/ui/button_collect.svg");
  platform::Button& button = start.AddComponent<platform::Button>();
  KoStyle::Caption(start.AddChild("Caption"), "START", 36, KoStyle::ButtonCaption).node().StretchToParent();
  // The alert can be captured by reference because the button sits in the same tree and goes with
  // it.
  button.onClick.Subscribe([&alert] { alert.Answer(); });
  alert.startButton = &button;
  startButton = &button;
  // The move hands over ownership of the node, not the node itself, so the references to the alert
  // and the button stay valid.
  parent.AddChild(std::move(root));
  return alert;
}

KoZLBGWinAlert& BuildWinAlert(Node& parent, KoBankCoinPanel* coins, KoZLBonusGame& game, KoReels* reels,
                              KoZLBottomPanel* panel) {
  KoZLBGWinAlert& alert = KoAlertRewardAnim::Build<KoZLBGWinAlert>(parent, coins, "art/ui/ribbon_title.svg");
  alert.node().setName("GraveWinAlert");
  AddLabel(*alert.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "BONUS WIN");
  alert.bonusGame = &game;
  alert.reels = reels;
  alert.bottomPanel = panel;

  Node& boardPicture = alert.board->GetChild(0);
  KoLFBGAlertBoard& board = boardPicture.AddComponent<KoLFBGAlertBoard>();
  Node& freeSpins = boardPicture.AddChild("FreeSpins");
  freeSpins.setSizeDelta({500, 70});
  freeSpins.setAnchoredPosition({-80, -60});
  AddLabel(freeSpins, "Caption", {-60, 0}, {300, 50}, 36, "FREE SPINS");
  board.freeSpinsLabel = &AddLabel(freeSpins, "Value", {140, 0}, {120, 60}, 50, "0");
  board.freeSpinsNode = &freeSpins;
  Node& multiplier = boardPicture.AddChild("Multiplier");
  multiplier.setSizeDelta({160, 70});
  multiplier.setAnchoredPosition({220, -60});
  board.multiplierLabel = &AddLabel(multiplier, "Value", {0, 0}, {160, 60}, 50, "X0");
  board.multiplierNode = &multiplier;
  freeSpins.SetActive(false);
  multiplier.SetActive(false);
  alert.boardScript = &board;
  return alert;
}

}  // namespace

platform::Template GraveHandTemplate(const std::vector<KoZLBGRewardTypes>& prizes, int index) {
  // Prizes are copied into the lambda: the template may run long after the caller's list is gone,
  // as with the temporary one-prize list made for a resumed bonus.
  return platform::Template("ZombieHand_" + std::to_string(index), [prizes](Node& n) {
    n.setSizeDelta(kHandSize);
    n.setAnchoredPosition({0, kHandRise});
    // Added before the hand component, whose Awake keeps a pointer to this image to play the
    // frames on.
    n.AddComponent<platform::Image>("art/zombie/bonus/hand_0.svg").setRaycastTarget(false);
    KoZLBGZombieHand& hand = n.AddComponent<KoZLBGZombieHand>();
    hand.animationData = HandFrames();
    for (const KoZLBGRewardTypes prize : prizes) hand.rewards.push_back(PrizeTemplate(prize));
  });
}

// The returned pointers own nothing: the nodes belong to `parent`, and the pointers are good for
// as long as those nodes live.
KoZLGraveBonus BuildGraveBonus(Node& parent, const KoZLGraveLayout& layout, KoBankCoinPanel* coins, KoReels* reels,
                               KoZLBottomPanel* panel) {
  KoZLGraveBonus built;
  auto layerOwned = std::make_unique<Node>("GraveBonus");
  Node& layer = *layerOwned;
  layer.StretchToParent();
  // KoZLBonusGame looks this group up in Awake and uses it to lock the field and to shut out the
  // machine behind.
  layer.AddComponent<platform::CanvasGroup>();

  // Both parts wait above the screen, their bottom edges on its top edge, and slide down.
  Node& field = layer.AddChild("Field");
  field.setAnchors({0.5f, 1}, {0.5f, 1});
  field.setPivot({0.5f, 0});
  field.setSizeDelta({1280, kFieldHeight});
  Node& hud = layer.AddChild("Hud");
  hud.setAnchors({0.5f, 1}, {0.5f, 1});
  hud.setPivot({0.5f, 0});
  hud.setSizeDelta({1280, kHudHeight});
  hud.AddComponent<platform::Image>("art/zombie/bonus/hud.svg").setRaycastTarget(false);

  KoZLBonusGame& game = layer.AddComponent<KoZLBonusGame>();
  game.reels = reels;
  // A list of one prize leaves the hand's random draw no choice, so a reopened grave shows the
  // prize it had.
  game.handFor = [](KoZLBGRewardTypes prize, int index) { return GraveHandTemplate({prize}, index); };
  game.game = &field;
  game.hud = &hud;
  BuildField(field, layout, game, built);
  game.selectCount = &AddLabel(hud, "GravesLeft", {0, 0}, {600, 60}, 40, KoZLBonusGame::kGravesLeft + std::string("0"));
  game.selectCount->setColor(KoPalette::Gold);
  // Attached once the graves are listed: OnEnable subscribes to the graves present at that moment,
  // and one added afterwards would not be heard until the bonus is disabled and enabled again.
  parent.AddChild(std::move(layerOwned));

  built.bonusGame = &game;
  built.winAlert = &BuildWinAlert(parent, coins, game, reels, panel);
  built.collectButton = built.winAlert->collectButton;
  // The game and its win pop-up point at each other, so this link has to wait until the pop-up
  // exists.
  game.alert = built.winAlert;
  built.startAlert = &BuildStartAlert(parent, game, reels, built.startButton);
  return built;
}

}  // namespace reelhall
