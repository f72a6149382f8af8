#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Slider.h"

namespace reelhall {

// Links sliders: moving one moves every other slider after the first the opposite way by as
// much, once. Values set here do not come back into the group (a re-entry would move the others
// again).
class KoSliderGroup : public platform::Component {
 public:
  std::vector<platform::Slider*> sliders;
  float startValue = 0;

  void onValueChanged(const platform::Slider& moved);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<platform::NodeRef> _subscribed;  // the sliders' nodes, to skip those gone first
  bool _adjusting = false;
};

}  // namespace reelhall
