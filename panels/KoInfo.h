#pragma once

#include <functional>
#include <memory>

#include "panels/KoFrontLayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace reelhall {

// The information pop-up of a machine: the pay table, and a help page with the pay lines and
// the feature rules that a button turns to and back. It opens on the pay table. While it is
// open the machine stands still: game time is scaled to 0 and the reel-spin loop is paused; its
// own animations run on unscaled time.
class KoInfo : public platform::Component, public KoFrontLayer {
 public:
  using Action = std::function<void()>;
  enum class Page { PayTable, Help };

  static constexpr float kBackgroundSeconds = 0.4f;
  static constexpr float kBoardFadeSeconds = 0.3f;
  static constexpr float kTopPanelAlpha = 0.75f;

  float duration = 0.3f;            // seconds of the board's scale animation
  platform::Node* board = nullptr;  // the pages; carries a canvas group
  platform::Node* payTablePage = nullptr;
  platform::Node* helpPage = nullptr;
  platform::Text* pageButtonCaption = nullptr;  // names the page the button turns to

  bool active() const { return _active; }
  void setActive(bool value);

  void Appear(float alpha);
  void Disappear(Action callback);
  // The close button: closes, and only at the end of the fade gives the machine its time back.
  void OnClose();

  bool inFront() const override { return _active; }
  void Dismiss() override { OnClose(); }

  Page page() const { return _page; }
  void ShowPage(Page page);
  // The page button: turns to the other page.
  void OnSwitchPage();

  // A default pop-up under `parent`: dimming background, the board with the pay table and the
  // help page, a close button and the page button.
  template <class T = KoInfo>
  static T& Build(platform::Node& parent);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ScaleBoard(platform::Vec2 from, platform::Vec2 to, platform::Ease ease);
  // `done` runs once the background has faded (at once when there is none).
  void FadeBackground(float target, Action done);
  void FadeBoard(float target);
  void CancelTweens();

  platform::Image* _background = nullptr;
  platform::CanvasGroup* _canvas = nullptr;
  platform::TweenId _scaleId, _alphaId, _alphaBoardId;
  bool _active = false;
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
