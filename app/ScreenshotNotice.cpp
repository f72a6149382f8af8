/*
 * Builds a hidden overlay once, with a flash and a captioned plate, and replays it on each Show.
 * The overlay is held through a node reference, so both Show and the destructor first test whether
 * the node still exists.
 */
#include "app/ScreenshotNotice.h"

#include "panels/KoStyle.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Tween.h"

namespace reelhall::app {
namespace {

constexpr platform::Vec2 kPlateSize{420, 70};
constexpr float kPlateY = -200;  // above the bottom bar's buttons
constexpr platform::Color kPlateColor{0, 0, 0, 0.55f};

}  // namespace

ScreenshotNotice::ScreenshotNotice(platform::Engine& engine) {
  platform::Node& root = engine.keptRoot().AddChild("ScreenshotNotice");
  root.StretchToParent();
  root.AddComponent<platform::CanvasGroup>().setBlocksRaycasts(false);
  platform::Node& flash = root.AddChild("Flash");
  flash.StretchToParent();
  flash.AddComponent<platform::Image>().setColor({1, 1, 1, 0});
  platform::Node& notice = root.AddChild("Notice");
  notice.setSizeDelta(kPlateSize);
  notice.setAnchoredPosition({0, kPlateY});
  notice.AddComponent<platform::Image>().setColor(kPlateColor);
  // One group over the plate and its caption lets a single alpha fade both.
  notice.AddComponent<platform::CanvasGroup>();
  platform::Node& caption = notice.AddChild("Caption");
  caption.StretchToParent();
  KoStyle::Caption(caption, "Screenshot saved", 30);
  root.SetActive(false);
  _root = root.ref();
}

ScreenshotNotice::~ScreenshotNotice() {
  if (platform::Node* root = _root.get()) root->Destroy();
}

void ScreenshotNotice::Show() {
  platform::Node* root = _root.get();
  if (!root) return;
  root->SetActive(true);
  auto* flash = root->Find("Flash")->GetComponent<platform::Image>();
  auto* notice = root->Find("Notice")->GetComponent<platform::CanvasGroup>();
  platform::NodeTweens tweens = platform::Tweens(*root);
  // Without this, the fade of an earlier Show could finish during the new one and switch the
  // overlay off.
  tweens.CancelAll();
  flash->setAlpha(kFlashAlpha);
  // Set at once because the fade below waits out its delay before it changes anything.
  notice->setAlpha(1);
  tweens.Value(kFlashAlpha, 0.0f, kFlashSeconds, [flash](float a) { flash->setAlpha(a); }).SetUnscaledTime();
  // Full until 1.5 s, faded out by 1.8 s, and then the overlay is switched off; the flash has
  // ended at 0.25 s.
  tweens.Value(1.0f, 0.0f, kFadeSeconds, [notice](float a) { notice->setAlpha(a); })
      .SetDelay(kNoticeSeconds)
      .SetUnscaledTime()
      .OnComplete([root] { root->SetActive(false); });
}

}  // namespace reelhall::app
