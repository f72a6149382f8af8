#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// A row of strike boxes: the first `strikedBoxes` show a strike, the newest pops as it fills.
class KoStrikeBox : public platform::Component {
 public:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kPopScale = 2.0f;

  std::vector<platform::Node*> strikeBoxes;  // set in the layout

  // The number of boxes.
  int Count() const { return static_cast<int>(strikeBoxes.size()); }
  int strikedBoxes() const { return _strikedBoxes; }
  void setStrikedBoxes(int value);

 private:
  int _strikedBoxes = 0;
  platform::TweenId _pop;
};

}  // namespace reelhall
