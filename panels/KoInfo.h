#pragma once

#include <memory>

#include "panels/KoPausingPopup.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

// The information pop-up of a machine: the pay table, and a help page with the pay lines and
// the feature rules that a button turns to and back. It opens on the pay table. While it is
// open the machine stands still (KoPausingPopup).
class KoInfo : public KoPausingPopup {
 public:
  enum class Page { PayTable, Help };

  static constexpr float kTopPanelAlpha = 0.75f;

  platform::Node* payTablePage = nullptr;
  platform::Node* helpPage = nullptr;
  platform::Text* pageButtonCaption = nullptr;  // names the page the button turns to

  void Appear(float alpha);

  Page page() const { return _page; }
  void ShowPage(Page page);
  // The page button: turns to the other page.
  void OnSwitchPage();

  // A default pop-up under `parent`: dimming background, the board with the pay table and the
  // help page, a close button and the page button.
  template <class T = KoInfo>
  static T& Build(platform::Node& parent);

 private:
  Page _page = Page::PayTable;
};

// The second information pop-up: the same, always dimming to 0.75, for a scene's own open and
// close buttons.
class KoLFInfo : public KoInfo {
 public:
  void Appear() { KoInfo::Appear(kTopPanelAlpha); }
};

// Builds the default tree into `root` (detached): the board with its two pages, the close
// button and the page button; returns the close button's node.
platform::Node& BuildInfoTree(platform::Node& root, KoInfo& info);

template <class T>
T& KoInfo::Build(platform::Node& parent) {
  auto root = std::make_unique<platform::Node>("Info");
  T& info = root->AddComponent<T>();
  BuildInfoTree(*root, info);
  parent.AddChild(std::move(root));
  return info;
}

}  // namespace reelhall
