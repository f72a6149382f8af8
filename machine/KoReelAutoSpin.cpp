/*
 * Turns presses on the spin button into auto-spin. A press either stops a running auto-spin or
 * notes the time; a release drops the timing, and the frame update compares the clock with that
 * time and switches the reels over.
 */
#include "machine/KoReelAutoSpin.h"

#include "machine/KoReels.h"
#include "platform/Engine.h"
#include "platform/Image.h"

namespace reelhall {

void KoReelAutoSpin::Awake() { _reels = node().GetComponent<KoReels>(); }

double KoReelAutoSpin::Now() const { return engine() ? engine()->time().time() : 0; }

void KoReelAutoSpin::OnSpinDown() {
  if (!_reels) return;
  if (_reels->autoSpin()) {
    _start = false;
    _reels->SetAutoSpin(false);
    // Leaving without starting the timer keeps the press that stops auto-spin from starting it
    // again while held.
    return;
  }
  _start = true;
  _startTime = Now();
}

void KoReelAutoSpin::OnSpinUp() { _start = false; }

void KoReelAutoSpin::Update() {
  if (!_start || !_reels || _reels->autoSpin()) return;
  if (Now() - _startTime < holdDuration) return;
  // A machine still busy keeps the hold timing: auto-spin starts once it is ready.
  if (!_reels->enable()) return;
  _start = false;
  _reels->SetAutoSpin(true);
}

void KoReelAutoSpin::SwapSpinSprite() {
  if (!spinPicture) return;
  platform::Image* picture = spinPicture;
  std::string shown = picture->sprite();
  picture->setSprite(normalSprite);
  normalSprite = std::move(shown);
}

}  // namespace reelhall
