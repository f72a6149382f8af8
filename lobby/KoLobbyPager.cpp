/*
 * Places the row by whole pages, either with a slide (ShowPage) or at once (ShowTile).
 */
#include "lobby/KoLobbyPager.h"

#include "platform/Ease.h"

namespace reelhall {

int KoLobbyPager::pageCount() const {
  const int tiles = content ? static_cast<int>(content->children().size()) : 0;
  // Rounds up: 9 tiles at 4 a page give (9 + 3) / 4 = 3 pages. An empty row still counts as one.
  return tiles == 0 ? 1 : (tiles + tilesPerPage - 1) / tilesPerPage;
}

platform::Vec2 KoLobbyPager::PagePosition(int page) const { return {-node().sizeDelta().x * page, 0}; }

bool KoLobbyPager::ShowPage(int page) {
  if (!content || page < 0 || page >= pageCount() || page == _page) return false;
  _page = page;
  // Drops a slide still under way, so that two tweens never move the row at once.
  platform::Tweens(*content).Cancel(_slide);
  _slide = platform::Tweens(*content).MoveAnchored(PagePosition(page), kSlideSeconds).SetEase(platform::Ease::OutCubic);
  return true;
}

void KoLobbyPager::ShowTile(int index) {
  if (!content || index < 0) return;
  _page = index / tilesPerPage;
  platform::Tweens(*content).Cancel(_slide);
  content->setAnchoredPosition(PagePosition(_page));
}

}  // namespace reelhall
