#pragma once

#include <optional>

#include "machine/KoReels.h"
#include "maths/KoSymbolType.h"

namespace reelhall {

class KoZLBGStartAlert;
class KoZLBonusGame;
class KoZLFreeGamePanel;
class KoZLGamble;

// The zombie machine's controller: every scatter win announces the grave bonus with 3, 4 or 5
// graves to open, and the free games it gives play at its multiplier. Its feature file also
// keeps the free games' multiplier, the grave bonus under way (one a free spin won beside its
// free games) and the base-game win the zombie panel holds out of the balance (or its gamble has
// at stake), which a reopened machine pays.
class KoZLReel : public KoReels {
 public:
  KoZLBGStartAlert* alert = nullptr;
  KoZLGamble* gamble = nullptr;  // may be absent

  // The graves a scatter of `count` symbols opens: 3 (also below 3), 4 or 5 (also above 5).
  static int SettingsForScatter(int count);

  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override;
  void UpdateFreeGamePanel(bool value) override;
  std::optional<KoFeatureRecord> FeatureRecord() const override;
  void RestoreFreeGame(const KoFeatureRecord& record) override;
  bool ResumeFeature(const KoFeatureRecord& record) override;

 private:
  KoZLBonusGame* bonusGame() const;
  // The grave bonus from its start pop-up to its collect, as the feature file keeps it.
  std::optional<KoFeatureRecord::Grave> GraveBonusUnderWay() const;
  // The grave bonus of the record: its start pop-up, its field, its win pop-up, or (its coins
  // paid) the free games it won, started or added to those running.
  bool ResumeGraveBonus(const KoFeatureRecord::Grave& saved);
  // What the base game owes the player out of the balance: the panel's waiting win or the stake.
  int64_t HeldWin() const;
  // The free-game panel as the zombie's; logged when it is another.
  KoZLFreeGamePanel* zombiePanel() const;

  // The grave bonus under way was won by a free spin: the free games' record keeps it beside them.
  bool _bonusInFreeGames = false;
};

}  // namespace reelhall
