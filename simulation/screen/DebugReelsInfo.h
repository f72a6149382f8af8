#pragma once

#include <string>

#include "machine/KoSimulationSwitch.h"
#include "platform/Component.h"
#include "platform/Text.h"
#include "platform/base/CurrentInstance.h"

namespace reelhall {

// Running spin counters on a machine screen, for tuning sessions. The controller counts into
// them (through KoSpinCounters); the label shows them four times a second.
class DebugReelsInfo : public platform::Component,
                       public KoSpinCounters,
                       public platform::CurrentInstance<DebugReelsInfo> {
 public:
  // The newest live overlay; none once every overlay is gone.
  using platform::CurrentInstance<DebugReelsInfo>::instance;

  platform::Text* DebugText = nullptr;

  // "Spins:\n12\nHits:\n4\nBoost Left:\n0\n# 0s Rejected:\n1"
  std::string CountersText() const;

 protected:
  void Awake() override;
  // The label first changes 0.25 s after start, then every 0.25 s.
  void Start() override;
  void OnDestroy() override;
};

// The smoothed frame time in the top strip of the screen: "16.7 ms (60 fps)".
class KoFPSDisplay : public platform::Component {
 public:
  float deltaTime() const { return _deltaTime; }

  // `label` is made by the overlay when not given; the overlay's node then covers its parent,
  // which should be the screen.
  explicit KoFPSDisplay(platform::Text* label = nullptr) : _label(label) {}

  // deltaTime x 1000 with one decimal and 1 / deltaTime without decimals.
  static std::string FrameTimeText(float deltaTime);
  // The label strip for a screen height: 2 % of it in whole units, and the same font size.
  static int StripHeight(int screenHeight) { return screenHeight * 2 / 100; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Text* _label;
  float _deltaTime = 0;
};

}  // namespace reelhall
