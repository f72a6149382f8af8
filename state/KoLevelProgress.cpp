/*
 * Turns earned experience into levels. It works on its own copies of experience and level, taken
 * from the profile at construction, and the setters pass each change on to the settings, which
 * save it. Changes made to the profile directly are not seen here.
 */
#include "state/KoLevelProgress.h"

#include "maths/KoBetLadder.h"
#include "state/KoGameSettings.h"

namespace reelhall {

KoLevelProgress::KoLevelProgress(KoGameSettings& settings)
    : _settings(settings), _xp(settings.xp()), _level(settings.level()), _max(MaxForLevel(settings.level())) {}

void KoLevelProgress::setXp(float value) {
  _xp = value;
  _settings.setXp(value);
}

void KoLevelProgress::setLevel(int32_t value) {
  if (value == _level) return;
  _level = value;
  _settings.setLevel(value);
}

float KoLevelProgress::MaxForLevel(int32_t l) { return KoBetLadder::MaxForLevel(l); }

int32_t KoLevelProgress::ExperienceForStep(int step) const {
  if (step < 0 || step >= KoBetLadder::kSteps) return 0;
  return _settings.expPerEntryLevelSpin[size_t(step)];
}

int32_t KoLevelProgress::AddValue(float value) {
  if (value <= 0) return 0;
  return TrueValues(value);
}

int32_t KoLevelProgress::TrueValues(float value) {
  const int32_t before = _level;
  setXp(_xp + value);
  // A threshold of 0 or less (level 0 and below, unreachable by play) would never be left.
  while (_max > 0 && _xp >= _max) {
    setLevel(_level + 1);
    // Subtracts the old level's threshold before `_max` moves on. With 650 experience at level 1,
    // 200 goes, then 400, leaving 50 at level 3 and returning 2.
    setXp(_xp - _max);
    _max = MaxForLevel(_level);
  }
  return _level - before;
}

}  // namespace reelhall
