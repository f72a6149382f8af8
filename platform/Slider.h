#pragma once

#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Selectable.h"

namespace reelhall::platform {

// A horizontal slider: pressing or dragging across its rectangle sets the value from the
// pointer's x. The optional fill node is stretched from the left edge to the value, the
// optional handle node placed at it.
class Slider : public Selectable {
 public:
  Event<float> onValueChanged;

  float value() const { return _value; }
  void setValue(float value);
  float minValue() const { return _min; }
  float maxValue() const { return _max; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return _wholeNumbers; }
  void setWholeNumbers(bool value) { _wholeNumbers = value; setValue(_value); }
  // Where the value lies between min and max, 0..1.
  float normalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }
  void setFillRect(Node* fill) { _fill = fill ? fill->ref() : NodeRef{}; Layout(); }
  void setHandleRect(Node* handle) { _handle = handle ? handle->ref() : NodeRef{}; Layout(); }

 protected:
  void OnPointerDown(Vec2 position) override { SetFromPointer(position); }
  void OnPointerDrag(Vec2 position) override { SetFromPointer(position); }

 private:
  void SetFromPointer(Vec2 position);
  void Layout();

  float _min = 0, _max = 1, _value = 0;
  bool _wholeNumbers = false;
  NodeRef _fill, _handle;
};

}  // namespace reelhall::platform
