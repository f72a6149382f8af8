#pragma once

#include <string>
#include <vector>

#include "panels/KoFrontLayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RewardedAds.h"
#include "platform/Text.h"

namespace reelhall {

// The rewarded-video service of the desktop build: an overlay that plays a short animated "video"
// of the game with a countdown and a close button. Watched to the end it reports finished; closed
// early (the button or Esc) it reports skipped; asked for a placement it has no video for it
// reports failed. A new video is ready a moment after the last one closed. The overlay runs on
// unscaled time.
class KoDesktopVideoAds : public platform::Component, public platform::IRewardedAdService, public KoFrontLayer {
 public:
  static constexpr const char* kPlacement = "rewardedVideo";
  static constexpr float kLoadSeconds = 1.0f;
  static constexpr float kVideoSeconds = 5.0f;

  platform::Text* countdown = nullptr;
  platform::Image* progress = nullptr;  // filled as the video plays
  platform::Node* picture = nullptr;    // what moves in the video

  void AddListener(platform::IRewardedAdListener& listener) override;
  void RemoveListener(platform::IRewardedAdListener& listener) override;
  void Initialize(const std::string& gameId, bool testMode, bool perPlacementLoad) override;
  bool IsReady(const std::string& placementId) const override { return _ready && placementId == kPlacement; }
  void Show(const std::string& placementId) override;

  // The close button: skipped before the end.
  void OnClose();
  bool playing() const { return _playing; }
  float remaining() const { return _remaining; }

  bool inFront() const override { return _playing; }
  void Dismiss() override { OnClose(); }

  // The overlay under `parent` (the whole screen), hidden until a video plays.
  static KoDesktopVideoAds& Build(platform::Node& parent);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void LoadNext();
  void End(platform::ShowResult result);
  void ShowOverlay(bool shown);
  template <class F>
  void Tell(F&& call);

  std::vector<platform::IRewardedAdListener*> _listeners;
  bool _initialized = false;
  bool _ready = false;
  bool _playing = false;
  float _remaining = 0;
  platform::CanvasGroup* _canvas = nullptr;
};

}  // namespace reelhall
