#include "panels/KoInfo.h"

#include <tuple>

#include "panels/KoStyle.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "sound/KoSoundManager.h"

namespace reelhall {

void KoInfo::Awake() {
  _background = node().GetComponent<platform::Image>();
  _canvas = node().GetComponent<platform::CanvasGroup>();
  if (_canvas) {
    _canvas->setBlocksRaycasts(false);
    _canvas->setInteractable(false);
  }
  if (_background) _background->setAlpha(0);
  if (board) {
    board->setLocalScale({0, 0});
    if (auto* group = board->GetComponent<platform::CanvasGroup>()) group->setAlpha(0);
  }
}

void KoInfo::OnDestroy() {
  // Never leave the game frozen behind a pop-up that is gone.
  if (_active) setActive(false);
}

void KoInfo::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  if (_canvas) {
    _canvas->setBlocksRaycasts(value);
    _canvas->setInteractable(value);
  }
  if (engine()) engine()->time().setTimeScale(value ? 0.0f : 1.0f);
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->PauseAll(value);
}

void KoInfo::CancelTweens() {
  platform::NodeTweens tweens = platform::Tweens(node());
  for (platform::TweenId id : {_scaleId, _alphaId, _alphaBoardId}) tweens.Cancel(id);
}

void KoInfo::Appear(float alpha) {
  if (!_active) setActive(true);
  ShowPage(Page::PayTable);
  CancelTweens();
  FadeBackground(alpha, nullptr);
  FadeBoard(1);
  ScaleBoard({0, 0}, {1, 1}, platform::Ease::OutBack);
}

void KoInfo::Disappear(Action callback) {
  CancelTweens();
  ScaleBoard({1, 1}, {0, 0}, platform::Ease::InBack);
  FadeBoard(0);
  FadeBackground(0, std::move(callback));
}

void KoInfo::OnClose() {
  Disappear([this] {
    if (_active) setActive(false);
  });
}

void KoInfo::ShowPage(Page page) {
  _page = page;
  if (payTablePage) payTablePage->SetActive(page == Page::PayTable);
  if (helpPage) helpPage->SetActive(page == Page::Help);
  if (pageButtonCaption) pageButtonCaption->setText(page == Page::PayTable ? "HELP" : "PAY TABLE");
}

void KoInfo::OnSwitchPage() { ShowPage(_page == Page::PayTable ? Page::Help : Page::PayTable); }

void KoInfo::ScaleBoard(platform::Vec2 from, platform::Vec2 to, platform::Ease ease) {
  if (!board) return;
  board->setLocalScale(from);
  _scaleId = platform::Tweens(*board).Scale(to, duration).SetEase(ease).SetUnscaledTime();
}

void KoInfo::FadeBackground(float target, Action done) {
  if (!_background) {
    if (done) done();
    return;
  }
  const float start = target > 0.5f ? 0.0f : _background->alpha();
  _background->setAlpha(start);
  platform::Image* image = _background;
  _alphaId = platform::Tweens(node())
                 .Value(start, target, kBackgroundSeconds, [image](float a) { image->setAlpha(a); })
                 .SetUnscaledTime()
                 .OnComplete(std::move(done));
}

void KoInfo::FadeBoard(float target) {
  auto* group = board ? board->GetComponent<platform::CanvasGroup>() : nullptr;
  if (!group) return;
  group->setAlpha(target > 0.5f ? 0.0f : 1.0f);
  _alphaBoardId = platform::Tweens(*board).Alpha(target, kBoardFadeSeconds).SetUnscaledTime();
}

platform::Node& BuildInfoTree(platform::Node& root, KoInfo& info) {
  root.StretchToParent();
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
  info.ShowPage(KoInfo::Page::PayTable);
  return close;
}

}  // namespace reelhall
