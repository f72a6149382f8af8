#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "maths/MachineLoader.h"
#include "machine/MachineTestSupport.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/Harness.h"
#include "state/KoGameSettings.h"
#include "themes/farm/KoLFBGMill.h"
#include "themes/farm/KoLFBGReward.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFBSWinAlert.h"
#include "themes/farm/KoLFBonusGame.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "scenes/KoLFMachineScreen.h"

namespace reelhall::testing {

// The farm machine's own content file.
inline nlohmann::json FarmMachineJson() {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines/ViredOrad.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// A wheel whose every slot holds the same prize, so each turn's prizes are known.
inline nlohmann::json UniformWheel(const std::string& prize, int slots = 12, int arrows = 4) {
  return {{"slots", std::vector<std::string>(static_cast<size_t>(slots), prize)}, {"arrows", arrows}};
}

// Base strips that always show exactly one bonus symbol on reels 0..`bonusReels`-1 and none on
// the others, with no free-spin symbols.
inline void ForceBonusSymbols(nlohmann::json& machine, int bonusReels) {
  for (size_t c = 0; c < machine["reels"].size(); ++c)
    machine["reels"][c]["strip"] = static_cast<int>(c) < bonusReels ? "50 1 2" : "3 4 5";
}

// A farm machine screen on the headless backend with a fresh profile; every balance change is
// kept from the ledger.
template <class Reels = KoLFReels>
class FarmMachineFixture : public ::testing::Test {
 protected:
  explicit FarmMachineFixture(platform::HeadlessOptions options = {}) : harness(options) {}

  void Build(nlohmann::json machineJson = FarmMachineJson()) {
    platform::Random::Global().Seed(99);
    settings = std::make_unique<KoGameSettings>(storage);
    ASSERT_TRUE(settings->Awake());
    auto loaded = MachineLoader::FromText(machineJson.dump(), "ViredOrad");
    ASSERT_TRUE(loaded.machine) << (loaded.errors.empty() ? "" : loaded.errors.front());
    machine = std::move(*loaded.machine);
    KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { changes.push_back(c); }, this);
    farm = BuildFarmMachineScreen<Reels>(harness.scene(), machine);
    farm.screen.topPanel->store = &store;
    harness.advanceFrames(2);
  }
  void BuildWithWheel(const nlohmann::json& wheel) {
    nlohmann::json json = FarmMachineJson();
    json["screen"]["mill"] = wheel;
    Build(json);
  }
  void TearDown() override { KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this); }

  KoLFReels& reels() { return *farm.reels; }
  KoLFBonusGame& bonus() { return *farm.bonus.bonusGame; }
  KoLFBGMill& mill() { return *farm.bonus.mill; }
  KoLFBGStartAlert& startAlert() { return *farm.bonus.startAlert; }
  KoLFBSWinAlert& winAlert() { return *farm.bonus.winAlert; }
  KoLFFreeGamePanel& freeGamePanel() { return *farm.freeGamePanel; }

  // Opens the mill as the start pop-up's button does.
  void OpenMill(KoLFBonusGameSettings s) {
    reels().ScatterEvent(s.spins, KoSymbolType::SymbolBonus_1);
    startAlert().settings = s;
    harness.advance(0.6);
    harness.click(farm.bonus.startButton->node());
    harness.advance(0.5);
  }
  // One press of the mill's spin button and the whole turn.
  void TurnMill() {
    harness.click(farm.bonus.spinButton->node());
    harness.advance(KoLFBGMill::kTurnSeconds);
  }
  int ActiveArrows() {
    return static_cast<int>(std::count_if(mill().arrows.begin(), mill().arrows.end(),
                                          [](platform::Node* a) { return a->activeSelf(); }));
  }
  std::vector<int64_t> Ledger(std::string_view reason) {
    std::vector<int64_t> amounts;
    for (const auto& c : changes)
      if (c.reason == reason) amounts.push_back(c.amount);
    return amounts;
  }

  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
  MemoryStorage storage;
  StoreSpy store;
  std::unique_ptr<KoGameSettings> settings;
  KoMachineDefinition machine;
  platform::Harness harness;
  KoLFMachineScreen farm;
  std::vector<KoCoinChange> changes;
};

}  // namespace reelhall::testing
