#pragma once

#include <cstdint>
#include <string>

#include "machine/KoReels.h"
#include "maths/bonus/KoMoonBonusRules.h"
#include "themes/moon/KoSBWMBonusGameSettings.h"

namespace reelhall {

namespace platform {
class Image;
class Text;
}  // namespace platform

class KoSBWMBGStartAlert;
class KoSBWMSymbol;
class KoStrikeBox;

// The moon machine's controller. Enough moons in the base game pay their values (with the
// spin's win, written and credited once) and stick; two seconds later the reels take the bonus
// look and the bonus pop-up offers 22 free spins in which only moons count. Each new moon pays
// and sticks; a spin without one costs one of five strikes. The bonus ends when the strikes are
// gone, when 20 moons fill the grid or when the spins run out; 17 to 20 moons add 20 to 200
// total bets.
//
// A scatter of any other symbol pays what its rule pays and starts nothing: the machine has no
// bonus for it, so it neither shows a pop-up nor plays bonus music.
class KoSBWMReels : public KoReels {
 public:
  static constexpr int maxStrikes = KoMoonBonusRules::kMaxStrikes;
  // From the trigger's win to the bonus pop-up.
  static constexpr float kTriggerSeconds = 2.0f;

  KoSBWMBGStartAlert* alert = nullptr;
  platform::Image* Background = nullptr;
  platform::Image* ReelsBackground = nullptr;
  std::string BackgroundMain, BackgroundBonus, ReelsBackgroundMain, ReelsBackgroundBonus;
  KoStrikeBox* StrikeBox = nullptr;
  platform::Text* moonGameFinishText = nullptr;
  // Shown while the bonus look is on: the strike row and the finishing text.
  platform::Node* bonusOverlay = nullptr;

  int bonusStrikesLeft() const { return _rules.bonusStrikesLeft(); }
  int prevMoonCount() const { return _rules.prevMoonCount(); }
  // The moons stuck on the reels.
  int moonCount() const { return static_cast<int>(stickingSymbols.size()); }
  // The moon bonus is on its pop-up, waiting to start, or playing.
  bool moonBonus() const { return _armed || (freeGame() && _bonusRunning); }

  void StickSymbols(bool checkFreeGame) override;
  int64_t CalculateResult(const KoPaylineList& paylines) override;
  int64_t WinAmount(const KoPaylineList& paylines) override;
  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override;
  void EndFreeGame() override;
  void UpdateFreeGamePanel(bool value) override;
  void RestoreFreeGame(const KoFeatureRecord& record) override;

  // Always Zero; during the bonus a moon scatter also counts the spin's strike.
  KoSBWMBonusGameSettings SettingsForScatter(int count, KoSymbolType symbolType);
  // Ends the bonus at the next free-spin step and adds its finish (once per bonus).
  void EndGame();

 private:
  // What the moons on the reels not stuck yet are worth at the line bet.
  int64_t NewMoonsWorth() const;
  // Sticks every moon on the reels and gives each stuck copy the value its moon showed.
  void StickMoons();
  void ArmBonus();
  void ShowBonusLook(bool bonus);
  // Greys every symbol on the reels that is not a moon (or whitens them all).
  void TintReels(bool bonus);
  int64_t baseTotalBet() const;
  KoSBWMSymbol* MoonAt(int column, int row) const;

  KoMoonBonusRules _rules;
  bool _armed = false;
  bool _bonusRunning = false;
  platform::SequenceId _trigger;
};

}  // namespace reelhall
