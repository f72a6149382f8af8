#pragma once

#include "machine/KoReels.h"
#include "maths/bonus/KoCSBonusGameSettings.h"

namespace reelhall {

class KoCSFreeGamePanel;
class KoCSWinAlert;
class KoZLGamble;

// The classic-seven controller: 3, 4 or 5 scatters announce 10, 15 or 20 free spins at x1, x2 or
// x3 on the win pop-up, whose collect starts them. Its feature file also keeps the free games'
// multiplier, the free games announced on a pop-up not yet collected (a machine reopened after a
// kill plays them), and a gamble stake not yet paid (offered on the reward pop-up).
class KoCSReels : public KoReels {
 public:
  KoCSWinAlert* alert = nullptr;
  KoZLGamble* gamble = nullptr;  // may be absent

  // The settings of `count` scatters (6 or more count as 5); fewer than 3 give none.
  static KoCSBonusGameSettings SettingsForScatter(int count);
  const KoCSBonusGameSettings& settings() const { return _settings; }

  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override;
  void UpdateFreeGamePanel(bool value) override;
  std::optional<KoFeatureRecord> FeatureRecord() const override;
  void RestoreFreeGame(const KoFeatureRecord& record) override;

 private:
  // The free-game panel as this machine's; logged when it is another.
  KoCSFreeGamePanel* csPanel() const;

  KoCSBonusGameSettings _settings;
};

}  // namespace reelhall
