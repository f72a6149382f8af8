#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace reelhall {

// The shine that sweeps across a picture (a pop-up's title): drives the "shine" material's
// location on the node's image.
class KoGlowAnimation : public platform::Component {
 public:
  static constexpr std::string_view kMaterial = "shine";
  static constexpr int kShineLocation = 0;  // material parameter "_ShineLocation"
  static constexpr int kShineWidth = 1;     // material parameter "_ShineWidth"

  float location = 0;  // offset added to the shine position
  float width = 0;     // width of the band
  float duration = 0;  // half the length of one sweep: a pause of `duration`, then the sweep
  bool animateOnWake = false;
  int repeat = -1;  // sweeps; -1 endless
  bool ignoreTimeScale = false;

  bool enable() const { return _enable; }
  void setEnable(bool value);
  platform::Image* Material() const { return _material; }
  // Puts the shine material on the node's image with the band's width.
  void SetMaterial();
  void SetShineLocation(float value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Image* _material = nullptr;  // the image carrying the shine material
  platform::TweenId _actionId;
  platform::SequenceId _wakeId;
  bool _enable = false;
};

}  // namespace reelhall
