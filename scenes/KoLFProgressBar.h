#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

// The loading screen's bar: the fill slides in from the left as the value grows, with the
// percentage and a caption beside it.
class KoLFProgressBar : public platform::Component {
 public:
  platform::Node* bar = nullptr;            // the fill, inside a clipping parent of its size
  platform::Text* percentText = nullptr;
  platform::Text* intoText = nullptr;

  float value() const { return _value; }
  void setValue(float v) { SetValue(v); }
  std::string text() const { return intoText ? intoText->text() : std::string(); }
  void setText(const std::string& caption);

  // Clamps `v` to 0..1: an empty bar sits one full width to the left, the label reads "37.5%".
  void SetValue(float v);

  // The bar of `width` x `height` with its labels, under `parent`.
  static KoLFProgressBar& Build(platform::Node& parent, float width, float height, std::string caption);

 private:
  float _value = 0;
};

}  // namespace reelhall
