#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "state/KoLevelProgress.h"

namespace reelhall {

class KoLevelUpAlert;

// The experience bar of a machine screen. The stored experience and level change at once (and
// are saved); the bar only animates toward them and, when the level went up, opens the level-up
// pop-up at the end of its animation.
class KoExperiencePanel : public platform::Component {
 public:
  static constexpr float kAnimationSeconds = 1.0f;

  platform::Node* progress = nullptr;  // the track; its width is the full bar
  platform::Node* bar = nullptr;       // the fill; its right edge moves
  platform::Template partilceTemplate;  // flies to the bar when experience is earned
  platform::Node* icon = nullptr;       // where the particle flies to
  platform::Text* levelText = nullptr;
  platform::Text* percentText = nullptr;
  KoLevelUpAlert* alert = nullptr;

  float xp() const;
  void setXp(float value);
  int32_t level() const;
  void setLevel(int32_t value);
  float max() const;

  // Adds earned experience; `from` is where the particle starts (none: no particle).
  void AddValue(float value, platform::Node* from);
  void AnimateProgressWith(float value, int32_t l, float m, float v);
  void TrueValues(float value);
  void UpdateBar(float p);
  float MaxForLevel(int32_t l) const;
  float AddParticle(platform::Node* from);
  void Alert();

  // A default bar (track, fill, level star with its number, percent label).
  static KoExperiencePanel& Build(platform::Node& parent, KoLevelUpAlert* alert);

 protected:
  void Awake() override;

 private:
  std::optional<KoLevelProgress> _progress;  // the stored truth, mirrored from the profile
  platform::Vec2 _size;
  float _barRightAtFull = 0;  // the fill's right offset when full
};

}  // namespace reelhall
