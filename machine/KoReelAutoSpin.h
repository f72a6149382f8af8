#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Image.h"

namespace reelhall {

class KoReels;

// Press-and-hold on the spin button: a hold of `holdDuration` starts auto-spin (as soon as the
// machine is ready, if it is still busy), a press while auto-spin runs stops it.
class KoReelAutoSpin : public platform::Component {
 public:
  std::string normalSprite;  // the other look of the spin button
  platform::Image* spinPicture = nullptr;  // the spin button's picture, wired by the screen builder
  float holdDuration = 1.1f;

  void OnSpinDown();
  void OnSpinUp();
  // Swaps the spin button's picture with `normalSprite`; twice restores the first look.
  void SwapSpinSprite();
  bool timing() const { return _start; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  double Now() const;

  double _startTime = 0;
  bool _start = false;
  KoReels* _reels = nullptr;
};

}  // namespace reelhall
