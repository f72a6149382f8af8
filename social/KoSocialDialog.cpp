/*
 * Builds and runs a modal board whose buttons are made anew for each showing. Build lays out the
 * parts once and leaves them hidden; Show fills in the texts and choices and opens the board. A
 * button press and Dismiss both end in Choose, which closes the dialog before it runs the chosen
 * action, so that action may open the same dialog again.
 */
#include "social/KoSocialDialog.h"

#include "panels/KoStyle.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"

namespace reelhall {
namespace {

constexpr float kButtonWidth = 200;
constexpr float kButtonGap = 24;
// The last of several choices cancels: red; the others, and a single one, confirm: green.
bool IsCancel(size_t index, size_t count) { return count > 1 && index + 1 == count; }

}  // namespace

void KoSocialDialog::Show(const std::string& title, const std::string& text, std::vector<Choice> choices) {
  _choices = std::move(choices);
  if (titleLabel) titleLabel->setText(title);
  if (textLabel) textLabel->setText(text);
  if (buttonRow) {
    for (platform::Button* old : _buttons) {
      // Switched off as well as destroyed, so an old button is out of the row whenever its node is
      // finally removed.
      old->node().SetActive(false);
      old->node().Destroy();
    }
    _buttons.clear();
    // The row is centred on 0. Two buttons take 2 * 200 + 24 = 424, which puts their centres at
    // -212 + 100 = -112 and at 112.
    const float width = float(_choices.size()) * kButtonWidth + float(_choices.size() - 1) * kButtonGap;
    for (size_t i = 0; i < _choices.size(); ++i) {
      platform::Node& button = buttonRow->AddChild("Choice" + std::to_string(i));
      button.setSizeDelta({kButtonWidth, 72});
      button.setAnchoredPosition({-width / 2 + kButtonWidth / 2 + float(i) * (kButtonWidth + kButtonGap), 0});
      const bool cancel = IsCancel(i, _choices.size());
      button.AddComponent<platform::Image>(cancel ? "art/settings/button_red.svg" : "art/ui/button_collect.svg");
      platform::Button& pressed = button.AddComponent<platform::Button>();
      // The handler keeps the index, not the choice; Choose looks it up in the current list and
      // checks its range.
      pressed.onClick.Subscribe([this, i] { Choose(i); }, this);
      _buttons.push_back(&pressed);
      platform::Node& caption = button.AddChild("Caption");
      caption.StretchToParent();
      KoStyle::Caption(caption, _choices[i].caption, 28, cancel ? KoTextStyle{} : KoStyle::ButtonCaption);
    }
  }
  node().SetActive(true);
  _open = true;
}

void KoSocialDialog::Close() {
  _open = false;
  node().SetActive(false);
}

void KoSocialDialog::Dismiss() {
  // The last choice is the one drawn as cancel when there are several, and the only one otherwise.
  if (_open && !_choices.empty()) Choose(_choices.size() - 1);
}

void KoSocialDialog::Choose(size_t index) {
  // Once closed, further presses are ignored, so one showing runs at most one action.
  if (!_open || index >= _choices.size()) return;
  // Moved out first because the action may call Show, which replaces _choices; run in place, the
  // function would be destroyed while still running.
  std::function<void()> chosen = std::move(_choices[index].chosen);
  Close();
  if (chosen) chosen();
}

// The root fills the parent with black at 60 percent and carries the dialog component, so
// switching the root on or off shows or hides everything at once.
KoSocialDialog& KoSocialDialog::Build(platform::Node& parent, const std::string& name) {
  platform::Node& root = parent.AddChild(name);
  root.StretchToParent();
  root.AddComponent<platform::Image>().setColor(platform::Color{0, 0, 0, 0.6f});
  root.AddComponent<platform::CanvasGroup>();
  KoSocialDialog& dialog = root.AddComponent<KoSocialDialog>();

  platform::Node& board = root.AddChild("Board");
  board.setSizeDelta({640, 420});
  board.AddComponent<platform::Image>("art/social/dialog_frame.svg");

  platform::Node& title = board.AddChild("Title");
  title.setSizeDelta({560, 56});
  title.setAnchoredPosition({0, 140});
  dialog.titleLabel = &KoStyle::Caption(title, "", 40, KoStyle::Headline);

  platform::Node& text = board.AddChild("Text");
  text.setSizeDelta({540, 104});
  text.setAnchoredPosition({0, 52});
  dialog.textLabel = &KoStyle::Caption(text, "", 24, {.color = KoPalette::Walnut, .outlineWidth = 0});
  dialog.textLabel->setWordWrap(true);
  // A long folder name shrinks the lettering rather than run off the board.
  dialog.textLabel->setBestFit(true);
  dialog.textLabel->setMinFontSize(12);

  dialog.content = &board.AddChild("Content");
  dialog.content->setSizeDelta({540, 80});
  // Rows are placed from the board's centre. Text spans 104 to 0, content -12 to -92 and the
  // buttons -104 to -176, so a taller row needs its neighbours moved.
  dialog.content->setAnchoredPosition({0, -52});

  dialog.buttonRow = &board.AddChild("Buttons");
  dialog.buttonRow->setSizeDelta({560, 72});
  dialog.buttonRow->setAnchoredPosition({0, -140});
  // Hidden only after all parts are in place; Show switches it on.
  root.SetActive(false);
  return dialog;
}

}  // namespace reelhall
