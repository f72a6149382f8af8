/*
 * Runs a pop-up from opening to closing, and builds and re-skins its default node tree. SetUp
 * finds the pictures and records their resting places, which every later hide and slide is
 * measured from. Appear hides the pictures, turns the canvases on and, after a delay, starts the
 * slides; Disappear fades the whole group and switches it off only when the fade ends. The active
 * flag, the closing flag and the fade's id are shared between the two, so that a pop-up can be
 * reopened in the middle of closing.
 */
#include "panels/KoAlert.h"

#include "panels/KoGlowAnimation.h"
#include "platform/Sequence.h"
#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"

namespace reelhall {

void KoAlert::Awake() { SetUp(); }

// The resting positions must be read before Init, which moves the pictures away from them.
// CanvasStatus is called directly because setActive(false) would return at once: the pop-up
// already counts as inactive.
void KoAlert::SetUp() {
  _image = node().GetComponent<platform::Image>();
  _title = title ? title->Find("Title") : nullptr;
  _glowScript = _title ? _title->GetComponent<KoGlowAnimation>() : nullptr;
  _board = board && board->childCount() > 0 ? &board->GetChild(0) : nullptr;
  if (_title) _titleShowPosition = _title->localPosition();
  if (_board) _boardShowPosition = _board->localPosition();
  Init();
  CanvasStatus(false);
}

void KoAlert::OnDestroy() { DestroyPaticle(); }

void KoAlert::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  CanvasStatus(value);
}

void KoAlert::CanvasStatus(bool value) {
  if (canvas) {
    canvas->setBlocksRaycasts(value);
    canvas->setInteractable(value);
    canvas->setAlpha(value ? 1 : 0);
  }
  // Dismiss reads this group's interactable flag to tell whether the buttons are live.
  if (innerCanvas) {
    innerCanvas->setBlocksRaycasts(value);
    innerCanvas->setInteractable(value);
  }
  if (_glowScript) _glowScript->setEnable(value);
}

void KoAlert::Init() { HideBoards(); }

// Offsets start from the saved positions, not the current ones, so repeated calls don't add up.
// With the default tree the title picture waits 130 below its place and the board picture 560
// above.
void KoAlert::HideBoards() {
  if (_title && title) _title->setLocalPosition({_titleShowPosition.x, _titleShowPosition.y - title->size().y});
  if (_board && board) _board->setLocalPosition({_boardShowPosition.x, _boardShowPosition.y + board->size().y});
}

void KoAlert::Appear(bool showBoard, Action callback) {
  if (KoSoundManager* sounds = KoSoundManager::instance(); sounds && !appearSound.empty()) sounds->Play(appearSound);
  platform::Tweens(node()).Cancel(_fadeId);
  _fadeId = {};
  _closing = false;
  HideBoards();
  if (!_active) {
    setActive(true);
  } else if (canvas) {
    // Still active, so setActive would do nothing; a fade cut short may have left the group half
    // transparent.
    canvas->setAlpha(1);
  }
  AddPaticle();
  if (_image) {
    _image->setAlpha(0);
    platform::Image* image = _image;
    platform::Tweens(node()).Value(0.0f, kBackgroundAlpha, kFadeInSeconds, [image](float a) { image->setAlpha(a); });
  }
  // The callback runs as the slides start, not when they end: 0.5 s after Appear, while the
  // pictures settle at about 1.5 s.
  platform::Sequences(node()).DelayedCall(kOpeningSeconds, [this, showBoard, callback = std::move(callback)] {
    ScaleActionCompleted(showBoard);
    if (callback) callback();
  });
}

void KoAlert::ScaleActionCompleted(bool showBoard) {
  if (_title) MoveAction(*_title, _titleShowPosition, nullptr);
  if (showBoard && _board) MoveAction(*_board, _boardShowPosition, nullptr);
}

platform::TweenId KoAlert::MoveAction(platform::Node& obj, platform::Vec2 position, Action callback) {
  auto tween = platform::Tweens(obj).Move(position, kSlideSeconds).SetEase(platform::Ease::OutCubic);
  if (callback) tween.OnComplete(std::move(callback));
  return tween;
}

void KoAlert::Disappear(Action callback) {
  DestroyPaticle();
  _closing = true;
  // The state is reset before the callback runs, so a callback that calls Appear again is not
  // undone by this close. Without a canvas all of this happens before Disappear returns.
  const auto finish = [this, callback = std::move(callback)] {
    _fadeId = {};
    _closing = false;
    if (_active) setActive(false);
    if (callback) callback();
  };
  if (!canvas) {
    finish();
    return;
  }
  platform::CanvasGroup* group = canvas;
  // Fades from the current alpha, so closing a half-faded group causes no jump.
  _fadeId = platform::Tweens(node())
                .Value(group->alpha(), 0.0f, kFadeOutSeconds, [group](float a) { group->setAlpha(a); })
                .OnComplete(finish);
}

void KoAlert::Answer() { Disappear(nullptr); }

void KoAlert::Dismiss() {
  if (innerCanvas && !innerCanvas->interactable()) return;
  Answer();
}

void KoAlert::OnShare() {
  if (!share) {
    platform::Log::Info("Sharing is not available on this screen");
    return;
  }
  share->ShareScreenshot("Share", "I've just win HUGE amount of coins in this game, Come play with me");
}

void KoAlert::AddPaticle() {
  // Appear can run again while the pop-up is shown; the effect already running is kept.
  if (!fireworks || _particle) return;
  _particle = fireworks.Instantiate(node()).ref();
}

void KoAlert::DestroyPaticle() {
  if (platform::Node* particle = _particle.get()) particle->Destroy();
  _particle = {};
}

// SetUp relies on this shape: the title picture is found by the name "Title", the board picture as
// the board's first child.
KoAlertParts BuildAlertTree(platform::Node& root, const std::string& titleSprite) {
  KoAlertParts parts;
  parts.root = &root;
  root.StretchToParent();
  // The screen behind a pop-up dims, so the pop-up reads as the one thing to answer.
  auto& dim = root.AddComponent<platform::Image>();
  dim.setColor(platform::Color{0, 0, 0, 0.45f});
  parts.canvas = &root.AddComponent<platform::CanvasGroup>();

  platform::Node& board = root.AddChild("Board");
  board.setSizeDelta({800, 560});
  board.setAnchoredPosition({0, -40});
  platform::Node& boardPicture = board.AddChild("BoardPicture");
  boardPicture.StretchToParent();
  boardPicture.AddComponent<platform::Image>("art/ui/popup_board.svg");
  parts.board = &board;

  platform::Node& title = root.AddChild("TitleHolder");
  title.setSizeDelta({620, 130});
  title.setAnchoredPosition({0, 170});
  platform::Node& titlePicture = title.AddChild("Title");
  titlePicture.StretchToParent();
  titlePicture.AddComponent<platform::Image>(titleSprite);
  parts.title = &title;

  platform::Node& buttons = root.AddChild("Buttons");
  buttons.StretchToParent();
  parts.innerCanvas = &buttons.AddComponent<platform::CanvasGroup>();
  parts.buttons = &buttons;
  return parts;
}

void DressAlert(platform::Node* board, platform::Node* title, const KoAlertArt& art) {
  if (!art.board.empty() && board && board->childCount() > 0)
    if (auto* picture = board->GetChild(0).GetComponent<platform::Image>()) picture->setSprite(art.board);
  // The condition groups as (sprite given and holder present) ? Find : nullptr, so a null holder
  // is never searched.
  if (platform::Node* picture = !art.title.empty() && title ? title->Find("Title") : nullptr)
    if (auto* image = picture->GetComponent<platform::Image>()) image->setSprite(art.title);
}

}  // namespace reelhall
