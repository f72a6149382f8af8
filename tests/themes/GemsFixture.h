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

#include "machine/MachineTestSupport.h"
#include "maths/MachineLoader.h"
#include "maths/bonus/KoPickBonusRules.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/Harness.h"
#include "scenes/KoLLGMachineScreen.h"
#include "state/KoGameSettings.h"
#include "themes/gems/KoLLGBGPickSymbol.h"
#include "themes/gems/KoLLGBGStartAlert.h"
#include "themes/gems/KoLLGBSWinAlert.h"
#include "themes/gems/KoLLGBonusGame.h"
#include "panels/KoStrikeBox.h"

namespace reelhall::testing {

inline nlohmann::json GemsMachineJson() {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines/VivaRodiZedi.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// A gems machine screen on the headless backend with a fresh profile; every balance change is
// kept from the ledger, and each test ends by checking that the ledger explains the balance.
class GemsMachineFixture : public ::testing::Test {
 protected:
  void Build(nlohmann::json machineJson = GemsMachineJson()) {
    platform::Random::Global().Seed(5);
    settings = std::make_unique<KoGameSettings>(storage);
    ASSERT_TRUE(settings->Awake());
    auto loaded = MachineLoader::FromText(machineJson.dump(), "VivaRodiZedi");
    ASSERT_TRUE(loaded.machine) << (loaded.errors.empty() ? "" : loaded.errors.front());
    machine = std::move(*loaded.machine);
    KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { changes.push_back(c); }, this);
    gems = BuildGemsMachineScreen(harness.scene(), machine);
    gems.screen.topPanel->store = &store;
    harness.advanceFrames(2);
    startBalance = settings->coins();
    changes.clear();
  }
  void TearDown() override { KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this); }
  // The game killed and started again on the data folder as it is now; the ledger runs on.
  void Restart() {
    KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this);
    KillTheGame(harness, settings, storage, storage.files());
    const int64_t firstBalance = startBalance;
    std::vector<KoCoinChange> before = std::move(changes);
    Build();
    startBalance = firstBalance;
    changes.insert(changes.begin(), before.begin(), before.end());
  }

  KoLLGReels& reels() { return *gems.reels; }
  KoLLGBonusGame& bonus() { return *gems.bonus.bonusGame; }
  KoLLGBGStartAlert& startAlert() { return *gems.bonus.startAlert; }
  KoLLGBSWinAlert& winAlert() { return *gems.bonus.winAlert; }
  std::vector<KoLLGBGPickSymbol*>& tiles() { return gems.bonus.tiles; }
  int64_t totalBet() { return gems.screen.bottomPanel->totalBet(); }
  int64_t Scaled(int multiplier, int64_t units) {
    return KoPickBonusRules::Scaled(multiplier, units, totalBet(), machine.unitBet);
  }

  // A scatter win of `count` bonus symbols, the start pop-up's button, and the first deal.
  void OpenBonus(int count, KoSymbolType type = KoSymbolType::SymbolBonus_1) {
    reels().ScatterEvent(count, type);
    harness.advance(0.6);
    harness.click(gems.bonus.startButton->node());
    harness.advance(KoLLGBonusGame::kFadeSeconds + KoLLGBonusGame::kDealDelaySeconds + 0.1);
  }
  // The first tile of the level worth a prize (want true) or a strike (want false) not yet
  // turned over.
  KoLLGBGPickSymbol* TileWith(bool prize) {
    for (KoLLGBGPickSymbol* tile : tiles())
      if (tile->faceDown() && (tile->pickValue != 0) == prize) return tile;
    return nullptr;
  }
  // Picks as the player does: a click on the tile.
  void Pick(KoLLGBGPickSymbol& tile) {
    harness.click(tile.node());
    harness.advanceFrames(1);
  }
  // Picks a prize and waits for the next level's deal (or the end).
  int64_t PickPrizeAndGoOn() {
    KoLLGBGPickSymbol* tile = TileWith(true);
    EXPECT_NE(tile, nullptr);
    if (!tile) return 0;
    const int64_t value = tile->pickValue;
    Pick(*tile);
    harness.advance(KoLLGBonusGame::kLevelEndSeconds + 2 * KoLLGBonusGame::kDealDelaySeconds + 0.1);
    return value;
  }
  void Collect() {
    harness.advance(KoAlert::kOpeningSeconds + KoAlert::kSlideSeconds + 0.2);
    harness.click(gems.bonus.collectButton->node());
    harness.advance(2);
  }
  std::vector<int64_t> Ledger(std::string_view reason) {
    std::vector<int64_t> amounts;
    for (const auto& c : changes)
      if (c.reason == reason) amounts.push_back(c.amount);
    return amounts;
  }
  // The balance is the starting one plus every change the ledger heard, to the coin.
  void ExpectLedgerBalanced() {
    const int64_t sum = std::accumulate(changes.begin(), changes.end(), int64_t{0},
                                        [](int64_t s, const KoCoinChange& c) { return s + c.amount; });
    EXPECT_EQ(settings->coins(), startBalance + sum);
  }

  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
  MemoryStorage storage;
  StoreSpy store;
  std::unique_ptr<KoGameSettings> settings;
  KoMachineDefinition machine;
  platform::Harness harness;
  KoLLGMachineScreen gems;
  std::vector<KoCoinChange> changes;
  int64_t startBalance = 0;
};

}  // namespace reelhall::testing
