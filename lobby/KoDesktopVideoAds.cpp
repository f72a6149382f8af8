/*
 * Simulates a rewarded video with a timer and tells its listeners how it went. Initialize starts a
 * load timer whose end sets _ready; Show spends that and starts the countdown; Update runs it
 * down. Either Update at zero or the close button goes through End, which reports the result and
 * starts the next load, so a video is loading, ready or playing, one at a time. The component sits
 * on the root and only its Overlay child is switched off, so hiding the video leaves the node that
 * owns the timers active.
 */
#include "lobby/KoDesktopVideoAds.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "panels/KoStyle.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/base/Log.h"

namespace reelhall {

void KoDesktopVideoAds::Awake() {
  if (platform::Node* overlay = node().Find("Overlay")) _canvas = overlay->GetComponent<platform::CanvasGroup>();
  ShowOverlay(false);
}

template <class F>
void KoDesktopVideoAds::Tell(F&& call) {
  // A listener may leave (or a new one come) while it is told.
  const std::vector<platform::IRewardedAdListener*> listeners = _listeners;
  // The loop runs over the copy but looks each listener up in the live list first: one that an
  // earlier listener removed is skipped, and one added meanwhile waits for the next event.
  for (platform::IRewardedAdListener* listener : listeners)
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) call(*listener);
}

void KoDesktopVideoAds::AddListener(platform::IRewardedAdListener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void KoDesktopVideoAds::RemoveListener(platform::IRewardedAdListener& listener) {
  std::erase(_listeners, &listener);
}

void KoDesktopVideoAds::Initialize(const std::string& gameId, bool, bool) {
  // A second call would start another load timer beside the first.
  if (_initialized) return;
  _initialized = true;
  platform::Log::Info("Desktop videos for '" + gameId + "'");
  LoadNext();
}

void KoDesktopVideoAds::LoadNext() {
  platform::Sequences(node()).DelayedCall(kLoadSeconds, [this] {
    _ready = true;
    Tell([](platform::IRewardedAdListener& l) { l.OnAdReady(kPlacement); });
  });
}

void KoDesktopVideoAds::Show(const std::string& placementId) {
  if (!IsReady(placementId) || _playing) {
    // The failure goes out through a zero-delay call instead of straight from Show. placementId is
    // captured by value because the caller's string may be gone by then.
    platform::Sequences(node()).DelayedCall(0, [this, placementId] {
      Tell([&](platform::IRewardedAdListener& l) {
        l.OnAdError("No video is ready for '" + placementId + "'");
        l.OnAdFinished(placementId, platform::ShowResult::Failed);
      });
    });
    return;
  }
  // The ready video is used up here, so IsReady stays false until the load that End starts has
  // finished.
  _ready = false;
  _playing = true;
  _remaining = kVideoSeconds;
  ShowOverlay(true);
  Tell([](platform::IRewardedAdListener& l) { l.OnAdStarted(kPlacement); });
}

void KoDesktopVideoAds::Update() {
  if (!_playing || !engine()) return;
  // The clamp at 0 keeps played between 0 and 1 even when a long frame overshoots the end.
  _remaining = std::max(0.0f, _remaining - float(engine()->time().unscaledDeltaTime()));
  const float played = 1 - _remaining / kVideoSeconds;
  if (progress) progress->setFillAmount(played);
  // Rounded up, so 2.3 seconds left reads 3, and the text goes blank at the end instead of showing
  // 0.
  if (countdown) countdown->setText(_remaining > 0 ? "Reward in " + std::to_string(int(std::ceil(_remaining))) : "");
  // The video: the coin hops and turns with the time played.
  if (picture) {
    // t runs from 0 to 11 over the video, and the absolute sine turns each half wave into a hop.
    // Halfway, with played at 0.5, the coin is at x 0 and has turned 540 degrees.
    const float t = (kVideoSeconds - _remaining) * 2.2f;
    picture->setAnchoredPosition({-220 + 440 * played, 30 + 60 * std::fabs(std::sin(t))});
    picture->setLocalRotation(-360 * played * 3);
  }
  if (_remaining <= 0) End(platform::ShowResult::Finished);
}

void KoDesktopVideoAds::OnClose() {
  if (!_playing) return;
  End(_remaining > 0 ? platform::ShowResult::Skipped : platform::ShowResult::Finished);
}

void KoDesktopVideoAds::End(platform::ShowResult result) {
  // Cleared before the listeners are told, so a listener that calls OnClose does not cause a
  // second report. _ready is still false at this point, so a Show from inside OnAdFinished ends in
  // Failed.
  _playing = false;
  ShowOverlay(false);
  Tell([result](platform::IRewardedAdListener& l) { l.OnAdFinished(kPlacement, result); });
  LoadNext();
}

void KoDesktopVideoAds::ShowOverlay(bool shown) {
  if (platform::Node* overlay = node().Find("Overlay")) overlay->SetActive(shown);
  if (!_canvas) return;
  _canvas->setBlocksRaycasts(shown);
  _canvas->setInteractable(shown);
}

KoDesktopVideoAds& KoDesktopVideoAds::Build(platform::Node& parent) {
  auto root = std::make_unique<platform::Node>("VideoAds");
  root->StretchToParent();
  platform::Node& overlay = root->AddChild("Overlay");
  overlay.StretchToParent();
  overlay.AddComponent<platform::Image>().setColor({0, 0, 0, 0.85f});
  overlay.AddComponent<platform::CanvasGroup>();

  const auto picture = [](platform::Node& under, const char* name, const char* sprite, platform::Vec2 size,
                          platform::Vec2 at) -> platform::Node& {
    platform::Node& n = under.AddChild(name);
    n.setSizeDelta(size);
    n.setAnchoredPosition(at);
    n.AddComponent<platform::Image>(sprite);
    return n;
  };
  platform::Node& screen = picture(overlay, "Video", "art/ads/video_scene.svg", {800, 450}, {0, 10});
  // The overlay and its canvas group are added before this component because Awake looks them up.
  KoDesktopVideoAds& ads = root->AddComponent<KoDesktopVideoAds>();
  ads.picture = &picture(screen, "Coin", "art/ui/coin.svg", {110, 110}, {-220, 30});
  platform::Node& slogan = screen.AddChild("Slogan");
  slogan.setSizeDelta({700, 60});
  slogan.setAnchoredPosition({0, 170});
  KoStyle::Caption(slogan, "The harvest pays in gold!", 40, KoStyle::Headline);
  picture(overlay, "Frame", "art/ads/video_frame.svg", {840, 490}, {0, 10});

  platform::Node& back = picture(overlay, "ProgressBack", "art/ads/progress_back.svg", {760, 18}, {0, -200});
  platform::Node& fill = picture(back, "ProgressFill", "art/ads/progress_fill.svg", {760, 18}, {0, 0});
  ads.progress = fill.GetComponent<platform::Image>();
  ads.progress->setFillMethod(platform::FillMethod::Horizontal);
  ads.progress->setFillAmount(0);

  platform::Node& badge = picture(overlay, "Badge", "art/ads/countdown_badge.svg", {230, 56}, {-290, 280});
  platform::Node& label = badge.AddChild("Countdown");
  label.StretchToParent();
  ads.countdown = &KoStyle::Caption(label, "", 26);
  platform::Node& close = picture(overlay, "Close", "art/ui/button_close.svg", {76, 76}, {400, 275});
  close.AddComponent<platform::Button>().onClick.Subscribe([a = &ads] { a->OnClose(); });

  parent.AddChild(std::move(root));
  return ads;
}

}  // namespace reelhall
