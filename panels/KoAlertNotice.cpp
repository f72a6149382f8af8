#include "panels/KoAlertNotice.h"

#include <memory>

#include "platform/Image.h"

namespace reelhall {

void KoAlertNotice::Show(const std::string& heading, const std::string& message) {
  if (headingLabel) headingLabel->setText(heading);
  if (messageLabel) messageLabel->setText(message);
  if (engine()) {
    Appear(true, nullptr);
  } else {
    _opensOnStart = true;
  }
}

void KoAlertNotice::Start() {
  if (!_opensOnStart) return;
  _opensOnStart = false;
  Appear(true, nullptr);
}

KoAlertNotice& KoAlertNotice::Build(platform::Node& parent) {
  auto root = std::make_unique<platform::Node>("NoticeAlert");
  const KoAlertParts parts = BuildAlertTree(*root, "art/ui/ribbon_title.svg");
  // A few lines need less than a reward's board; the ribbon rests on its top edge.
  parts.board->setSizeDelta({720, 320});
  parts.board->setAnchoredPosition({0, -30});
  parts.title->setAnchoredPosition({0, 150});

  KoAlertNotice& notice = root->AddComponent<KoAlertNotice>();
  notice.appearSound.clear();  // a plain notice, no fanfare
  notice.title = parts.title;
  notice.board = parts.board;
  notice.canvas = parts.canvas;
  notice.innerCanvas = parts.innerCanvas;

  // On the title picture, so it slides in with it.
  platform::Node& heading = parts.title->GetChild(0).AddChild("Heading");
  heading.setSizeDelta({440, 60});
  auto& headingText = heading.AddComponent<platform::Text>();
  headingText.setFontSize(40);
  headingText.setBold(true);
  headingText.setBestFit(true);
  headingText.setColor(platform::Color::FromHex(0xFFF4D6));
  headingText.setOutline(platform::Color::FromHex(0x4A2E1A), 3);
  notice.headingLabel = &headingText;

  // The message rides on the board picture, so it slides in with it.
  platform::Node& message = parts.board->GetChild(0).AddChild("Message");
  message.setSizeDelta({660, 180});
  message.setAnchoredPosition({0, 10});
  auto& messageText = message.AddComponent<platform::Text>();
  // A file path may hold angle brackets; the words are shown as they are.
  messageText.setRichText(false);
  messageText.setFontSize(26);
  messageText.setWordWrap(true);
  // A long word (a path) shrinks the lines rather than running off the board.
  messageText.setBestFit(true);
  messageText.setMinFontSize(14);
  messageText.setColor(platform::Color::FromHex(0x4A2E1A));
  notice.messageLabel = &messageText;

  platform::Node& ok = parts.buttons->AddChild("Ok");
  ok.setSizeDelta({220, 80});
  ok.setAnchoredPosition({0, -170});
  ok.AddComponent<platform::Image>("art/ui/button_collect.svg");
  notice.okButton = &ok.AddComponent<platform::Button>();
  notice.okButton->onClick.Subscribe([&notice] { notice.Answer(); });
  platform::Node& caption = ok.AddChild("Caption");
  caption.StretchToParent();
  auto& captionText = caption.AddComponent<platform::Text>("OK");
  captionText.setFontSize(34);
  captionText.setBold(true);
  captionText.setColor(platform::Color::FromHex(0xFFF4D6));
  captionText.setOutline(platform::Color::FromHex(0x3F8A2A), 2);

  parent.AddChild(std::move(root));
  return notice;
}

}  // namespace reelhall
