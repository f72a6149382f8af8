#pragma once

#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace reelhall {

class KoLFReels;

// A development aid, not for players: B opens the mill bonus as a scatter of four bonus symbols
// would, so the bonus and its free games can be played through without waiting for the reels.
// Only on an idle machine outside free games. A screen adds it when development keys are asked
// for.
class KoLFDevelopmentKeys : public platform::Component {
 public:
  static constexpr platform::Key kBonusKey = platform::Key::B;
  static constexpr int kBonusSymbols = 4;

  KoLFReels* reels = nullptr;

  void OnKey(const platform::InputEvent& event);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::EventToken _subscription;
};

}  // namespace reelhall
