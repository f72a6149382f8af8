/*
 * Holds the player profile in memory and mirrors it to disk through the storage it is given. Awake
 * claims the single instance, then Load fills `data` from the file, or with a new profile when the
 * file is absent or refused. Setters change `data` first and then call Save, which writes the
 * whole profile, so a change whose write failed still goes out with the next write that succeeds.
 * Getters and setters dereference `data` unchecked, so a profile must be loaded or started before
 * they are used.
 */
#include "state/KoGameSettings.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "state/KoTimer.h"
#include "state/SaveFileReader.h"
#include "state/SaveFileWriter.h"

namespace reelhall {

KoGameSettings::KoGameSettings(SaveStorage& storage) : _storage(storage) {}

bool KoGameSettings::Awake() {
  // Claimed before anything else, so a second profile object neither reads nor rewrites the file
  // the first one owns.
  if (!Claim()) return false;
  SetPlatformString();
  Load();
  return true;
}

void KoGameSettings::setMusic(bool value) {
  if (data->music == value) return;
  data->music = value;
  Save();
  MusicSwitchedEvent.Invoke(value);
}

void KoGameSettings::setSound(bool value) {
  if (data->sound == value) return;
  data->sound = value;
  Save();
}

// Counts a play on every call, even when the score is no record; only a strictly higher score
// replaces the stored one.
void KoGameSettings::setHighscore(float value) {
  setPlaycount(data->playcount + 1);
  if (value <= data->highscore) return;
  data->highscore = value;
  Save();
}

void KoGameSettings::setPlaycount(uint32_t value) {
  if (data->playcount == value) return;
  data->playcount = value;
  Save();
}

void KoGameSettings::setAds(bool value) {
  if (data->ads == value) return;
  data->ads = value;
  Save();
}

void KoGameSettings::setCoins(int64_t value) {
  data->coins = value;
  Save();
}

void KoGameSettings::setXp(float value) {
  data->xp = value;
  Save();
}

void KoGameSettings::setLevel(int32_t value) {
  data->level = value;
  // The level is already in `data` here, so the write inside setMaxStep stores level and bet step
  // together.
  setMaxStep(KoBetLadder::MaxStepForLevel(maxEntryLevelUnlocksAt, value));
  Save();
}

void KoGameSettings::setSelectedTheme(const std::string& value) {
  if (data->selectedTheme == value) return;
  data->selectedTheme = value;
  Save();
}

void KoGameSettings::setMaxStep(int32_t value) {
  data->maxStep = value;
  Save();
}

void KoGameSettings::setDirediruvoBetStep(int32_t value) {
  data->dirediruvoBetStep = value;
  Save();
}

void KoGameSettings::setViredOradBetStep(int32_t value) {
  data->viredOradBetStep = value;
  Save();
}

void KoGameSettings::setClassicSevenBetStep(int32_t value) {
  data->classicSevenBetStep = value;
  Save();
}

void KoGameSettings::setVolume(float value) {
  data->volume = value;
  Save();
}

void KoGameSettings::setBoostedSpins(int32_t value) {
  data->boostedSpins = value;
  Save();
}

std::filesystem::path KoGameSettings::FilePath() const { return platform::DataFolder::Path() / "settings.dat"; }

bool KoGameSettings::Save() {
  // Before start-up there is no profile to write, and the file on disk is left alone.
  if (!data) return false;
  const std::vector<uint8_t> bytes = SaveFileWriter::Write(*data);
  if (_storage.Replace(FilePath(), bytes)) return true;
  platform::Log::Error("could not write " + FilePath().string() + "; the previous save is kept");
  return false;
}

void KoGameSettings::Load() {
  const std::filesystem::path file = FilePath();
  if (!_storage.Exists(file)) {
    StartFresh();
    return;
  }
  const std::optional<std::vector<uint8_t>> bytes = _storage.Read(file);
  if (!bytes) {
    // The file exists but gave no bytes, so it is set aside like a malformed one rather than
    // treated as a first run.
    SetAside("it could not be read");
    return;
  }
  SaveFileReadResult read = SaveFileReader::Read(*bytes);
  if (!read.data) {
    SetAside(read.error);
    return;
  }
  data = std::make_unique<KoGameData>(std::move(*read.data));
  for (const std::string& correction : read.corrections) platform::Log::Error(file.string() + ": " + correction);
  // The file then holds what the game plays with.
  if (!read.corrections.empty()) Save();
  GlobalVolumeEvent.Invoke(data->volume);
}

bool KoGameSettings::Reset() { return StartFresh(); }

// No delete first: the replacement is atomic, so a failed write leaves the old file whole.
bool KoGameSettings::StartFresh() {
  // The new profile is live even if the write fails, which the returned false reports. The old
  // object is destroyed, so references into it, such as the one from selectedTheme(), dangle.
  data = std::make_unique<KoGameData>();
  return Save();
}

void KoGameSettings::SetAside(const std::string& reason) {
  const std::filesystem::path file = FilePath();
  // Must come before StartFresh, whose write replaces whatever still stands at this path.
  if (const std::optional<std::filesystem::path> kept = _storage.SetAside(file)) {
    platform::Log::Error(file.string() + " is not a readable profile (" + reason + "); kept it as " +
                         kept->filename().string() + " and started a new profile");
    _profileReset = KoProfileReset{*kept};
  } else {
    platform::Log::Error(file.string() + " is not a readable profile (" + reason +
                         ") and could not be set aside; starting a new profile over it");
    _profileReset = KoProfileReset{};
  }
  StartFresh();
}

void KoGameSettings::SetPlatformString() {
  platform = kPlatformName;
  platform::Log::Info("platform: " + platform);
}

void KoGameSettings::AddTimer(const KoTimer* timer) {
  if (!timer) return;
  // A key may be in the profile only once; a duplicate is logged and nothing is saved.
  if (!data->timers.Add(timer->key, KoTimerData(*timer))) {
    platform::Log::Error("timer " + timer->key + " is already in the profile");
    return;
  }
  Save();
}

void KoGameSettings::RemoveTimer(const KoTimer* timer) {
  if (!timer) return;
  RemoveTimer(timer->key);
}

void KoGameSettings::RemoveTimer(const std::string& key) {
  if (data->timers.Remove(key)) Save();
}

// A new profile has installDays -1 and 0 whole days, so its first reward is due at once.
// Collecting stores 0, and the next is due 24 hours after the install time.
bool KoGameSettings::AvalibleDailyReward() const { return data->installDays < data->TotalInstallDays(); }

void KoGameSettings::DailyRewardCollected() {
  data->installDays = data->TotalInstallDays();
  Save();
}

int KoGameSettings::RewardDay(int rewardDayCount) const {
  // A cycle of no days has no entry to pick; the first is the only safe answer.
  if (rewardDayCount <= 0) return 0;
  // Wraps the days since install into the cycle: day 9 of a 7-day cycle gives index 2.
  return data->TotalInstallDays() % rewardDayCount;
}

}  // namespace reelhall
