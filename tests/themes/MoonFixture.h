#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "machine/KoReel.h"
#include "machine/MachineTestSupport.h"
#include "maths/MachineLoader.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/Harness.h"
#include "scenes/NovaLirudiScene.h"
#include "state/KoGameSettings.h"
#include "themes/moon/KoSBWMBSWinAlert.h"
#include "themes/moon/KoSBWMSymbol.h"

namespace reelhall::testing {

inline nlohmann::json MachineJson(const char* file) {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines" / file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

inline nlohmann::json MoonMachineJson() { return MachineJson("NovaLirudi.json"); }

// Strips for a known bonus: reel c's base strip is `base[c]`, its free strip `free[c]`.
// "40" alone fills the reel's four rows with moons; "40 1 2 3" shows exactly one moon.
inline void SetStrips(nlohmann::json& machine, const std::vector<std::string>& base,
                      const std::vector<std::string>& free) {
  for (size_t c = 0; c < machine["reels"].size(); ++c) {
    machine["reels"][c]["strip"] = base[c];
    machine["reels"][c]["freeStrip"] = free[c];
  }
}

inline const std::string kMoons = "40";
inline const std::string kOneMoon = "40 1 2 3";
// No moon. The tests put moons on the first reel, so these never make a line win in the base
// game; in the bonus only moons count.
inline const std::string kBlank = "5 6 7 8 5 6";

// A moon machine screen on the headless backend with a fresh profile; every balance change is
// kept from the ledger.
class MoonMachineFixture : public ::testing::Test {
 protected:
  void Build(const nlohmann::json& machineJson = MoonMachineJson()) {
    platform::Random::Global().Seed(77);
    settings = std::make_unique<KoGameSettings>(storage);
    ASSERT_TRUE(settings->Awake());
    auto loaded = MachineLoader::FromText(machineJson.dump(), "NovaLirudi");
    ASSERT_TRUE(loaded.machine) << (loaded.errors.empty() ? "" : loaded.errors.front());
    machine = std::move(*loaded.machine);
    KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { changes.push_back(c); }, this);
    moon = BuildMoonMachineScreen(harness.scene(), machine);
    harness.advanceFrames(2);
    start = bank();
    bet = moon.screen.bottomPanel->totalBet();
  }
  void TearDown() override { KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this); }

  KoSBWMReels& reels() { return *moon.reels; }
  KoSBWMBSWinAlert& bonusAlert() { return *moon.bonus.winAlert; }
  int64_t bank() { return moon.screen.bottomPanel->coins->bank(); }
  int64_t lineBet() { return static_cast<int64_t>(reels().lineBet); }

  // The values of the moons standing on the reels now, in line bets.
  int64_t MoonValuesOnTheReels() {
    int64_t sum = 0;
    for (KoReel* reel : reels().reels)
      for (int row = 0; row <= reel->count() - 2; ++row)
        if (auto* s = dynamic_cast<KoSBWMSymbol*>((*reel)[row])) sum += s->winMoonAmount();
    return sum;
  }
  // The values the stuck moons show, in line bets.
  int64_t StuckMoonValues() {
    int64_t sum = 0;
    for (const auto& [cell, stuck] : reels().stickingSymbols) sum += dynamic_cast<KoSBWMSymbol&>(*stuck).winMoonAmount();
    return sum;
  }

  // A base spin that triggers the bonus, up to its pop-up; returns what the moons were worth.
  int64_t SpinTheTrigger() {
    reels().Spin();
    EXPECT_TRUE(harness.advanceUntil(20, [&] { return bonusAlert().active(); }));
    return StuckMoonValues() * lineBet();
  }
  // Collects the bonus pop-up and plays the bonus out, up to the reward that closes it.
  void PlayTheBonus() {
    harness.advance(1.5);
    harness.click(bonusAlert().collectButton->node());
    harness.click(bonusAlert().collectButton->node());
    EXPECT_TRUE(reels().freeGame());
    EXPECT_TRUE(harness.advanceUntil(120, [&] { return !reels().freeGame(); }));
  }
  // Collects the closing reward when there is one.
  void CollectTheReward() {
    KoAlertRewardAnim* alert = moon.screen.rewardAlert;
    // A big total is celebrated first; the reward pop-up follows once the celebration has gone.
    if (!harness.advanceUntil(30, [&] { return alert->active(); })) return;
    harness.advance(1.5);
    harness.click(alert->collectButton->node());
    harness.advance(1.5);
  }

  int64_t Sum(std::string_view reason) const {
    int64_t sum = 0;
    for (const auto& c : changes)
      if (c.reason == reason) sum += c.amount;
    return sum;
  }
  int Entries(std::string_view reason) const {
    return static_cast<int>(std::count_if(changes.begin(), changes.end(), [&](const auto& c) { return c.reason == reason; }));
  }
  // Every coin that moved is in the ledger, and nothing else moved.
  void ExpectLedgerBalanced() {
    int64_t sum = 0;
    for (const auto& c : changes) sum += c.amount;
    EXPECT_EQ(bank(), start + sum);
  }

  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
  MemoryStorage storage;
  std::unique_ptr<KoGameSettings> settings;
  KoMachineDefinition machine;
  platform::Harness harness;
  KoSBWMMachineScreen moon;
  std::vector<KoCoinChange> changes;
  int64_t start = 0;
  int64_t bet = 0;
};

}  // namespace reelhall::testing
