#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/KoMachineScreen.h"
#include "machine/KoReel.h"
#include "machine/KoReels.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoTopPanel.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/Harness.h"
#include "state/KoGameSettings.h"
#include "state/SaveStorage.h"

namespace reelhall::testing {

// The data folder's files kept in memory.
class MemoryStorage final : public SaveStorage {
 public:
  using Files = std::map<std::filesystem::path, std::vector<uint8_t>>;

  MemoryStorage() = default;
  explicit MemoryStorage(Files files) : _files(std::move(files)) {}

  bool Exists(const std::filesystem::path& file) override { return _files.contains(file); }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) override {
    auto it = _files.find(file);
    if (it == _files.end()) return std::nullopt;
    return it->second;
  }
  bool Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) override {
    _files[file].assign(bytes.begin(), bytes.end());
    Journal();
    return true;
  }
  bool Delete(const std::filesystem::path& file) override {
    const bool erased = _files.erase(file) > 0;
    Journal();
    return erased;
  }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    auto it = _files.find(from);
    if (it == _files.end()) return false;
    _files[to] = it->second;
    _files.erase(it);
    Journal();
    return true;
  }

  const Files& files() const { return _files; }
  // When set, receives the files as every change leaves them: what a kill right after it leaves.
  std::vector<Files>* journal = nullptr;
  // When set, told after each change the journal keeps, so a test can note what the game showed
  // at that instant.
  std::function<void()> journaled;

 private:
  void Journal() {
    if (!journal) return;
    journal->push_back(_files);
    if (journaled) journaled();
  }

  Files _files;
};

class StoreSpy final : public IStoreOpener {
 public:
  void OpenStore() override { ++opened; }
  int opened = 0;
};

// The test machine's content, changed by a test before the machine is built.
inline nlohmann::json FixtureMachineJson() {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "tests/machine/fixtures/Fixture5x3.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Every reel of the machine gets `strip` in the base game and `freeStrip` in free games (the
// base strip when empty): strips that force the outcome of every spin.
inline nlohmann::json WithStrips(nlohmann::json machine, const std::vector<std::string>& strips,
                                 const std::vector<std::string>& freeStrips = {}) {
  for (size_t i = 0; i < machine["reels"].size(); ++i) {
    machine["reels"][i]["strip"] = strips[i % strips.size()];
    machine["reels"][i]["freeStrip"] = freeStrips.empty() ? "" : freeStrips[i % freeStrips.size()];
  }
  return machine;
}

// Reel 0 shows only 1 and 2, reel 1 only 3 and 4, no wild or scatter anywhere: no spin can win.
inline const std::vector<std::string> kLosingStrips{"1 2 1 2 1 2 1 2", "3 4 3 4 3 4 3 4", "5 6 5 6 5 6 5 6"};
// Symbol 2 everywhere: every pay line wins five of a kind (60 bets: a celebrated win).
inline const std::vector<std::string> kWinningStrips{"2 2 2 2 2 2 2 2"};
// Symbol 2 on the first three reels only: every pay line wins three of a kind (4 bets, too
// small to celebrate).
inline const std::vector<std::string> kSmallWinStrips{"2 2 2 2 2 2 2 2", "2 2 2 2 2 2 2 2", "2 2 2 2 2 2 2 2",
                                                      "3 4 3 4 3 4 3 4", "5 6 5 6 5 6 5 6"};

// A kill, and the data folder the next start finds: every node of the scene goes and the profile
// with them; whatever their going writes is dropped, since a kill writes nothing, and the
// storage holds `files`. The next screen built reads the profile and its feature from them.
inline void KillTheGame(platform::Harness& harness, std::unique_ptr<KoGameSettings>& settings,
                        MemoryStorage& storage, MemoryStorage::Files files) {
  platform::Node& scene = harness.scene();
  for (size_t i = scene.childCount(); i-- > 0;) scene.GetChild(i).Destroy();
  harness.advanceFrames(1);
  settings.reset();
  storage = MemoryStorage(std::move(files));
}

// Nodes in the subtree, the root included.
inline int CountNodes(const platform::Node& root) {
  int n = 1;
  for (size_t i = 0; i < root.childCount(); ++i) n += CountNodes(root.GetChild(i));
  return n;
}

// A machine screen of the fixture machine on the headless backend with a fresh profile; every
// balance change is kept from the ledger.
class MachineFixture : public ::testing::Test {
 protected:
  explicit MachineFixture(platform::HeadlessOptions options = {}) : harness(options) {}

  // `profile` adjusts the fresh profile before the screen reads it.
  template <class Reels = KoReels>
  void Build(const nlohmann::json& machineJson = FixtureMachineJson(),
             const std::function<void(KoGameSettings&)>& profile = {}) {
    platform::Random::Global().Seed(1234);
    settings = std::make_unique<KoGameSettings>(storage);
    ASSERT_TRUE(settings->Awake());
    if (profile) profile(*settings);
    auto loaded = MachineLoader::FromText(machineJson.dump(), "Fixture5x3");
    ASSERT_TRUE(loaded.machine) << (loaded.errors.empty() ? "" : loaded.errors.front());
    machine = std::move(*loaded.machine);
    ledger = KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { changes.push_back(c); }, this);
    screen = BuildMachineScreenWith<Reels>(harness.scene(), machine);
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
    for (KoReel* r : reels().reels) ids.push_back(r->GetSymbolIDsAtEnd(reels().timings.minSpinDuration, reels().timings.eachReelStopDelay));
    return ids;
  }
  std::vector<std::vector<int>> Shown() {
    std::vector<std::vector<int>> ids;
    for (KoReel* r : reels().reels) {
      std::vector<int> column;
      for (int row = 0; row < r->count(); ++row) column.push_back(static_cast<int>((*r)[row]->type()));
      ids.push_back(column);
    }
    return ids;
  }
  int64_t LedgerSum(std::string_view reason) {
    int64_t sum = 0;
    for (const auto& c : changes)
      if (c.reason == reason) sum += c.amount;
    return sum;
  }
  int64_t balance() { return screen.bottomPanel->coins->bank(); }
  int BetsTaken() {
    int n = 0;
    for (const auto& c : changes) n += c.reason == KoCoinReason::Bet;
    return n;
  }

  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
  MemoryStorage storage;
  std::unique_ptr<KoGameSettings> settings;
  KoMachineDefinition machine;
  platform::Harness harness;
  KoMachineScreen screen;
  StoreSpy store;
  platform::EventToken ledger;
  std::vector<KoCoinChange> changes;
};

}  // namespace reelhall::testing
