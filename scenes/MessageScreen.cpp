/*
 * Builds a full-size plate in one flat colour with two caption lines on it, a heading above the
 * middle and a smaller detail line below, without loading a picture.
 */
#include "scenes/MessageScreen.h"

#include <string>

#include "panels/KoStyle.h"
#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace reelhall {
namespace {

platform::Text& AddLine(platform::Node& parent, const char* name, std::string_view text, float y, float fontSize,
                        const KoTextStyle& style) {
  platform::Node& node = parent.AddChild(name);
  node.setAnchors({0, 0.5f}, {1, 0.5f});
  node.setAnchoredPosition({0, y});
  node.setSizeDelta({-80, fontSize * 1.6f});
  platform::Text& label = KoStyle::Caption(node, std::string(text), fontSize, style);
  // Content texts may hold angle brackets; they are shown as they are.
  label.setRichText(false);
  return label;
}

}  // namespace

void BuildMessageScreen(platform::Node& root, std::string_view heading, std::string_view detail) {
  platform::Node& screen = root.AddChild("MessageScreen");
  screen.StretchToParent();
  screen.AddComponent<platform::Image>().setColor(KoPalette::Bark);

  AddLine(screen, "Heading", heading, 40, 44, {.color = KoPalette::Gold, .outlineWidth = 0});
  AddLine(screen, "Detail", detail, -30, 24, {.outlineWidth = 0, .bold = false});
}

}  // namespace reelhall
