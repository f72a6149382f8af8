#pragma once

#include "machine/KoReels.h"
#include "maths/KoSymbolType.h"
#include "maths/bonus/KoLFBonusGameSettings.h"

namespace reelhall {

class KoLFBGStartAlert;
class KoLFBonusGame;
class KoLFFreeGamePanel;

// The farm machine's controller: a bonus scatter opens the mill bonus with mill spins and free
// spins, a free-spin scatter goes straight to the free games, and free-spin scatters during free
// games add spins. Its feature file also keeps the mill bonus and the free games' multiplier.
class KoLFReels : public KoReels {
 public:
  static constexpr const char* kMoreSpinsMessage = "MORE SPINS!";
  static constexpr float kMoreSpinsSeconds = 2.5f;

  // The mill bonus start pop-up (it knows the bonus game).
  KoLFBGStartAlert* alert = nullptr;

  // The mill settings a scatter of `count` symbols gives; during free games a free-spin scatter
  // instead adds its spins to the running free game (and gives no settings).
  KoLFBonusGameSettings SettingsForScatter(int count, KoSymbolType symbolType);

  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override;
  void UpdateFreeGamePanel(bool value) override;
  std::optional<KoFeatureRecord> FeatureRecord() const override;
  bool ResumeFeature(const KoFeatureRecord& record) override;
  void RestoreFreeGame(const KoFeatureRecord& record) override;

 private:
  KoLFBonusGame* bonusGame() const;
  // This spin's wins hold a bonus scatter that opens the mill.
  bool MillOpensThisSpin() const;
  // The free-game panel as the farm's; logged when it is another.
  KoLFFreeGamePanel* farmPanel() const;
};

}  // namespace reelhall
