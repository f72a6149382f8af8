/*
 * Swaps the image's sprite with the reels' free-game state, listening only while enabled.
 */
#include "themes/classic_seven/KoCSFreeGameInterface.h"

#include "machine/KoReels.h"

namespace reelhall {

void KoCSFreeGameInterface::Awake() {
  _image = node().GetComponent<platform::Image>();
  if (_image) _gamePlaySprite = _image->sprite();
}

void KoCSFreeGameInterface::OnEnable() {
  if (!reels) return;
  _reelsNode = reels->node().ref();
  _listening = reels->FreeGameValueChangedEvent.Subscribe([this](bool value) { FreeGameValueChanged(value); });
  // Catches up with any switch that happened while this was not subscribed.
  FreeGameValueChanged(reels->freeGame());
}

void KoCSFreeGameInterface::OnDisable() {
  // A raw pointer cannot tell that reels is gone, so _reelsNode is asked first.
  if (_listening && _reelsNode.alive()) reels->FreeGameValueChangedEvent.Unsubscribe(_listening);
  _listening = {};
}

void KoCSFreeGameInterface::FreeGameValueChanged(bool value) {
  if (_image) _image->setSprite(value ? freeGameSprite : _gamePlaySprite);
}

}  // namespace reelhall
