/*
 * Stores earned experience at once and lets the bar catch up on screen. AddValue starts the bar's
 * animation from the values held before the addition, then changes the stored ones through
 * KoLevelProgress, then sends stars flying to the level icon. The animation counts levels on its
 * own copy and compares with the stored level when it ends, to decide on the level-up alert.
 * Without a profile `_progress` stays empty: the xp, level and max getters give 0 and additions do
 * nothing. Awake reads the track and the labels, so Build wires them first and attaches the tree
 * last.
 */
#include "panels/KoExperiencePanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "panels/KoLevelUpAlert.h"
#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "platform/Particles.h"
#include "state/KoGameSettings.h"

namespace reelhall {

namespace {
// The flight takes this share of the effect's duration, so the stars reach the icon before the
// effect has run out.
constexpr float kStarFlightShare = 0.9f;
}

void KoExperiencePanel::Awake() {
  KoGameSettings* settings = KoGameSettings::instance();
  if (!settings || !settings->data) {
    platform::Log::Error("The experience bar has no player profile; it stays empty");
    return;
  }
  _progress.emplace(*settings);
  // The full width is read once, here; UpdateBar measures the fill against it from then on.
  _size = progress ? progress->size() : platform::Vec2{};
  if (levelText) levelText->setText(std::to_string(level()));
  UpdateBar(_progress->max() > 0 ? xp() / _progress->max() : 0);
}

float KoExperiencePanel::xp() const { return _progress ? _progress->xp() : 0; }
void KoExperiencePanel::setXp(float value) {
  if (_progress) _progress->setXp(value);
}
int32_t KoExperiencePanel::level() const { return _progress ? _progress->level() : 0; }
void KoExperiencePanel::setLevel(int32_t value) {
  if (_progress) _progress->setLevel(value);
}
float KoExperiencePanel::max() const { return _progress ? _progress->max() : 0; }
float KoExperiencePanel::MaxForLevel(int32_t l) const { return KoLevelProgress::MaxForLevel(l); }

void KoExperiencePanel::AddValue(float value, platform::Node* from) {
  if (value <= 0 || !_progress) return;
  // The bar starts from what was stored before this addition.
  AnimateProgressWith(value, level(), max(), xp());
  // Must follow the call above, which needs the old values. When that animation completes, level()
  // already gives the new level, and its closing check relies on this.
  TrueValues(value);
  AddParticle(from);
}

void KoExperiencePanel::TrueValues(float value) {
  if (_progress) _progress->TrueValues(value);
}

void KoExperiencePanel::AnimateProgressWith(float value, int32_t l, float m, float v) {
  // Out of the live tree the bar stays as it is rather than jump to the end: that end would open
  // the level-up alert for a panel nobody sees (the stored values change all the same).
  platform::Engine* live = engine();
  if (!live) return;
  // Drops an animation still running on this node, so that two never write the bar in turn.
  live->tweens().CancelAll(node());
  struct Shown {
    float current, previous, threshold;
    int32_t level;
  };
  auto shown = std::make_shared<Shown>(Shown{v, v, m, l});
  const int32_t startLevel = l;
  live->tweens()
      .Value(&node(), v, v + value, kAnimationSeconds,
             [this, shown](float f) {
               // The tween's value runs on past a threshold while `current` falls back, so only
               // the difference since the last tick is added. With 90 stored, a gain of 30 and a
               // threshold of 100, f runs from 90 to 120: at 105 the level rises and 5 is left,
               // and the bar goes on to 20 against the next level's threshold.
               shown->current += f - shown->previous;
               if (shown->threshold > 0 && shown->current >= shown->threshold) {
                 ++shown->level;
                 if (levelText) levelText->setText(std::to_string(shown->level));
                 shown->current -= shown->threshold;
                 shown->threshold = MaxForLevel(shown->level);
               }
               UpdateBar(shown->threshold > 0 ? std::clamp(shown->current / shown->threshold, 0.0f, 1.0f) : 0);
               shown->previous = f;
             })
      .OnComplete([this, startLevel] {
        if (level() > startLevel) Alert();
      });
}

void KoExperiencePanel::UpdateBar(float p) {
  // The fill is stretched to the track, so its size delta is the difference from the full width:
  // at p = 0.25 on a 320 wide track it is 80 - 320 = -240, which leaves 80 showing.
  if (bar) bar->setSizeDelta({_size.x * p - _size.x, bar->sizeDelta().y});
  if (percentText) percentText->setText(KoUtilities::FormatFixed(p * 100, 1) + "%");
}

float KoExperiencePanel::AddParticle(platform::Node* from) {
  if (!from || !partilceTemplate || !engine()) return 0;
  // Flown inside the panel, the stars are drawn with the machine's panels, under every pop-up:
  // the pay table freezes game time, and frozen stars must not hang over it.
  platform::Node& flight = partilceTemplate.Instantiate(node(), from->worldPosition());
  flight.setLocalRotation(0);
  auto* effect = flight.GetComponentInChildren<platform::ParticleEffect>();
  const float d = effect ? effect->duration() : 0;
  // Holds a reference that can be tested, not a bare pointer: the stars may be gone, with the
  // panel or without it, before this runs.
  const auto done = [ref = flight.ref()] {
    if (platform::Node* n = ref.get()) n->Destroy();
  };
  if (icon) {
    // The stars are a child of this node, so the icon's world position is turned into this node's
    // space before the move.
    const platform::Vec2 target = node().localToWorld().Inverse().Apply(icon->worldPosition());
    engine()->tweens().Move(flight, target, kStarFlightShare * d).OnComplete(done);
  } else {
    engine()->sequences().DelayedCall(&flight, d, done);
  }
  return d;
}

void KoExperiencePanel::Alert() {
  if (alert) alert->Appear(level(), nullptr);
}

KoExperiencePanel& KoExperiencePanel::Build(platform::Node& parent, KoLevelUpAlert* levelUpAlert) {
  auto root = std::make_unique<platform::Node>("ExperiencePanel");
  root->setSizeDelta({380, 70});
  KoExperiencePanel& panel = root->AddComponent<KoExperiencePanel>();
  panel.alert = levelUpAlert;

  platform::Node& track = root->AddChild("Progress");
  track.setSizeDelta({320, 36});
  track.setAnchoredPosition({30, 0});
  track.AddComponent<platform::Image>("art/ui/exp_bar_back.svg");
  panel.progress = &track;

  platform::Node& fill = track.AddChild("Bar");
  fill.StretchToParent();
  // With the pivot on the left edge, a change of width moves only the right edge.
  fill.setPivot({0, 0.5f});
  fill.setAnchoredPosition({0, 0});
  fill.AddComponent<platform::Image>("art/ui/exp_bar_fill.svg");
  panel.bar = &fill;

  platform::Node& percent = track.AddChild("Percent");
  percent.StretchToParent();
  panel.percentText = &KoStyle::Caption(percent, "0.0%", 20);

  platform::Node& star = root->AddChild("LevelStar");
  star.setSizeDelta({70, 70});
  // The star spans -185 to -115 and the track starts at -130, so the star covers the track's first
  // 15 units.
  star.setAnchoredPosition({-150, 0});
  star.AddComponent<platform::Image>("art/ui/level_star.svg");
  panel.icon = &star;
  // The star's body: a level of many digits shrinks to fit it rather than spill over its points.
  platform::Node& number = star.AddChild("Level");
  number.setSizeDelta({44, 34});
  panel.levelText = &KoStyle::Caption(number, "1", 26, KoStyle::LevelNumber);
  panel.levelText->setBestFit(true);
  panel.levelText->setMinFontSize(10);

  panel.partilceTemplate = platform::Template("ExperienceParticle", [](platform::Node& n) {
    n.setSizeDelta({48, 48});
    platform::ParticleEffect& effect = KoStyle::Burst(n, "art/ui/particle_star.svg", 0.8f, 8);
    effect.setEmissionRate(15);  // a trail of stars behind the burst as it flies
    effect.setStartLifetime(0.4f, 0.7f);
    effect.setStartSize(30);
  });

  parent.AddChild(std::move(root));
  return panel;
}

}  // namespace reelhall
