/*
 * Shows as many boxes as there are strikes and pops the newest to double size and back, ending any
 * pop still running when the count is set again.
 */
#include "panels/KoStrikeBox.h"

namespace reelhall {

void KoStrikeBox::setStrikedBoxes(int value) {
  _strikedBoxes = value;
  if (_popping) {
    platform::Tweens(*_popping).Cancel(_pop);
    _popping->setLocalScale({1, 1});
    _popping = nullptr;
  }
  for (int i = 0; i < Count(); ++i)
    if (platform::Node* box = strikeBoxes[static_cast<size_t>(i)]) box->SetActive(i < value);
  // With three boxes, a value of 3 pops box 2; 0 pops none, and 4 shows all three without a pop.
  if (value < 1 || value > Count()) return;
  platform::Node* newest = strikeBoxes[static_cast<size_t>(value - 1)];
  if (!newest) return;
  _popping = newest;
  // The way back stores its id in _pop too, so a cancel reaches whichever half is running.
  _pop = platform::Tweens(*newest).Scale({2, 2}, kPopSeconds).OnComplete([this, newest] {
    _pop = platform::Tweens(*newest).Scale({1, 1}, kPopSeconds).OnComplete([this] { _popping = nullptr; }).id();
  }).id();
}

void KoStrikeBox::OnDestroy() {
  // Both callbacks write to this object, so the pop must not outlive it.
  if (_popping) platform::Tweens(*_popping).Cancel(_pop);
  _popping = nullptr;
}

}  // namespace reelhall
