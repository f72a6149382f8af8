#pragma once

#include <cstdint>

namespace reelhall {

class KoGameSettings;

// Experience and level as the profile stores them: experience fills the current level, and each
// level needs 200 x level before the next. The machine screen's experience bar shows this
// model; it mirrors the profile's values from when it was set up and writes through at once.
class KoLevelProgress {
 public:
  explicit KoLevelProgress(KoGameSettings& settings);

  float xp() const { return _xp; }
  void setXp(float value);
  int32_t level() const { return _level; }
  // A different level is stored with its `maxStep`; the same level changes nothing.
  void setLevel(int32_t value);
  float max() const { return _max; }

  static float MaxForLevel(int32_t l);

  // Experience earned by a paid spin at `step` (0 for a step outside the ladder).
  int32_t ExperienceForStep(int step) const;

  // Adds earned experience; a non-positive amount is ignored. Returns the levels gained.
  int32_t AddValue(float value);
  // Applies `value` to the stored experience and level at once; several level-ups may follow.
  int32_t TrueValues(float value);

 private:
  KoGameSettings& _settings;
  float _xp;
  int32_t _level;
  float _max;
};

}  // namespace reelhall
