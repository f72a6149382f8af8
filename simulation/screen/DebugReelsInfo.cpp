/*
 * Shows two debug readouts as screen text: spin counters, rewritten by a repeating sequence, and a
 * smoothed frame time, rewritten on update. The counter overlay registers itself on waking and
 * steps down on destruction; the frame display builds its own label strip when it was given none.
 */
#include "simulation/screen/DebugReelsInfo.h"

#include <cmath>
#include <cstdio>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace reelhall {

std::string DebugReelsInfo::CountersText() const {
  return "Spins:\n" + std::to_string(numSpins) + "\nHits:\n" + std::to_string(numHits) + "\nBoost Left:\n" +
         std::to_string(numBoostsLeft) + "\n# 0s Rejected:\n" + std::to_string(numZerosRejected);
}

void DebugReelsInfo::Awake() {
  CurrentInstance<DebugReelsInfo>::BecomeCurrent();
  KoSpinCounters::BecomeCurrent();
}

void DebugReelsInfo::Start() {
  engine()->sequences().Start(*this).Wait(0.25f).Then([this] {
    // DebugText is read at each turn, so a label set after Start is still filled.
    if (DebugText) DebugText->setText(CountersText());
  }).Repeat();
}

void DebugReelsInfo::OnDestroy() {
  CurrentInstance<DebugReelsInfo>::StepDown();
  KoSpinCounters::StepDown();
}

std::string KoFPSDisplay::FrameTimeText(float deltaTime) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime) * 1000.0,
                1.0 / static_cast<double>(deltaTime));
  return buffer;
}

void KoFPSDisplay::Awake() {
  if (_label) return;
  // The overlay covers the screen it is placed on; its label is a strip across the top, the
  // text starting at the top-left corner.
  node().setAnchors({0, 0}, {1, 1});
  node().setAnchoredPosition({0, 0});
  node().setSizeDelta({0, 0});
  const int screenHeight = static_cast<int>(platform::kDesignHeight);
  // Whole-number division: a height of 1080 gives 1080 * 2 / 100 = 21.
  const int height = StripHeight(screenHeight);
  platform::Node& strip = node().AddChild("FrameTime");
  strip.setAnchors({0, 1}, {1, 1});
  strip.setPivot({0, 1});
  strip.setAnchoredPosition({0, 0});
  strip.setSizeDelta({0, static_cast<float>(height)});
  _label = &strip.AddComponent<platform::Text>();
  _label->setFontSize(static_cast<float>(height));
  _label->setAlignment(platform::TextAlign::Left);
  _label->setColor({0, 0, 0.5f, 1});
}

void KoFPSDisplay::Update() {
  // Each update closes a tenth of the gap to the newest frame time. From 0, steady 20 ms frames
  // give 2 ms, then 3.8 ms, so the reading climbs to the real value over the first few dozen
  // frames.
  _deltaTime += (engine()->time().unscaledDeltaTime() - _deltaTime) * 0.1f;
  // FrameTimeText divides by this value, so zero is kept out.
  if (_label && _deltaTime > 0) _label->setText(FrameTimeText(_deltaTime));
}

}  // namespace reelhall
