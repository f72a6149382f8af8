#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Text.h"

namespace reelhall {

// A one-line name field: typed letters, digits, "-", "_" and "." are added (at most kMaxLength),
// Backspace takes the last one off. It listens only while active.
class KoNameField : public platform::Component {
 public:
  static constexpr size_t kMaxLength = 24;

  platform::Text* label = nullptr;

  const std::string& value() const { return _value; }
  void setValue(const std::string& value);
  // The characters of `raw` a name may hold, cut to kMaxLength.
  static std::string Plain(const std::string& raw);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  std::string _value;
};

}  // namespace reelhall
