/*
 * Plays one round from dealing to result. Deal creates the cards off to the right and slides them
 * in, and input opens when the last one lands. CardSelected accepts a single pick, announces the
 * outcome at once through CardSelectedEvent, then lets ResultAnimation raise the winner and send
 * ResultEvent. The owner listens to both events and calls Clean when it is done with the deal.
 */
#include "panels/gamble/KoZLGambleContent.h"

#include "maths/bonus/KoGambleRules.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "sound/KoSoundManager.h"

namespace reelhall {

namespace {
constexpr std::string_view kCardPlaceSound = "card_place";
}  // namespace

void KoZLGambleContent::Awake() { _canvas = node().GetComponent<platform::CanvasGroup>(); }

void KoZLGambleContent::setEnable(bool value) {
  _enable = value;
  if (_canvas) _canvas->setInteractable(value);
}

void KoZLGambleContent::Deal(const KoDealtCards& cards) {
  setEnable(false);
  // Slot 0 is the dealer's; CardAtIdx turns that card face up, and CardSelected compares against
  // it.
  CardAtIdx(0, kCardCount, cards.dealer);
  for (int i = 1; i < kCardCount; ++i) CardAtIdx(i, kCardCount, cards.player[static_cast<size_t>(i - 1)]);
  MoveCards(kDealDelay, [this] { setEnable(true); });
}

KoCard& KoZLGambleContent::CardAtIdx(int idx, int count, KoCardValue value) {
  platform::Node& n = cardTemplate.Instantiate(node());
  n.setSizeDelta(cardSize);
  n.setAnchoredPosition(PositionForIdx(idx, count, node().sizeDelta().x));
  KoCard& card = *n.GetComponent<KoCard>();
  card.LoadWitValue(value, idx == 0, [this](KoCard& sender) { CardSelected(sender); });
  _cards[static_cast<size_t>(idx)] = &card;
  return card;
}

platform::Vec2 KoZLGambleContent::PositionForIdx(int idx, int count, float offset) const {
  // An odd count centres the middle card: five cards with a step of 174 stand at -348, -174, 0,
  // 174 and 348. An even count shifts by half a step, so four stand at -261, -87, 87 and 261.
  const float c = count % 2 == 0 ? 0.5f : 0.0f;
  const float step = cardSize.x + space;
  return {(c + static_cast<float>(idx - count / 2)) * step + offset, 0};
}

void KoZLGambleContent::MoveCards(float delay, std::function<void()> callback) {
  for (int i = 0; i < kCardCount; ++i) {
    platform::Node& n = _cards[static_cast<size_t>(i)]->node();
    const float start = static_cast<float>(i) * delay;
    platform::Sequences(n).DelayedCall(start, [] {
      if (KoSoundManager* sound = KoSoundManager::instance()) sound->Play(kCardPlaceSound);
    });
    platform::Tween move = platform::Tweens(n).MoveAnchored(PositionForIdx(i, kCardCount, 0), kSlideSeconds);
    move.SetDelay(start).SetEase(platform::Ease::InOutCubic);
    // The last card starts at 4 * 0.14 = 0.56 seconds and lands at 1.56. The slides take equal
    // time, so the others have landed before the callback opens input.
    if (i == kCardCount - 1) move.OnComplete(std::move(callback));
  }
}

void KoZLGambleContent::CardSelected(KoCard& sender) {
  // The dealer's card and a turned card are face up; after a pick the deal takes no more.
  if (sender.flip() || !_enable) return;
  sender.SetFlip(true, true);
  // Input closes before the event goes out, so a further click cannot count as a second pick.
  setEnable(false);
  KoCard& dealer = *_cards[0];
  const bool win = KoGambleRules::IsWin(dealer.cardValue(), sender.cardValue());
  CardSelectedEvent.Invoke(win, dealer, sender);
  // Comes last, because without an engine it raises ResultEvent immediately, and the listener must
  // have handled the pick by then.
  ResultAnimation(dealer, sender, win);
}

void KoZLGambleContent::ResultAnimation(KoCard& dealer, KoCard& picked, bool win) {
  platform::Node* winner = win ? &picked.node() : &dealer.node();
  platform::Engine* live = engine();
  if (!live) {
    ResultEvent.Invoke(win, *this);
    return;
  }
  // The second wait runs from the start of the rise, so its 1.2 seconds include the 0.3 of the
  // movement.
  live->sequences()
      .Start(&node())
      .Wait(kResultDelay)
      .Then([winner] {
        const platform::Vec2 at = winner->anchoredPosition();
        platform::Tweens(*winner)
            .MoveAnchored({at.x, kRiseHeight}, kRiseSeconds)
            .SetEase(platform::Ease::InOutSine);
      })
      .Wait(kResultSeconds)
      .Then([this, win] { ResultEvent.Invoke(win, *this); });
}

void KoZLGambleContent::Clean() {
  setEnable(false);
  // The next deal may appear while this one fades, so the old cards must not catch its clicks.
  if (_canvas) _canvas->setBlocksRaycasts(false);
  platform::Node* self = &node();
  // The node is destroyed at the end of the fade, so pointers to this deal or its cards must be
  // dropped before then.
  platform::Tweens(node()).Alpha(0, kFadeSeconds).OnComplete([self] { self->Destroy(); });
}

}  // namespace reelhall
