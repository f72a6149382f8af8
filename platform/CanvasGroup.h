#pragma once

#include "platform/Component.h"

namespace reelhall::platform {

// Controls a whole subtree: its alpha multiplies into everything drawn below it (and into nested
// groups), a group that is not interactable disables every widget below it, and a group that
// blocks raycasts catches the pointer over its rectangle so nothing behind it is reached. A group
// that does not block raycasts lets the pointer pass through its whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha() const { return _alpha; }
  void setAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  bool interactable() const { return _interactable; }
  void setInteractable(bool value) { _interactable = value; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void setBlocksRaycasts(bool value) { _blocksRaycasts = value; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace reelhall::platform
