/*
 * Assembles the gamble's node tree and connects it to the machine. FinishGamble fills a detached
 * root with the dimmer, table, labels and collect button, hands the pieces to the KoZLGamble, then
 * attaches it closed and builds the pop-up that pays. The cards are not made here: the gamble gets
 * a template and creates a deal from it for each round. KeepStakeInFeatureFile is a separate step
 * that routes payments and stake changes through the reels.
 */
#include "panels/gamble/KoGambleScreen.h"

#include <functional>
#include <string>

#include "machine/KoReels.h"
#include "panels/KoStyle.h"
#include "panels/gamble/KoCard.h"
#include "panels/gamble/KoZLGambleContent.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace reelhall {

namespace {

using platform::Node;
using platform::Vec2;

constexpr const char* kTableSprite = "art/cards/table.svg";
const Vec2 kTableSize{1100, 620};
const Vec2 kCardSize{150, 210};
constexpr float kCardSpace = 24;
// The deal's area: five cards and their gaps, with room for the winner to rise.
const Vec2 kDealSize{5 * 150 + 4 * kCardSpace, 260};
const Vec2 kDealCentre{0, 10};

Node& AddNode(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  return n;
}

platform::Text& AddLabel(Node& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                         float fontSize, KoTextStyle style = {}) {
  return KoStyle::Caption(AddNode(parent, name, position, size), text, fontSize, style);
}

platform::Template CardTemplate() {
  // KoCard::Awake looks for the image and the button on its own node, so both belong to the
  // template beside it.
  return platform::Template("Card", [](Node& n) {
    n.AddComponent<platform::Image>(KoCardList2D::kBackSprite);
    n.AddComponent<platform::Button>();
    n.AddComponent<KoCard>();
  });
}

platform::Template DealTemplate() {
  // The card template is captured by value, so the deal template does not depend on a local of
  // this function.
  return platform::Template("Deal", [card = CardTemplate()](Node& n) {
    // The width, 5 * 150 + 4 * 24 = 846, is also how far to the right of their places the cards
    // start, since CardAtIdx uses it as the offset.
    n.setSizeDelta(kDealSize);
    n.AddComponent<platform::CanvasGroup>();
    KoZLGambleContent& deal = n.AddComponent<KoZLGambleContent>();
    deal.cardTemplate = card;
    deal.cardSize = kCardSize;
    deal.space = kCardSpace;
  });
}

}  // namespace

namespace detail {

KoGambleParts FinishGamble(Node& parent, std::unique_ptr<Node> root, KoZLGamble& gamble, KoBankCoinPanel* coins,
                           KoBottomPanel* bottomPanel) {
  KoGambleParts parts;
  root->StretchToParent();
  root->AddComponent<platform::CanvasGroup>();

  // The dimmer takes every click meant for the machine behind.
  Node& dim = root->AddChild("Background");
  dim.StretchToParent();
  platform::Image& background = dim.AddComponent<platform::Image>();
  // Starts fully clear; BackgroundAlpha fades it in when the gamble opens and out when it closes.
  background.setColor(platform::Color{0, 0, 0, 0});

  Node& screen = AddNode(*root, "Screen", {0, 0}, kTableSize);
  // The table is only a picture and takes no clicks itself.
  screen.AddComponent<platform::Image>(kTableSprite).setRaycastTarget(false);
  // Zero is the scale that Open grows the screen from and Disappear shrinks it back to.
  screen.setLocalScale({0, 0});
  AddLabel(screen, "Title", "DOUBLE OR NOTHING", {0, 250}, {800, 70}, 54, KoStyle::Headline)
      .setGradient(KoPalette::PaleGold, KoPalette::DeepGold);
  AddLabel(screen, "Hint", "PICK A CARD HIGHER THAN THE DEALER'S", {0, 190}, {900, 36}, 26);
  // The x is -2 * (150 + 24) = -348, where PositionForIdx puts card 0 of five, so the caption
  // stands under the dealer's card.
  AddLabel(screen, "DealerCaption", "DEALER", {-2 * (kCardSize.x + kCardSpace), -140}, {200, 30}, 22,
           {.color = KoPalette::PaleGold});
  Node& cards = AddNode(screen, "Cards", kDealCentre, kDealSize);

  AddLabel(screen, "StakeCaption", "STAKE", {-300, -205}, {300, 30}, 24, {.color = KoPalette::PaleGold});
  platform::Text& stake = AddLabel(screen, "Stake", "0", {-300, -245}, {360, 50}, 44, KoStyle::Headline);
  stake.setGradient(KoPalette::PaleGold, KoPalette::DeepGold);

  Node& collect = AddNode(screen, "Collect", {300, -230}, {260, 86});
  collect.AddComponent<platform::Image>("art/ui/button_collect.svg");
  platform::Button& collectButton = collect.AddComponent<platform::Button>();
  Node& caption = collect.AddChild("Caption");
  caption.StretchToParent();
  KoStyle::Caption(caption, "COLLECT", 34, KoStyle::ButtonCaption);

  // Filled in while the root is still detached, because KoZLGamble::Awake subscribes to the
  // collect button only if this pointer is already set.
  gamble.cardParent = &cards;
  gamble.contentTemplate = DealTemplate();
  gamble.screen = &screen;
  gamble.background = &background;
  gamble.betText = &stake;
  gamble.collectButton = &collectButton;
  gamble.bottomPanel = bottomPanel;
  // Switched off before it joins the parent, so the gamble stays hidden until Open activates it.
  root->SetActive(false);
  parent.AddChild(std::move(root));

  KoZLGambleAlert& alert = KoAlertRewardAnim::Build<KoZLGambleAlert>(parent, coins, "art/ui/ribbon_title.svg");
  alert.hudPanel = bottomPanel;
  // The caption is added only when the pop-up has a title with a "Title" child.
  if (platform::Node* title = alert.title ? alert.title->Find("Title") : nullptr)
    AddLabel(*title, "Caption", "GAMBLE WIN", {0, 6}, {560, 80}, 54);
  gamble.alert = &alert;

  parts.gamble = &gamble;
  parts.alert = &alert;
  parts.collectButton = &collectButton;
  return parts;
}

}  // namespace detail

void KeepStakeInFeatureFile(KoZLGamble& gamble, KoReels& reels, bool takenFromTheBalance) {
  // The guards and the subscription keep this pointer, so the reels must outlive their use by the
  // gamble.
  KoReels* machine = &reels;
  gamble.paymentGuard = [machine](const std::function<void()>& credit) { machine->PayFeature(credit); };
  // When the stake was not taken from the balance, stakeGuard stays empty and Appear runs the take
  // directly.
  if (takenFromTheBalance)
    gamble.stakeGuard = [machine](const std::function<void()>& take) { machine->StakeFeature(take); };
  gamble.StakeChangedEvent.Subscribe([machine] { machine->SaveFeature(); }, machine);
}

}  // namespace reelhall
