#pragma once

#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Selectable.h"
#include "platform/Tween.h"

namespace reelhall::platform {

// A horizontal scroll-snap page view: the pages are the children of the `content` node, laid
// side by side one view-width apart; the view shows one page at a time. SetPage slides the
// content (animated or at once); a swipe wider than a fifth of the view turns one page.
class PageView : public Selectable {
 public:
  Event<int> onPageChanged;

  void setContent(Node* content);
  int pageCount() const;
  int currentPage() const { return _currentPage; }
  // False when already on that page (or it does not exist).
  bool SetPage(int page, bool animate = true);
  float duration() const { return _duration; }
  void setDuration(float seconds) { _duration = seconds; }

 protected:
  void Start() override { LayoutPages(); }
  void OnPointerDown(Vec2 position) override { _pressX = position.x; }
  void OnPointerUp(Vec2 position, bool inside) override;

 private:
  void LayoutPages();

  NodeRef _content;
  int _currentPage = 0;
  float _duration = 0.3f;
  float _pressX = 0;
  TweenId _slide;
};

}  // namespace reelhall::platform
