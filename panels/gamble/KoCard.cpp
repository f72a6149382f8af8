/*
 * Holds a card's value and side, and swaps its picture between face and back. LoadWitValue
 * prepares a new card and connects the deal's callback; a click then goes out through
 * selectedEvent, and the listener decides whether to call SetFlip. The card does not turn itself
 * over.
 */
#include "panels/gamble/KoCard.h"

#include "platform/Tween.h"

namespace reelhall {

void KoCard::Awake() {
  _image = node().GetComponent<platform::Image>();
  _botton = node().GetComponent<platform::Button>();
  // The picture found here is kept as the back, so the node has to start with its back showing.
  _backSprite = _image ? _image->sprite() : std::string(KoCardList2D::kBackSprite);
  if (_botton) _botton->onClick.Subscribe([this] { OnClick(); }, this);
}

void KoCard::OnDestroy() {
  platform::Tweens(node()).CancelAll();
}

void KoCard::LoadWitValue(KoCardValue value, bool flipped, std::function<void(KoCard&)> selectCallback) {
  // The value comes first, because Flip looks up the face through it.
  setCardValue(value);
  SetFlip(flipped, false);
  // A card made face down shows its back from the start.
  Flip();
  if (selectCallback) selectedEvent.Subscribe(std::move(selectCallback));
}

void KoCard::setCardValue(KoCardValue value) { _cardValue = value; }

void KoCard::SetFlip(bool value, bool animate) {
  if (_flip == value) return;
  // The side changes before the animation runs, so flip() already reports the new side during the
  // turn.
  _flip = value;
  platform::Tweens(node()).CancelAll();
  if (!animate) {
    node().setLocalScale({1, 1});
    Flip();
    return;
  }
  platform::Node* card = &node();
  platform::Tweens(node()).Value(1.0f, 0.0f, kHalfTurnSeconds, [card](float w) { card->setLocalScale({w, 1}); })
      .OnComplete([this, card] {
        // The picture changes at zero width, where the swap cannot be seen.
        Flip();
        platform::Tweens(*card).Value(0.0f, 1.0f, kHalfTurnSeconds, [card](float w) { card->setLocalScale({w, 1}); });
      });
}

void KoCard::Flip() {
  if (_image) _image->setSprite(_flip ? data().sprite : _backSprite);
}

void KoCard::OnClick() { selectedEvent.Invoke(*this); }

void KoCard::UnsubscribeEvent() { selectedEvent.Clear(); }

}  // namespace reelhall
