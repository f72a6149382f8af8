/*
 * Keeps a name typed on the keyboard and draws it in the label. Typed text and values set by code
 * both pass through Plain, so the stored name holds only single-byte characters within the length
 * limit.
 */
#include "social/KoNameField.h"

#include "platform/Engine.h"

namespace reelhall {

std::string KoNameField::Plain(const std::string& raw) {
  std::string name;
  for (const char c : raw) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    // Other bytes are dropped, not replaced: "Zoë K" becomes "ZoK".
    if (plain && name.size() < kMaxLength) name += c;
  }
  return name;
}

void KoNameField::setValue(const std::string& value) {
  _value = Plain(value);
  Show();
}

void KoNameField::Show() {
  // The bar is a cursor for display only; value() does not contain it.
  if (label) label->setText(_value + "|");
}

void KoNameField::OnEnable() {
  platform::Engine* running = engine();
  if (!running) return;
  // Subscribed with this as the owner, which is how OnDisable finds both handlers to remove.
  running->input().textEvent.Subscribe([this](const std::string& typed) { setValue(_value + typed); }, this);
  running->input().keyEvent.Subscribe(
      [this](const platform::InputEvent& event) {
        if (event.kind != platform::InputEvent::Kind::KeyDown || event.key != platform::Key::Backspace) return;
        // One byte is one whole character here, since Plain lets only ASCII in.
        if (!_value.empty()) _value.pop_back();
        Show();
      },
      this);
}

void KoNameField::OnDisable() {
  if (!engine()) return;
  engine()->input().textEvent.UnsubscribeOwner(this);
  engine()->input().keyEvent.UnsubscribeOwner(this);
}

}  // namespace reelhall
