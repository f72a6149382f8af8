#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "state/KoGameSettings.h"
#include "state/KoTime.h"
#include "support/TempFolder.h"

namespace reelhall::testing {

// The disk, with every replacement of a file counted.
class CountingStorage final : public SaveStorage {
 public:
  bool Exists(const std::filesystem::path& file) override { return SaveStorage::Disk().Exists(file); }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) override {
    return SaveStorage::Disk().Read(file);
  }
  bool Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) override {
    ++writes;
    return SaveStorage::Disk().Replace(file, bytes);
  }
  bool Delete(const std::filesystem::path& file) override { return SaveStorage::Disk().Delete(file); }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return SaveStorage::Disk().Rename(from, to);
  }

  int writes = 0;
};

// A data folder of its own, a clock set to a known local time, and the log captured.
class ProfileFixture : public ::testing::Test {
 protected:
  ProfileFixture() : clock(DateTime::Local(2024, 3, 1, 10, 0, 0)) {
    platform::DataFolder::SetOverride(folder.path());
  }
  ~ProfileFixture() override { platform::DataFolder::SetOverride(std::nullopt); }

  std::filesystem::path SaveFile() const { return folder.path() / "settings.dat"; }

  // A profile started as the game starts it.
  std::unique_ptr<KoGameSettings> StartProfile() {
    auto settings = std::make_unique<KoGameSettings>(storage);
    EXPECT_TRUE(settings->Awake());
    return settings;
  }

  // The profile as the file holds it now, read by a second, independent profile object.
  KoGameData OnDisk() {
    KoGameSettings reader(SaveStorage::Disk());
    reader.Load();
    return *reader.data;
  }

  TempFolder folder;
  ScopedTestClock clock;
  CountingStorage storage;
  std::vector<std::string> errors;
  platform::ScopedLogSink sink{[this](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error) errors.emplace_back(line);
  }};
};

}  // namespace reelhall::testing
