#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Event.h"
#include "platform/base/FirstInstance.h"
#include "maths/KoBetLadder.h"
#include "state/KoGameData.h"
#include "state/SaveStorage.h"

namespace reelhall {

class KoTimer;

// A profile started again because its save file could not be read.
struct KoProfileReset {
  std::filesystem::path keptAs;  // where the old file was kept; empty when it could not be set aside
};

// The player profile: the live `KoGameData`, the bet ladder tables and the platform name.
// Every change of a persisted value rewrites "settings.dat" whole before it returns; writes that
// change nothing are skipped where the rules say so. One per process: the first to wake is
// `instance()` until it goes.
class KoGameSettings : public platform::FirstInstance<KoGameSettings> {
 public:
  static constexpr float designedAspectRatio = 16.0f / 9.0f;

  explicit KoGameSettings(SaveStorage& storage = SaveStorage::Disk());
  KoGameSettings(const KoGameSettings&) = delete;
  KoGameSettings& operator=(const KoGameSettings&) = delete;

  // The "created" step of the profile: becomes the instance, names the platform and loads or
  // creates the save file. False when another profile already is the instance: the caller
  // destroys this one.
  bool Awake();

  // The platform string of this (desktop) build: neither phone, so its content packs live under
  // the standalone name.
  static constexpr const char* kPlatformName = "StandaloneWindows";

  std::unique_ptr<KoGameData> data;  // none before start-up
  std::string platform;
  std::array<int32_t, KoBetLadder::kSteps> entryLevels = KoBetLadder::kEntryLevels;
  std::array<float, KoBetLadder::kSteps> entryLevelsRTP = KoBetLadder::kEntryLevelsRTP;
  std::array<int32_t, KoBetLadder::kSteps> expPerEntryLevelSpin = KoBetLadder::kExpPerEntryLevelSpin;
  std::array<int32_t, KoBetLadder::kSteps> maxEntryLevelUnlocksAt = KoBetLadder::kMaxEntryLevelUnlocksAt;

  // Raised after a music change has been saved: the sound manager starts or stops the music.
  platform::Event<bool> MusicSwitchedEvent;
  // Raised when a loaded profile's volume should become the global audio volume.
  platform::Event<float> GlobalVolumeEvent;

  bool music() const { return data->music; }
  void setMusic(bool value);
  bool sound() const { return data->sound; }
  void setSound(bool value);
  float highscore() const { return data->highscore; }
  void setHighscore(float value);
  uint32_t playcount() const { return data->playcount; }
  void setPlaycount(uint32_t value);
  bool ads() const { return data->ads; }
  void setAds(bool value);
  int64_t coins() const { return data->coins; }
  void setCoins(int64_t value);
  float xp() const { return data->xp; }
  void setXp(float value);
  int32_t level() const { return data->level; }
  void setLevel(int32_t value);
  const std::string& selectedTheme() const { return data->selectedTheme; }
  void setSelectedTheme(const std::string& value);
  int32_t maxStep() const { return data->maxStep; }
  void setMaxStep(int32_t value);
  int32_t dirediruvoBetStep() const { return data->dirediruvoBetStep; }
  void setDirediruvoBetStep(int32_t value);
  int32_t viredOradBetStep() const { return data->viredOradBetStep; }
  void setViredOradBetStep(int32_t value);
  int32_t classicSevenBetStep() const { return data->classicSevenBetStep; }
  void setClassicSevenBetStep(int32_t value);
  float volume() const { return data->volume; }
  void setVolume(float value);
  int32_t boostedSpins() const { return data->boostedSpins; }
  void setBoostedSpins(int32_t value);

  std::filesystem::path FilePath() const;
  // Where the profile reads and writes the data folder; the machines' feature files go there too.
  SaveStorage& storage() const { return _storage; }
  // False when the file could not be replaced; the previous save is kept and the failure logged.
  bool Save();
  void Load();
  // Starts a new profile over the saved one, which stays until the new one is safely written.
  [[nodiscard]] bool Reset();
  void SetPlatformString();
  void AddTimer(const KoTimer* timer);
  void RemoveTimer(const KoTimer* timer);
  void RemoveTimer(const std::string& key);
  // Once per reset: the screen that tells the player takes it.
  std::optional<KoProfileReset> TakeProfileReset() { return std::exchange(_profileReset, std::nullopt); }
  bool AvalibleDailyReward() const;
  void DailyRewardCollected();
  int RewardDay(int rewardDayCount) const;

 private:
  bool StartFresh();
  // Keeps an unreadable save beside the new one instead of overwriting it.
  void SetAside(const std::string& reason);

  SaveStorage& _storage;
  std::optional<KoProfileReset> _profileReset;
};

}  // namespace reelhall
