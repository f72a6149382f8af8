#pragma once

#include <optional>
#include <vector>

#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace reelhall {

class KoReels;

// Development aids, not for players, on an idle machine outside free games with nothing in
// front of it (the farm machine, and the gems machine that shares them):
// - B opens the machine's bonus as a scatter of four bonus symbols would, without waiting for
//   the reels;
// - F makes the next spin land four bonus symbols (one on each of the first four reels, none on
//   the fifth), so the bonus starts through a real spin, its win presentation and scatter event.
// A screen adds it when development keys are asked for.
class KoLFDevelopmentKeys : public platform::Component {
 public:
  static constexpr platform::Key kBonusKey = platform::Key::B;
  static constexpr platform::Key kForceBonusKey = platform::Key::F;
  static constexpr int kBonusSymbols = 4;

  KoReels* reels = nullptr;

  void OnKey(const platform::InputEvent& event);

  // Base-strip start positions, one per reel, that stop a bonus symbol in the visible rows of
  // each of the first `bonusReels` reels and on no other; the spin shows no free-spin symbol
  // where the strips allow. None when a reel's strip has no such place.
  static std::optional<std::vector<int>> BonusStartPositions(const KoReels& reels, int bonusReels);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool idle() const;
  void OpenBonus();
  void ForceBonusStops();

  platform::EventToken _subscription;
};

}  // namespace reelhall
