/*
 * Builds a panel that fills its parent, with a heading above the middle and a detail line below
 * it. One helper places both lines, and the caller then styles the label it returns.
 */
#include "scenes/MessageScreen.h"

#include <string>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace reelhall {
namespace {

constexpr uint32_t kBoardColor = 0x4A2E1A;  // the art's outline brown
constexpr uint32_t kHeadingColor = 0xFFC83D;
constexpr uint32_t kDetailColor = 0xFFF4D6;

platform::Text& AddLine(platform::Node& parent, const char* name, std::string_view text, float y, float fontSize) {
  platform::Node& node = parent.AddChild(name);
  node.setAnchors({0, 0.5f}, {1, 0.5f});
  node.setAnchoredPosition({0, y});
  node.setSizeDelta({-80, fontSize * 1.6f});
  auto& label = node.AddComponent<platform::Text>(std::string(text));
  // Content texts may hold angle brackets; they are shown as they are.
  label.setRichText(false);
  label.setFontSize(fontSize);
  return label;
}

}  // namespace

void BuildMessageScreen(platform::Node& root, std::string_view heading, std::string_view detail) {
  platform::Node& screen = root.AddChild("MessageScreen");
  screen.StretchToParent();
  screen.AddComponent<platform::Image>().setColor(platform::Color::FromHex(kBoardColor));

  platform::Text& title = AddLine(screen, "Heading", heading, 40, 44);
  title.setBold(true);
  title.setColor(platform::Color::FromHex(kHeadingColor));
  AddLine(screen, "Detail", detail, -30, 24).setColor(platform::Color::FromHex(kDetailColor));
}

}  // namespace reelhall
