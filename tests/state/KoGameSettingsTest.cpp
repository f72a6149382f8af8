/*
 * Tests the player's profile from first start to reset, mostly by changing it through
 * KoGameSettings and then reading the save file back. The fixture supplies the folder, a clock the
 * tests move by hand, the collected error lines and a storage that counts its writes, so a test
 * can tell whether a setter saved as well as what it saved. Later tests put damaged, oversized or
 * odd files in place before the profile starts, or make saving fail, and check that the player's
 * old data survives. Hand-built bytes stand in for profiles the game itself would not write.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "DotNetProfileBytes.h"
#include "ProfileFixture.h"
#include "platform/base/Files.h"
#include "state/KoTimer.h"
#include "state/SaveFileReader.h"
#include "support/SaveFaults.h"

namespace reelhall {
namespace {

using testing::DotNetProfileBytes;
using testing::HandProfile;
using testing::ProfileFixture;

using ProfileTest = ProfileFixture;

TEST_F(ProfileTest, FirstStartCreatesANewPlayersFile) {
  ASSERT_FALSE(std::filesystem::exists(SaveFile()));
  auto settings = StartProfile();
  EXPECT_EQ(KoGameSettings::instance(), settings.get());
  EXPECT_EQ(settings->platform, "StandaloneWindows");
  ASSERT_TRUE(std::filesystem::exists(SaveFile()));
  const KoGameData disk = OnDisk();
  EXPECT_EQ(disk.coins, 100000);
  EXPECT_EQ(disk.level, 1);
  EXPECT_EQ(disk.maxStep, 1);
  EXPECT_EQ(disk.boostedSpins, 200);
  // -1 means that no daily reward has been collected yet, so the first one is available at once,
  // on day 0.
  EXPECT_EQ(disk.installDays, -1);
  EXPECT_TRUE(disk.timers.empty());
  EXPECT_EQ(disk.installDate, clock.now());
  // Creating the profile must take a single save, and other tests count writes on top of it.
  EXPECT_EQ(storage.writes, 1);
}

TEST_F(ProfileTest, ASecondProfileStandsDown) {
  auto first = StartProfile();
  KoGameSettings second(storage);
  // The refused profile must also leave the registered instance alone.
  EXPECT_FALSE(second.Awake());
  EXPECT_EQ(KoGameSettings::instance(), first.get());
}

// Each write either always rewrites the file or only when the value changes.
TEST_F(ProfileTest, EveryPropertyFollowsItsSaveRule) {
  // One property with a call that stores the value a new player already has and one that stores a
  // different value, each with the number of saves it must cause. The stored check looks at the
  // file after both calls.
  struct Case {
    const char* name;
    std::function<void(KoGameSettings&)> sameValue;
    std::function<void(KoGameSettings&)> newValue;
    int writesForSame;
    int writesForNew;
    std::function<bool(const KoGameData&)> stored;
  };
  // The same-value calls repeat the defaults of a new profile, such as 100000 coins or 200 boosted
  // spins, so a changed default must be changed here too. A same-value count of 0 marks the
  // setters that skip the save when nothing changes.
  const std::vector<Case> cases = {
      {"music", [](auto& s) { s.setMusic(true); }, [](auto& s) { s.setMusic(false); }, 0, 1,
       [](const KoGameData& d) { return !d.music; }},
      {"sound", [](auto& s) { s.setSound(true); }, [](auto& s) { s.setSound(false); }, 0, 1,
       [](const KoGameData& d) { return !d.sound; }},
      {"ads", [](auto& s) { s.setAds(true); }, [](auto& s) { s.setAds(false); }, 0, 1,
       [](const KoGameData& d) { return !d.ads; }},
      {"playcount", [](auto& s) { s.setPlaycount(0); }, [](auto& s) { s.setPlaycount(5); }, 0, 1,
       [](const KoGameData& d) { return d.playcount == 5; }},
      {"selectedTheme", [](auto& s) { s.setSelectedTheme(""); }, [](auto& s) { s.setSelectedTheme("ViredOrad"); }, 0, 1,
       [](const KoGameData& d) { return d.selectedTheme == "ViredOrad"; }},
      {"coins", [](auto& s) { s.setCoins(100000); }, [](auto& s) { s.setCoins(5); }, 1, 1,
       [](const KoGameData& d) { return d.coins == 5; }},
      {"xp", [](auto& s) { s.setXp(0); }, [](auto& s) { s.setXp(12.5f); }, 1, 1,
       [](const KoGameData& d) { return d.xp == 12.5f; }},
      // The level stores its maxStep through that property (a save), then saves again.
      {"level", [](auto& s) { s.setLevel(1); }, [](auto& s) { s.setLevel(10); }, 2, 2,
       [](const KoGameData& d) { return d.level == 10 && d.maxStep == 3; }},
      {"maxStep", [](auto& s) { s.setMaxStep(1); }, [](auto& s) { s.setMaxStep(4); }, 1, 1,
       [](const KoGameData& d) { return d.maxStep == 4; }},
      {"dirediruvoBetStep", [](auto& s) { s.setDirediruvoBetStep(1); }, [](auto& s) { s.setDirediruvoBetStep(3); }, 1, 1,
       [](const KoGameData& d) { return d.dirediruvoBetStep == 3; }},
      {"viredOradBetStep", [](auto& s) { s.setViredOradBetStep(1); }, [](auto& s) { s.setViredOradBetStep(2); }, 1, 1,
       [](const KoGameData& d) { return d.viredOradBetStep == 2; }},
      {"classicSevenBetStep", [](auto& s) { s.setClassicSevenBetStep(1); }, [](auto& s) { s.setClassicSevenBetStep(0); },
       1, 1, [](const KoGameData& d) { return d.classicSevenBetStep == 0; }},
      {"volume", [](auto& s) { s.setVolume(1.0f); }, [](auto& s) { s.setVolume(0.25f); }, 1, 1,
       [](const KoGameData& d) { return d.volume == 0.25f; }},
      {"boostedSpins", [](auto& s) { s.setBoostedSpins(200); }, [](auto& s) { s.setBoostedSpins(199); }, 1, 1,
       [](const KoGameData& d) { return d.boostedSpins == 199; }},
      // Every score counts a play (a save); only a better one is kept (another save).
      {"highscore", [](auto& s) { s.setHighscore(0); }, [](auto& s) { s.setHighscore(9); }, 1, 2,
       [](const KoGameData& d) { return d.highscore == 9 && d.playcount == 2; }},
  };
  for (const Case& c : cases) {
    // Each case needs the defaults back, or its same-value call would no longer repeat the current
    // value.
    std::filesystem::remove(SaveFile());
    auto settings = StartProfile();
    storage.writes = 0;
    // Runs first on the same profile, and its effects carry over: the two highscore calls each
    // count a play, which is why that case expects a playcount of 2.
    c.sameValue(*settings);
    EXPECT_EQ(storage.writes, c.writesForSame) << c.name << " with its current value";
    storage.writes = 0;
    c.newValue(*settings);
    EXPECT_EQ(storage.writes, c.writesForNew) << c.name << " with a new value";
    EXPECT_TRUE(c.stored(OnDisk())) << c.name << " did not reach the file";
  }
}

TEST_F(ProfileTest, ALowerHighscoreStillCountsThePlay) {
  auto settings = StartProfile();
  settings->setHighscore(50);
  storage.writes = 0;
  settings->setHighscore(20);
  // The single save is the play count; the score of 20 is below 50 and is not stored.
  EXPECT_EQ(storage.writes, 1);
  EXPECT_EQ(OnDisk().highscore, 50);
  EXPECT_EQ(OnDisk().playcount, 2u);
}

TEST_F(ProfileTest, MusicSwitchIsAnnouncedAfterTheSave) {
  auto settings = StartProfile();
  std::vector<bool> switched;
  settings->MusicSwitchedEvent.Subscribe([&](bool on) {
    // Reads the file inside the callback, so this fails if the event is raised before the save.
    EXPECT_EQ(OnDisk().music, on);
    switched.push_back(on);
  });
  settings->setMusic(true);
  settings->setMusic(false);
  settings->setMusic(true);
  // Music is on by default, so the first call changes nothing and raises no event.
  EXPECT_EQ(switched, (std::vector<bool>{false, true}));
}

TEST_F(ProfileTest, LoadingAppliesTheSavedVolume) {
  StartProfile()->setVolume(0.3f);
  // Built by hand because the volume is announced during Load, and a listener has to subscribe
  // before that.
  auto settings = std::make_unique<KoGameSettings>(storage);
  std::vector<float> applied;
  settings->GlobalVolumeEvent.Subscribe([&](float volume) { applied.push_back(volume); });
  settings->Load();
  EXPECT_EQ(applied, (std::vector<float>{0.3f}));
}

TEST_F(ProfileTest, TimersAreAddedOnceAndRemovedOnlyWhenPresent) {
  auto settings = StartProfile();
  // The plain 24 counts hours, as the comparison with TimeSpan::FromHours(24) shows.
  const KoTimer wheel(clock.now(), 24, "wheel");
  storage.writes = 0;
  settings->AddTimer(&wheel);
  settings->AddTimer(nullptr);
  // One save for two calls: a null timer is ignored without a write.
  EXPECT_EQ(storage.writes, 1);
  ASSERT_TRUE(OnDisk().timers.Get("wheel"));
  EXPECT_EQ(*OnDisk().timers.Get("wheel"), KoTimerData(clock.now(), TimeSpan::FromHours(24), "wheel"));

  settings->AddTimer(&wheel);  // already there: refused, logged, not saved
  EXPECT_EQ(storage.writes, 1);
  EXPECT_EQ(errors.size(), 1u);

  settings->RemoveTimer("present");
  // The cast picks the overload that takes a timer; the line above uses the one that takes a key.
  // Neither finds anything to remove, so neither saves.
  settings->RemoveTimer(static_cast<const KoTimer*>(nullptr));
  EXPECT_EQ(storage.writes, 1);
  settings->RemoveTimer(&wheel);
  EXPECT_EQ(storage.writes, 2);
  EXPECT_TRUE(OnDisk().timers.empty());
}

TEST_F(ProfileTest, DailyRewardReturnsAWholeDayAfterTheInstallTime) {
  auto settings = StartProfile();
  EXPECT_TRUE(settings->AvalibleDailyReward());
  settings->DailyRewardCollected();
  // Collecting stores the number of whole days since the install, here 0. After 14 hours that
  // number is still 0, and after 24 it is 1, so the reward returns.
  EXPECT_EQ(OnDisk().installDays, 0);
  EXPECT_FALSE(settings->AvalibleDailyReward());
  clock.Advance(TimeSpan::FromHours(14));  // past midnight, not a day yet
  EXPECT_FALSE(settings->AvalibleDailyReward());
  clock.Advance(TimeSpan::FromHours(10));
  EXPECT_TRUE(settings->AvalibleDailyReward());
}

// The day is the count of whole days since the install, taken modulo the number of rewards: with 3
// rewards, day 4 gives 1.
TEST_F(ProfileTest, RewardDayCyclesFromTheInstallDay) {
  auto settings = StartProfile();
  std::vector<int> days;
  for (int day = 0; day < 8; ++day) {
    days.push_back(settings->RewardDay(3));
    clock.Advance(TimeSpan::FromHours(24));
  }
  EXPECT_EQ(days, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
  // With no rewards the result is 0, where a plain modulo would divide by zero.
  EXPECT_EQ(settings->RewardDay(0), 0);
}

TEST_F(ProfileTest, ResetStartsOver) {
  auto settings = StartProfile();
  settings->setCoins(3);
  settings->setLevel(20);
  const KoTimer present(clock.now(), TimeSpan::FromMinutes(30), "present");
  settings->AddTimer(&present);
  // Moves the clock so that the new install date can be told from the first one.
  clock.Advance(TimeSpan::FromHours(50));
  ASSERT_TRUE(settings->Reset());
  const KoGameData disk = OnDisk();
  EXPECT_EQ(disk.coins, 100000);
  EXPECT_EQ(disk.level, 1);
  EXPECT_TRUE(disk.timers.empty());
  EXPECT_EQ(disk.installDate, clock.now());
}

// The disk, refusing every replacement as a full disk does.
class FullDiskStorage final : public SaveStorage {
 public:
  bool Exists(const std::filesystem::path& file) override { return SaveStorage::Disk().Exists(file); }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) override {
    return SaveStorage::Disk().Read(file);
  }
  // Reports failure without touching the file; the other operations go to the real disk.
  bool Replace(const std::filesystem::path&, std::span<const uint8_t>) override { return false; }
  bool Delete(const std::filesystem::path& file) override { return SaveStorage::Disk().Delete(file); }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return SaveStorage::Disk().Rename(from, to);
  }
};

// Resets a saved profile under each way a save can fail. Reset must return false, log that it
// could not write, and leave the previous file as it was.
TEST_F(ProfileTest, AResetThatCannotBeSavedKeepsTheOldFileAndSaysSo) {
  struct Case {
    testing::SaveFault fault;
    SaveStorage& storage;
  };
  FullDiskStorage fullDisk;
  // This fault does nothing itself, since the storage passed with it already refuses to write. The
  // cases added below work the other way: real disk storage, with the fault coming from outside.
  std::vector<Case> cases = {{{"a full disk", [](const std::filesystem::path&) {}}, fullDisk}};
  for (const testing::SaveFault& fault : testing::DiskSaveFaults()) cases.push_back({fault, SaveStorage::Disk()});

  StartProfile()->setCoins(777);
  // Taken once for all cases. As no case may change the file, each also finds the profile with 777
  // coins that the next one needs.
  const std::optional<std::vector<uint8_t>> before = SaveStorage::Disk().Read(SaveFile());
  ASSERT_TRUE(before);
  for (const Case& c : cases) {
    const testing::ChildOutcome outcome = testing::RunUnderFault(c.fault, folder.path(), [&] {
      // Dropping earlier lines makes errors.back() a message from this run.
      errors.clear();
      KoGameSettings settings(c.storage);
      settings.Load();
      const bool saved = settings.Reset();
      // The pair comes back as the outcome's exit code and message. A failed save gives 1, so a
      // reset that wrongly claims success gives 0 and fails the check below.
      return std::pair(saved ? 0 : 1, errors.empty() ? std::string() : errors.back());
    });
    EXPECT_EQ(outcome.exitCode, 1) << c.fault.what << ": the reset must report the failed save";
    EXPECT_NE(outcome.message.find("could not write"), std::string::npos) << c.fault.what << ": " << outcome.message;
    EXPECT_EQ(SaveStorage::Disk().Read(SaveFile()), before) << c.fault.what;
  }
}

TEST_F(ProfileTest, AnUnreadableSaveIsKeptAsideAndANewProfileBegins) {
  struct Case {
    const char* what;
    std::string content;
  };
  // Well-formed bytes with an impossible value: the profile must be refused for its content, not
  // because it cannot be parsed.
  HandProfile negative;
  negative.coins = -5000;
  const std::vector<uint8_t> negativeBytes = DotNetProfileBytes(negative);
  HandProfile endless;
  endless.version = 1;
  // A table size of 0 would mean that no timers are written at all, so it has to be set for the
  // timer to count.
  endless.hashSize = 3;
  // Starts on the last tick the calendar has and runs for an hour, so its end lies past the
  // largest date. The top two bits hold the date's kind, here 2.
  endless.timers = {{"wheel", uint64_t(DateTime::kMaxTicks) | 2ULL << 62, TimeSpan::kTicksPerHour}};
  const std::vector<uint8_t> endlessBytes = DotNetProfileBytes(endless);
  // The truncated case passes its length of 18, because the text contains zero bytes and would
  // otherwise end at the first one.
  const std::vector<Case> cases = {
      {"garbage", "not a profile at all"},
      {"truncated", std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x0c", 18)},
      {"empty", ""},
      {"a negative balance", std::string(negativeBytes.begin(), negativeBytes.end())},
      {"a timer ending after the calendar", std::string(endlessBytes.begin(), endlessBytes.end())},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // profile starts.
    std::ofstream(SaveFile(), std::ios::binary) << c.content;
    errors.clear();
    auto settings = StartProfile();

    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().starts_with("settings.dat.corrupt-")) kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u) << c.what;
    std::ifstream in(kept[0], std::ios::binary);
    // The copy must hold the original bytes, so that a player's save could still be examined or
    // recovered.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content) << c.what;
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_NE(errors[0].find(kept[0].filename().string()), std::string::npos) << errors[0];
    // Checked in memory and then on disk: the new profile has to be saved at once, not just played
    // with.
    EXPECT_EQ(settings->data->coins, 100000) << c.what;
    EXPECT_EQ(OnDisk().coins, 100000) << c.what;
    // The game tells the player once, naming the kept file.
    const std::optional<KoProfileReset> reset = settings->TakeProfileReset();
    ASSERT_TRUE(reset) << c.what;
    EXPECT_EQ(reset->keptAs, kept[0]) << c.what;
    EXPECT_FALSE(settings->TakeProfileReset()) << c.what;
  }
}

TEST_F(ProfileTest, ASaveThatIsNoRegularFileIsKeptAsideWithoutHangingOrFillingMemory) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
  };
  // Each of these would trouble a plain read. Opening a FIFO waits for a writer, /dev/zero never
  // ends, a folder has no bytes to read, and the last file is one byte over the limit the file
  // reader sets.
  const std::vector<Case> cases = {
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a file far larger than a profile",
       [](const auto& file) { std::ofstream(file) << std::string(platform::Files::kLargestFile + 1, '\0'); }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    c.plant(SaveFile());
    auto settings = StartProfile();
    EXPECT_EQ(settings->coins(), 100000) << c.what;
    const std::optional<KoProfileReset> reset = settings->TakeProfileReset();
    ASSERT_TRUE(reset) << c.what;
    // Looks at the entry itself without following it, so a link counts as kept only if the link
    // was moved. The contents are not compared, as reading a FIFO or /dev/zero here would hang the
    // test.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(reset->keptAs))) << c.what;
    // The new save must be a regular file in the old place; writing through the link would leave
    // the link there.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(SaveFile()))) << c.what;
    EXPECT_EQ(OnDisk().coins, 100000) << c.what;
  }
}

// A bad setting is brought back into its range while the rest of the profile is kept: volume
// 1.00003 becomes 1 and bet step -255 becomes 0. This differs from a negative balance, which makes
// the whole file be set aside.
TEST_F(ProfileTest, OutOfRangeValuesAreHeldLoggedAndSavedWithoutAReset) {
  HandProfile damaged;
  damaged.volume = 1.00003f;
  damaged.viredOradBetStep = -255;
  damaged.coins = 777;
  const std::vector<uint8_t> bytes = DotNetProfileBytes(damaged);
  std::ofstream(SaveFile(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));

  // Not started through StartProfile, because the listener must be in place before Awake loads the
  // file.
  auto settings = std::make_unique<KoGameSettings>(storage);
  std::vector<float> applied;
  settings->GlobalVolumeEvent.Subscribe([&](float volume) { applied.push_back(volume); });
  ASSERT_TRUE(settings->Awake());
  EXPECT_EQ(settings->volume(), 1.0f);
  EXPECT_EQ(settings->viredOradBetStep(), 0);
  EXPECT_EQ(settings->coins(), 777) << "the rest of the profile is kept";
  // One announcement, with the corrected volume; the value from the file must not reach the
  // listener.
  EXPECT_EQ(applied, (std::vector<float>{1.0f}));
  // One line for each corrected value, with the bet step before the volume, so this order is part
  // of the test.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("viredOradBetStep -255"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("volume 1.00003"), std::string::npos) << errors[1];

  const KoGameData disk = OnDisk();
  EXPECT_EQ(disk.volume, 1.0f) << "the file holds what the game plays with";
  EXPECT_EQ(disk.viredOradBetStep, 0);
  // Nothing was reset, so the player must not be told of a reset and no copy may be set aside.
  EXPECT_FALSE(settings->TakeProfileReset());
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("settings.dat.corrupt-")) << entry.path();
  }
}

}  // namespace
}  // namespace reelhall
