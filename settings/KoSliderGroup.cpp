/*
 * Keeps a set of sliders balanced by passing each move on to the others with the opposite sign.
 */
#include "settings/KoSliderGroup.h"

namespace reelhall {

void KoSliderGroup::Start() {
  for (platform::Slider* slider : sliders) {
    slider->onValueChanged.Subscribe([this, slider](float) { onValueChanged(*slider); }, this);
    _subscribed.push_back(slider->node().ref());
  }
}

void KoSliderGroup::OnDestroy() {
  // Entries pair up by index with the sliders, so the list must keep its order after Start.
  for (size_t i = 0; i < _subscribed.size(); ++i) {
    if (_subscribed[i].get()) sliders[i]->onValueChanged.UnsubscribeOwner(this);
  }
}

void KoSliderGroup::onValueChanged(const platform::Slider& moved) {
  if (_adjusting) return;
  _adjusting = true;
  const float d = moved.normalizedValue() - startValue;
  for (size_t i = 1; i < sliders.size(); ++i) {
    platform::Slider& s = *sliders[i];
    if (&s == &moved) continue;
    // With startValue 0.5, a move to 0.7 gives d = 0.2; a slider at 0.6 goes to 0.4, which is
    // value 4 on a range of 0 to 10.
    const float normalized = s.normalizedValue() - d;
    s.setValue(s.minValue() + normalized * (s.maxValue() - s.minValue()));
  }
  startValue = moved.normalizedValue();
  _adjusting = false;
}

}  // namespace reelhall
