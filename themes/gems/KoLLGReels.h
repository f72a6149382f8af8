#pragma once

#include "machine/KoReels.h"
#include "maths/KoSymbolType.h"
#include "themes/gems/KoLLGBonusGameSettings.h"

namespace reelhall {

class KoLLGBGStartAlert;
class KoLLGBonusGame;
class KoLFFreeGamePanel;

// The gems machine's controller: every scatter win shows the pick bonus's start pop-up, with
// prizes x1, x2 or x5 for 3, 4 or 5 bonus symbols, in free games too. The machine starts no free
// games of its own; free games started from elsewhere show their bet on the free-game panel. Its
// feature file keeps the pick bonus from the start pop-up to the collect.
class KoLLGReels : public KoReels {
 public:
  // The pick bonus start pop-up (it knows the bonus game).
  KoLLGBGStartAlert* alert = nullptr;

  KoLLGBonusGameSettings SettingsForScatter(int count, KoSymbolType symbolType);

  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override;
  void UpdateFreeGamePanel(bool value) override;
  std::optional<KoFeatureRecord> FeatureRecord() const override;
  bool ResumeFeature(const KoFeatureRecord& record) override;

 private:
  KoLLGBonusGame* bonusGame() const;
};

}  // namespace reelhall
