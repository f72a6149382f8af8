#pragma once

#include "maths/bonus/KoZLGraveLayout.h"
#include "panels/KoAlert.h"
#include "platform/Button.h"
#include "platform/Text.h"

namespace reelhall {

class KoReels;
class KoZLBonusGame;

// The pop-up that announces the grave bonus with the number of graves the scatter win allows;
// its collect opens the field.
class KoZLBGStartAlert : public KoAlert {
 public:
  static constexpr int kMinGraves = KoZLGraveLayout::kFewestPicks;
  static constexpr int kMaxGraves = KoZLGraveLayout::kMostPicks;

  KoZLBonusGame* bonusGame = nullptr;
  KoReels* reels = nullptr;
  platform::Button* startButton = nullptr;
  platform::Text* gravesLabel = nullptr;  // "OPEN 4 GRAVES"

  int graveCount() const { return _graveCount; }
  // Set by the machine before the pop-up appears; shown on the board.
  void setGraveCount(int value);

  // The collect: hide this pop-up, open the field and stop the win presentation behind it.
  void Answer() override;
  platform::Button* mainButton() const override { return startButton; }

 private:
  int _graveCount = kMinGraves;
};

}  // namespace reelhall
