#pragma once

#include <optional>

#include "machine/KoReels.h"
#include "maths/KoSymbolType.h"

namespace reelhall {

class KoZLBGStartAlert;
class KoZLBonusGame;
class KoZLFreeGamePanel;

// The zombie machine's controller: every scatter win announces the grave bonus with 3, 4 or 5
// graves to open, and the free games it gives play at its multiplier. Its feature file also
// keeps the free games' multiplier.
class KoZLReel : public KoReels {
 public:
  KoZLBGStartAlert* alert = nullptr;

  // The graves a scatter of `count` symbols opens: 3 (also below 3), 4 or 5 (also above 5).
  static int SettingsForScatter(int count);

  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override;
  void UpdateFreeGamePanel(bool value) override;
  std::optional<KoFeatureRecord> FeatureRecord() const override;
  void RestoreFreeGame(const KoFeatureRecord& record) override;

 private:
  KoZLBonusGame* bonusGame() const;
  // The free-game panel as the zombie's; logged when it is another.
  KoZLFreeGamePanel* zombiePanel() const;
};

}  // namespace reelhall
