#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// A row of strike boxes: box i shows once `strikedBoxes` passes it, and the newest one pops.
class KoStrikeBox : public platform::Component {
 public:
  static constexpr float kPopSeconds = 0.25f;

  std::vector<platform::Node*> strikeBoxes;  // in order, set in the layout

  int Count() const { return static_cast<int>(strikeBoxes.size()); }
  int strikedBoxes() const { return _strikedBoxes; }
  // Shows boxes 0 .. value - 1; 0 hides them all.
  void setStrikedBoxes(int value);

 protected:
  void OnDestroy() override;

 private:
  int _strikedBoxes = 0;
  platform::TweenId _pop;
  platform::Node* _popping = nullptr;
};

}  // namespace reelhall
