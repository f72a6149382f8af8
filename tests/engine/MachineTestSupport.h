/*
 * Builds a complete machine screen from a JSON fixture on the headless backend, for tests that
 * play it frame by frame. Build seeds the global random generator, wakes the settings on in-memory
 * storage, loads the machine, subscribes to the coin ledger and only then creates the screen.
 * Tests compare Prediction with Shown to check the reels, and balance with LedgerSum to check the
 * coins.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/KoMachineScreen.h"
#include "engine/KoReel.h"
#include "engine/KoReels.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoTopPanel.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/Harness.h"
#include "state/KoGameSettings.h"
#include "state/SaveStorage.h"

namespace reelhall::testing {

// The save file kept in memory.
class MemoryStorage final : public SaveStorage {
 public:
  bool Exists(const std::filesystem::path& file) override { return _files.contains(file); }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) override {
    auto it = _files.find(file);
    if (it == _files.end()) return std::nullopt;
    return it->second;
  }
  // Creates the entry when the file is new and overwrites it otherwise; it cannot fail here.
  bool Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) override {
    _files[file].assign(bytes.begin(), bytes.end());
    return true;
  }
  bool Delete(const std::filesystem::path& file) override { return _files.erase(file) > 0; }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    auto it = _files.find(from);
    if (it == _files.end()) return false;
    // An existing target is overwritten. Inserting into a map leaves iterators valid, so the old
    // entry can still be erased through it afterwards.
    _files[to] = it->second;
    _files.erase(it);
    return true;
  }

 private:
  std::map<std::filesystem::path, std::vector<uint8_t>> _files;
};

class StoreSpy final : public IStoreOpener {
 public:
  void OpenStore() override { ++opened; }
  int opened = 0;
};

// The test machine's content, changed by a test before the machine is built.
inline nlohmann::json FixtureMachineJson() {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "tests/engine/fixtures/Fixture5x3.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// A machine screen of the fixture machine on the headless backend with a fresh profile; every
// balance change is kept from the ledger.
class MachineFixture : public ::testing::Test {
 protected:
  void Build(const nlohmann::json& machineJson = FixtureMachineJson()) {
    // The fixed seed comes before anything is built, so that a test draws the same numbers on
    // every run.
    platform::Random::Global().Seed(1234);
    settings = std::make_unique<KoGameSettings>(storage);
    ASSERT_TRUE(settings->Awake());
    auto loaded = MachineLoader::FromText(machineJson.dump(), "Fixture5x3");
    ASSERT_TRUE(loaded.machine) << (loaded.errors.empty() ? "" : loaded.errors.front());
    machine = std::move(*loaded.machine);
    // The event is static and outlives the fixture, so TearDown has to unsubscribe this owner;
    // otherwise a later change would call into a destroyed object.
    ledger = KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { changes.push_back(c); }, this);
    screen = BuildMachineScreen(harness.scene(), machine);
    screen.topPanel->store = &store;
    harness.advanceFrames(2);
  }
  void TearDown() override { KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this); }

  KoReels& reels() { return *screen.reels; }
  bool idle() { return reels().enable() && !anyReelTurning(); }
  bool anyReelTurning() {
    for (KoReel* r : reels().reels)
      if (r && r->turning()) return true;
    return false;
  }
  // What each reel will show, by column then row, for the start positions drawn now.
  std::vector<std::vector<int>> Prediction() {
    std::vector<std::vector<int>> ids;
    for (KoReel* r : reels().reels) ids.push_back(r->GetSymbolIDsAtEnd(reels().minSpinDuration, reels().eachReelStopDelay));
    return ids;
  }
  std::vector<std::vector<int>> Shown() {
    std::vector<std::vector<int>> ids;
    // Read only once the reels stand still; during a spin the rows are still changing.
    for (KoReel* r : reels().reels) {
      std::vector<int> column;
      for (int row = 0; row < r->count(); ++row) column.push_back(static_cast<int>((*r)[row]->type()));
      ids.push_back(column);
    }
    return ids;
  }
  // Amounts carry their sign, so changes of opposite direction under one reason cancel out.
  int64_t LedgerSum(std::string_view reason) {
    int64_t sum = 0;
    for (const auto& c : changes)
      if (c.reason == reason) sum += c.amount;
    return sum;
  }
  int64_t balance() { return screen.bottomPanel->coins->bank(); }

  // Declared first and therefore destroyed last, which keeps the log quiet while the other members
  // are torn down.
  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
  MemoryStorage storage;
  std::unique_ptr<KoGameSettings> settings;
  // The screen is built from this definition and from the harness's scene, so both are declared
  // before it and outlive it.
  KoMachineDefinition machine;
  platform::Harness harness;
  KoMachineScreen screen;
  StoreSpy store;
  platform::EventToken ledger;
  std::vector<KoCoinChange> changes;
};

}  // namespace reelhall::testing
