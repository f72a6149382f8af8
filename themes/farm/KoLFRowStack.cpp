/*
 * Hangs rows one under another from the node's top edge and fits its height to the active ones.
 */
#include "themes/farm/KoLFRowStack.h"

namespace reelhall {

void KoLFRowStack::AddRow(platform::Node& row) {
  row.setAnchors({0.5f, 1}, {0.5f, 1});
  row.setPivot({0.5f, 1});
  _rows.push_back(&row);
  Arrange();
}

void KoLFRowStack::Arrange() {
  float top = padding;
  bool first = true;
  for (platform::Node* row : _rows) {
    if (!row->activeSelf()) continue;
    // Two rows of 56 with padding 34 and spacing 8 start at -34 and -98; the height becomes 188.
    if (!first) top += spacing;
    first = false;
    row->setAnchoredPosition({row->anchoredPosition().x, -top});
    top += row->size().y;
  }
  node().setSize({node().size().x, top + padding});
}

}  // namespace reelhall
