#pragma once

#include <functional>
#include <string>
#include <vector>

#include "panels/KoFrontLayer.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

// The desktop's stand-in for the social network's own screens and the share sheet: a board over
// a dimmed screen with a title, a text, an optional content row and one to three buttons. Esc
// answers as its last button (cancel, or the only one) does.
class KoSocialDialog : public platform::Component, public KoFrontLayer {
 public:
  struct Choice {
    std::string caption;
    std::function<void()> chosen;
  };

  platform::Text* titleLabel = nullptr;
  platform::Text* textLabel = nullptr;
  platform::Node* content = nullptr;  // between the text and the buttons; empty unless filled
  platform::Node* buttonRow = nullptr;

  // Shows the dialog with these buttons, left to right; a choice closes it, then runs.
  void Show(const std::string& title, const std::string& text, std::vector<Choice> choices);
  void Close();
  bool open() const { return _open; }
  // The buttons of the choices shown, left to right.
  const std::vector<platform::Button*>& buttons() const { return _buttons; }

  bool inFront() const override { return _open; }
  void Dismiss() override;

  // A closed dialog under `parent`, covering the screen.
  static KoSocialDialog& Build(platform::Node& parent, const std::string& name);

 private:
  void Choose(size_t index);

  std::vector<Choice> _choices;
  std::vector<platform::Button*> _buttons;
  bool _open = false;
};

}  // namespace reelhall
