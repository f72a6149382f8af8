#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "panels/KoFrontLayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

class KoGlowAnimation;

// The native share sheet (a screenshot with a title and a text); the social issue plugs the
// real one in.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void ShareScreenshot(const std::string& title, const std::string& text) = 0;
};

// The full-screen pop-up every announcement uses: it dims the screen, then slides the title up
// into place and, optionally, the board down into place, runs fireworks and sweeps a shine
// across the title while shown.
//
// Its references are read when it is created (Awake), so build the pop-up's tree detached and
// attach it whole (as Build does).
//
// Answer is the pop-up's own button (collect, start); Esc and every other way the player closes
// the pop-up go through it, so no way of closing skips what the button pays or starts.
class KoAlert : public platform::Component, public KoFrontLayer {
 public:
  using Action = std::function<void()>;

  platform::Template fireworks;                // optional effect while shown
  platform::Node* title = nullptr;             // holder of the title; child "Title" is the picture
  platform::Node* board = nullptr;             // holder of the board; its first child is the picture
  platform::CanvasGroup* canvas = nullptr;       // the whole pop-up
  platform::CanvasGroup* innerCanvas = nullptr;  // the pop-up's buttons
  IShareSheet* share = nullptr;
  std::string appearSound = "Win_0";  // played as the pop-up opens; empty plays none

  static constexpr float kFadeInSeconds = 0.4f;
  static constexpr float kBackgroundAlpha = 0.8f;
  // The dimmer fades in alone for this long before the title and board slide in.
  static constexpr float kOpeningSeconds = 0.5f;
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kFadeOutSeconds = 0.4f;

  bool active() const { return _active; }
  void setActive(bool value);
  void CanvasStatus(bool value);

  virtual void Appear(bool showBoard, Action callback);
  virtual void ScaleActionCompleted(bool showBoard);
  virtual void Disappear(Action callback);
  virtual void Init();
  // What the pop-up's button does; here it only closes.
  virtual void Answer();
  virtual void OnShare();

  bool inFront() const override { return _active; }
  // Answers, once the pop-up's buttons are live (as the mouse must wait for them).
  void Dismiss() override;

  void HideBoards();
  platform::TweenId MoveAction(platform::Node& obj, platform::Vec2 position, Action callback);
  void AddPaticle();
  void DestroyPaticle();

  platform::Node* titlePicture() const { return _title; }
  platform::Node* boardPicture() const { return _board; }

 protected:
  // The set-up when the pop-up is created.
  void Awake() override;
  virtual void SetUp();
  void OnDestroy() override;

  platform::Node* _title = nullptr;
  platform::Node* _board = nullptr;
  platform::Image* _image = nullptr;  // the dimming background on the pop-up's own node
  platform::NodeRef _particle;
  KoGlowAnimation* _glowScript = nullptr;
  platform::Vec2 _titleShowPosition, _boardShowPosition;
  bool _active = false;
  // The closing fade: a new Appear cancels it, so the pop-up does not vanish under the player.
  platform::TweenId _fadeId;
  bool _closing = false;
};

// The parts of a pop-up's default tree, for subclasses that add their own pieces.
struct KoAlertParts {
  platform::Node* root = nullptr;
  platform::Node* title = nullptr;
  platform::Node* board = nullptr;
  platform::Node* buttons = nullptr;  // holder of the collect and close buttons
  platform::CanvasGroup* canvas = nullptr;
  platform::CanvasGroup* innerCanvas = nullptr;
};

// Builds the default pop-up tree (1280x720, dimming background, title, board, button holder)
// into a detached node; the caller adds its component and attaches the node.
KoAlertParts BuildAlertTree(platform::Node& root, const std::string& titleSprite);

// A machine's own pictures for its pop-ups' board and title ribbon; an empty one keeps the
// picture the pop-up was built with.
struct KoAlertArt {
  std::string board;
  std::string title;
};

// Puts `art` on a pop-up of the default tree: `board` and `title` are its holders (either may
// be null).
void DressAlert(platform::Node* board, platform::Node* title, const KoAlertArt& art);

}  // namespace reelhall
