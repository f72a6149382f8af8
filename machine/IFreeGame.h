#pragma once

namespace reelhall {

// A screen element that changes with the free game; it listens to the controller's
// FreeGameValueChangedEvent.
class IFreeGame {
 public:
  virtual ~IFreeGame() = default;
  virtual void FreeGameValueChanged(bool value) = 0;
};

}  // namespace reelhall
