/*
 * Keeps the information pop-up's two pages, its page button and the stored page in step, and
 * builds the default tree. Opening and the page button both go through ShowPage, which changes the
 * page and refreshes all that depends on it. BuildInfoTree fills in the node and caption pointers
 * ShowPage works on, and wires both buttons to the pop-up.
 */
#include "panels/KoInfo.h"

#include <tuple>

#include "panels/KoStyle.h"
#include "platform/Button.h"

namespace reelhall {

// The page is reset before the base opens, so a pop-up closed on the help page comes back on the
// pay table.
void KoInfo::Appear(float alpha) {
  ShowPage(Page::PayTable);
  KoPausingPopup::Appear(alpha);
}

void KoInfo::ShowPage(Page page) {
  _page = page;
  if (payTablePage) payTablePage->SetActive(page == Page::PayTable);
  if (helpPage) helpPage->SetActive(page == Page::Help);
  if (pageButtonCaption) pageButtonCaption->setText(page == Page::PayTable ? "HELP" : "PAY TABLE");
}

void KoInfo::OnSwitchPage() { ShowPage(_page == Page::PayTable ? Page::Help : Page::PayTable); }

platform::Node& BuildInfoTree(platform::Node& root, KoInfo& info) {
  root.StretchToParent();
  // KoPausingPopup::Awake looks for this image and the canvas group on the pop-up's own node, so
  // both belong here and not on the board.
  root.AddComponent<platform::Image>().setColor(platform::Color{0, 0, 0, 0});
  root.AddComponent<platform::CanvasGroup>();

  platform::Node& board = root.AddChild("Board");
  board.setSizeDelta({1100, 620});
  board.AddComponent<platform::CanvasGroup>();
  info.board = &board;
  // Each page brings its own board picture: the pay table's has the cards' slots drawn in.
  for (auto [page, name, sprite] : {std::tuple{&info.payTablePage, "PayTable", "art/ui/paytable_board.svg"},
                                    std::tuple{&info.helpPage, "Help", "art/ui/help_board.svg"}}) {
    platform::Node& n = board.AddChild(name);
    n.setSizeDelta(board.sizeDelta());
    n.AddComponent<platform::Image>(sprite);
    *page = &n;
  }

  KoInfo* owner = &info;
  platform::Node& close = board.AddChild("Close");
  close.setAnchors({1, 1}, {1, 1});
  close.setSizeDelta({80, 80});
  close.setAnchoredPosition({-20, -20});
  close.AddComponent<platform::Image>("art/ui/button_close.svg");
  close.AddComponent<platform::Button>().onClick.Subscribe([owner] { owner->OnClose(); });

  // A tab on the board's bottom edge.
  platform::Node& pages = board.AddChild("Pages");
  pages.setSizeDelta({230, 66});
  pages.setAnchoredPosition({0, -300});
  pages.AddComponent<platform::Image>("art/ui/button_collect.svg");
  pages.AddComponent<platform::Button>().onClick.Subscribe([owner] { owner->OnSwitchPage(); });
  platform::Node& caption = pages.AddChild("Caption");
  caption.StretchToParent();
  info.pageButtonCaption = &KoStyle::Caption(caption, "", 28, KoStyle::ButtonCaption);
  // Has to follow the assignments above: ShowPage skips null pointers, so an earlier call would
  // leave both pages showing and the caption empty.
  info.ShowPage(KoInfo::Page::PayTable);
  return close;
}

}  // namespace reelhall
