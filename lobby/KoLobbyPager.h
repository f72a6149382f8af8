#pragma once

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// Slides the lobby's row of tiles a view's width at a time (the arrows beside the list).
class KoLobbyPager : public platform::Component {
 public:
  static constexpr float kSlideSeconds = 0.35f;

  platform::Node* content = nullptr;  // the row, inside this component's clipping view
  int tilesPerPage = 4;

  int pageCount() const;
  int page() const { return _page; }
  // False when there is no such page.
  bool ShowPage(int page);
  // Turns to the page holding the child `index` of the row, at once.
  void ShowTile(int index);

 private:
  platform::Vec2 PagePosition(int page) const;

  int _page = 0;
  platform::TweenId _slide;
};

}  // namespace reelhall
