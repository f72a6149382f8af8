// Every playable machine of the game, as shipped, spun on auto-spin by a player who answers
// whatever comes up in front (pop-ups, bonus games, the gamble) at random and now and then
// gambles a win: the machine never
// stalls, and at the end every coin of the balance is accounted for by the ledger.
//
// A short run is part of the test suite. For a soak at scale, set REELHALL_SOAK_SPINS (spins per
// machine) and REELHALL_SOAK_SEED, preferably in the sanitizer build, so LeakSanitizer checks
// the whole run:
//   REELHALL_SOAK_SPINS=200000 build-asan/tests/test_scenes --gtest_filter='Soak/*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "machine/KoReel.h"
#include "machine/KoSimulationSwitch.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoFrontLayer.h"
#include "platform/Button.h"
#include "platform/Toggle.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "scenes/KoGameMachines.h"
#include "sound/KoSoundManager.h"

namespace reelhall::testing {
namespace {

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// The shipped machine files with quick reel timings (the rules untouched), so a soak spends its
// time in the game's code rather than in waiting for reels.
class QuickContent {
 public:
  QuickContent() {
    std::filesystem::create_directories(_folder.path() / "machines");
    std::filesystem::create_directory_symlink(kSourceContent / "art", _folder.path() / "art");
    for (const auto& entry : std::filesystem::directory_iterator(kSourceContent / "machines")) {
      std::ifstream in(entry.path());
      nlohmann::json machine = nlohmann::json::parse(in);
      machine["timings"] = {{"rollTimes", 10},          {"minSpinDuration", 0.3}, {"eachReelStopDelay", 0.05},
                            {"startDuration", 0.05},     {"bounceDuration", 0.05}, {"eachReelStartDelay", 0.02},
                            {"reelPauseDelay", 0.2}};
      std::ofstream(_folder.path() / "machines" / entry.path().filename()) << machine.dump();
    }
  }
  std::filesystem::path root() const { return _folder.path(); }

 private:
  TempFolder _folder;
};

// Every machine of the lobby whose scene the game can open.
std::vector<std::string> PlayableMachines() {
  platform::Harness harness;
  RegisterGameScenes(harness.engine().scenes(), kSourceContent);
  RegisterPackMachinesUnpackedIn(harness.engine().scenes(), kSourceContent);
  std::vector<std::string> names;
  for (const KoGameMachine& machine : kGameMachines)
    if (harness.engine().scenes().CanLoad(machine.machineScene)) names.emplace_back(machine.machineScene);
  return names;
}

// Answers the layer in front the way a player who does not care might: its main button, one
// of its buttons, or the key that closes it.
class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed) : _random(seed) {}

  void Answer(KoFrontLayer& layer, platform::Harness& harness) {
    if (platform::Button* main = layer.mainButton(); main && main->IsInteractable() && Chance(0.8)) {
      harness.click(main->node());
      return;
    }
    // Its buttons and the tiles still face down (a pick bonus's chests, the graves).
    std::vector<platform::Selectable*> choices;
    if (auto* component = dynamic_cast<platform::Component*>(&layer)) {
      // Everything but the share: a picture of the screen needs a window.
      for (platform::Button* button : component->node().GetComponentsInChildren<platform::Button>())
        if (button->IsInteractable() && button->node().name() != "Share") choices.push_back(button);
      for (platform::Toggle* tile : component->node().GetComponentsInChildren<platform::Toggle>())
        if (tile->IsInteractable() && !tile->isOn()) choices.push_back(tile);
    }
    if (!choices.empty() && Chance(0.7)) {
      harness.click(choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(_random)]->node());
    } else {
      layer.Dismiss();
    }
  }

  // The machine waits for the player: now and then gamble the last win when the offer is lit
  // (some machines offer it only between spins by hand), stop auto-spin, or spin by hand;
  // otherwise (re)start auto-spin, which a feature or the gamble turned off.
  void PlayOn(KoReels& reels, platform::Harness& harness) {
    for (platform::Button* button : harness.scene().GetComponentsInChildren<platform::Button>()) {
      if (button->node().name() == "Gamble" && button->IsInteractable() && Chance(0.3)) {
        harness.click(button->node());
        ++gambles;
        return;
      }
    }
    if (reels.autoSpin()) {
      if (Chance(0.02)) reels.SetAutoSpin(false);
    } else if (Chance(0.5)) {
      reels.Spin();
    } else {
      reels.SetAutoSpin(true);
    }
  }
  int gambles = 0;

 private:
  bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
  std::mt19937_64 _random;
};

// Every change of the balance while it lives; it stops listening however the test ends.
struct LedgerRecorder {
  LedgerRecorder() {
    KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& change) { changes.push_back(change); }, this);
  }
  ~LedgerRecorder() { KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this); }
  std::vector<KoCoinChange> changes;
};

// What a stalled machine shows, for the failure message.
std::string StallState(KoReels& reels, platform::Harness& harness) {
  std::string state = ": enable " + std::to_string(reels.enable()) + ", auto-spin " + std::to_string(reels.autoSpin()) +
                      ", free game " + std::to_string(reels.freeGame()) + ", turning reels";
  for (KoReel* reel : reels.reels) state += reel && reel->turning() ? " 1" : " 0";
  if (KoFrontLayer* front = TopFrontLayer(harness.scene()))
    state += ", in front: " + (dynamic_cast<platform::Component*>(front) ? dynamic_cast<platform::Component*>(front)->node().name() : "?");
  return state;
}

class Soak : public ::testing::TestWithParam<std::string> {
 protected:
  ~Soak() override { platform::DataFolder::SetOverride(std::nullopt); }
};

TEST_P(Soak, AutoSpinsWithRandomAnswersNeverStallAndAccountForEveryCoin) {
  const uint64_t spins = FromEnvironment("REELHALL_SOAK_SPINS", 150);
  const uint64_t seed = FromEnvironment("REELHALL_SOAK_SEED", 20270102);
  platform::Random::Global().Seed(seed);
  QuickContent content;
  TempFolder data;
  platform::DataFolder::SetOverride(data.path());
  platform::ScopedLogSink quiet([](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error) ADD_FAILURE() << line;
  });
  KoGameSettings profile;
  profile.Awake();
  profile.setCoins(1'000'000'000'000);
  const int64_t start = profile.coins();
  LedgerRecorder ledger;

  {
    platform::Harness harness({.framesPerSecond = 10});
    KoSoundManager::RegisterSynthesizedClips(harness.engine().audio());
    RegisterGameScenes(harness.engine().scenes(), content.root());
    RegisterPackMachinesUnpackedIn(harness.engine().scenes(), content.root());
    harness.engine().scenes().LoadNow(GetParam());
    harness.advanceFrames(2);
    KoReels* reels = KoReels::instance();
    ASSERT_NE(reels, nullptr) << GetParam() << " did not open";

    KoSpinCounters counters;
    platform::ScopedInstance counting(counters);
    RandomPlayer player(seed);
    const auto idle = [&] {
      if (!reels->enable()) return false;
      for (KoReel* reel : reels->reels)
        if (reel && reel->turning()) return false;
      return true;
    };
    int freeGames = 0, answers = 0;
    reels->FreeGameValueChangedEvent.Subscribe([&](bool on) { freeGames += on ? 1 : 0; }, &freeGames);
    reels->SetAutoSpin(true);
    double sinceLastSpin = 0;
    int lastSpins = 0;
    while (uint64_t(counters.numSpins) < spins) {
      harness.advanceFrames(1);
      if (KoFrontLayer* front = TopFrontLayer(harness.scene())) {
        player.Answer(*front, harness);
        ++answers;
      } else if (!reels->freeGame() && idle()) {
        player.PlayOn(*reels, harness);
      }
      sinceLastSpin = counters.numSpins == lastSpins ? sinceLastSpin + 0.1 : 0;
      lastSpins = counters.numSpins;
      ASSERT_LT(sinceLastSpin, 600) << GetParam() << " stalled after spin " << lastSpins << StallState(*reels, harness);
    }
    reels->SetAutoSpin(false);
    for (double waited = 0; waited < 600 && (!idle() || reels->freeGame() || TopFrontLayer(harness.scene()));
         waited += 0.1) {
      harness.advanceFrames(1);
      if (KoFrontLayer* front = TopFrontLayer(harness.scene())) player.Answer(*front, harness);
    }
    harness.advance(3);

    // Each change starts from the balance the one before left, and their sum is the difference.
    int64_t running = start;
    for (const KoCoinChange& change : ledger.changes) {
      running += change.amount;
      ASSERT_EQ(change.balance, running) << GetParam();
      ASSERT_NE(change.reason, KoCoinReason::Unspecified) << GetParam();
    }
    EXPECT_EQ(profile.coins(), running) << GetParam();
    EXPECT_GE(uint64_t(counters.numSpins), spins);
    const auto bets = std::count_if(ledger.changes.begin(), ledger.changes.end(),
                                    [](const KoCoinChange& change) { return change.reason == KoCoinReason::Bet; });
    std::cout << GetParam() << ": " << counters.numSpins << " spins (" << bets << " paid), " << freeGames
              << " free-game rounds, " << player.gambles << " gambles, " << answers << " answers to what came up in front, " << ledger.changes.size()
              << " ledger entries, balance " << start << " -> " << profile.coins() << "\n";
    reels->FreeGameValueChangedEvent.UnsubscribeOwner(&freeGames);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, Soak, ::testing::ValuesIn(PlayableMachines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace reelhall::testing
