/*
 * Makes a toggle work as a grave that pays once per opening. Switching it on locks it, raises a
 * hand from a random template under the grave's node and reports the prize that hand drew. Reopen
 * raises its hand by the same helper but sets the toggle without notifying, so nothing is reported
 * or paid again. Disappear makes the grave ready for the next bonus.
 */
#include "themes/zombie/KoZLBGGrave.h"

#include "platform/base/Random.h"
#include "themes/zombie/KoZLBGZombieHand.h"

namespace reelhall {

void KoZLBGGrave::Awake() {
  _toggle = node().GetComponent<platform::Toggle>();
  if (_toggle) _toggle->onValueChanged.Subscribe([this](bool value) { OnValueChanged(value); }, this);
}

bool KoZLBGGrave::interactable() const { return _toggle && _toggle->interactable(); }

void KoZLBGGrave::setInteractable(bool value) {
  if (_toggle) _toggle->setInteractable(value);
}

bool KoZLBGGrave::enable() const { return _toggle && _toggle->isOn(); }

KoZLBGZombieHand* KoZLBGGrave::hand() const {
  platform::Node* n = _curr.get();
  return n ? n->GetComponent<KoZLBGZombieHand>() : nullptr;
}

void KoZLBGGrave::OnValueChanged(bool value) {
  // Locked first, so that a second tap cannot switch the grave off and on again for another prize.
  setInteractable(false);
  // Closing the grave (Disappear) turns the toggle off: that is no tap and yields nothing.
  if (!value) return;
  KoZLBGZombieHand* made = CreateZombieHand();
  if (made) ValueChangedEvent.Invoke(made->reward());
}

KoZLBGZombieHand* KoZLBGGrave::CreateZombieHand() {
  if (animations.empty()) return nullptr;
  const auto pick = static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(animations.size())));
  return RaiseHand(animations[pick]);
}

void KoZLBGGrave::Reopen(const platform::Template& hand) {
  if (_toggle) _toggle->SetIsOnWithoutNotify(true);
  setInteractable(false);
  if (hand) RaiseHand(hand);
}

KoZLBGZombieHand* KoZLBGGrave::RaiseHand(const platform::Template& hand) {
  platform::Node& made = hand.Instantiate(node());
  auto* zombie = made.GetComponent<KoZLBGZombieHand>();
  if (!zombie) return nullptr;
  _curr = made.ref();
  // The prize has to be in the hand before it appears, because setAppear fades in whatever prize
  // the hand holds at that moment.
  zombie->CreateReward();
  zombie->setAppear(true);
  return zombie;
}

void KoZLBGGrave::Disappear() {
  if (_toggle) _toggle->SetIsOnWithoutNotify(false);
  setInteractable(true);
  if (KoZLBGZombieHand* up = hand(); up && up->appear()) up->setAppear(false);
  // Let go at once, so hand() is null while the old hand still sinks; that hand destroys its own
  // node.
  _curr = {};
}

}  // namespace reelhall
