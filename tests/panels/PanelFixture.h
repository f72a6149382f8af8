/*
 * Gives panel tests a working machine screen: the constructor registers the clips and starts
 * recording coin changes, and BuildScreen then creates the sound manager and panels in the harness
 * scene. Tests act through the raw pointers it fills in and compare the profile's balance with the
 * ledger. BuildScreen must run before coins() or those pointers are used, while values the panels
 * should start from are set on the profile before it.
 */
#pragma once

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "machine/KoReels.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoExperiencePanel.h"
#include "panels/KoUtilities.h"
#include "panels/KoLevelUpAlert.h"
#include "panels/KoTopPanel.h"
#include "platform/headless/Harness.h"
#include "sound/KoSoundManager.h"
#include "state/ProfileFixture.h"

namespace reelhall::testing {

// A machine screen's panels as the screen builder makes them, on the virtual clock, with a
// profile of its own, short silent clips for the sounds and every balance change recorded.
class PanelFixture : public ProfileFixture {
 protected:
  static constexpr const char* kClips[] = {"reel_spin", "slot_coins", "Win_0",    "levelup",
                                           "big_win",   "huge_win",   "mega_win", "bet_limit"};

  PanelFixture() {
    for (const char* name : kClips) {
      harness.engine().audio().RegisterClip(name, platform::SoundBuffer{std::vector<int16_t>(2 * 4410), 2});
    }
    ledgerToken = KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { ledger.push_back(c); });
  }
  // The event is static and outlives the fixture, so the callback, which captures `this`, has to
  // go while the ledger still exists.
  ~PanelFixture() override { KoBankCoinPanel::CoinLedgerEvent.Unsubscribe(ledgerToken); }

  // Builds the screen; `bottom` makes the bottom panel (a variant, or the base one).
  template <class Bottom = KoBottomPanel>
  void BuildScreen() {
    platform::Node& root = harness.scene();
    auto soundsNode = std::make_unique<platform::Node>("Sounds");
    sounds = &soundsNode->AddComponent<KoSoundManager>();
    Sound spin;
    spin.clip = "reel_spin";
    spin.loop = true;
    sounds->sounds.push_back(spin);
    for (const char* name : kClips) {
      if (name == spin.clip) continue;
      Sound s;
      s.clip = name;
      sounds->sounds.push_back(s);
    }
    root.AddChild(std::move(soundsNode));

    // The top panel comes first because the level-up alert and the bottom panel are built with its
    // coin and experience panels.
    top = &KoTopPanel::Build<KoLFTopPanel>(root, nullptr);
    levelUp = &KoLevelUpAlert::Build(root, top->coinPanel);
    top->xpPanel->alert = levelUp;
    bottom = &KoBottomPanel::Build<Bottom>(root, top->coinPanel, top->xpPanel, nullptr);
    harness.advanceFrames(1);
  }

  KoBankCoinPanel& coins() { return *top->coinPanel; }
  int64_t LedgerSum() const {
    // The 64-bit start value sets the type of the running sum; a plain 0 would narrow it to int.
    return std::accumulate(ledger.begin(), ledger.end(), int64_t{0},
                           [](int64_t sum, const KoCoinChange& c) { return sum + c.amount; });
  }

  // Declared before the harness, so the profile is there before the scene and is destroyed after
  // it.
  std::unique_ptr<KoGameSettings> profile = StartProfile();
  platform::Harness harness;
  KoSoundManager* sounds = nullptr;
  KoTopPanel* top = nullptr;
  KoLevelUpAlert* levelUp = nullptr;
  KoBottomPanel* bottom = nullptr;
  std::vector<KoCoinChange> ledger;
  platform::EventToken ledgerToken;
};

}  // namespace reelhall::testing
