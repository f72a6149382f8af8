/*
 * Turns two key presses into a bonus on an idle machine. OnEnable subscribes OnKey to the engine's
 * key events and OnDisable gives the subscription back. OnKey then leads to one of two paths, both
 * closed unless idle() agrees: one raises the scatter event at once, the other searches the base
 * strips and hands the found positions to the controller for its next spin.
 */
#include "themes/farm/KoLFDevelopmentKeys.h"

#include <algorithm>
#include <string>

#include "machine/KoReel.h"
#include "maths/KoSymbolType.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "machine/KoMachinePorts.h"
#include "machine/KoReels.h"

namespace reelhall {

namespace {

constexpr int kBonusId = static_cast<int>(KoSymbolType::SymbolBonus_1);
constexpr int kFreeSpinId = static_cast<int>(KoSymbolType::SymbolFreeSpin_S_1);

// A base-strip position of `reel` whose visible rows hold `bonus` bonus symbols (0 or 1),
// without free-spin symbols when there is such a place. -1 when there is none at all.
int PositionShowing(const KoReels& controller, const KoReel& reel, int bonus) {
  // The search moves a local copy of the strips, set to the base game.
  KoReelStrips probe = reel.strips();
  probe.setFreegame(false);
  const int rows = std::min(controller.rows, probe.count());
  int fallback = -1;
  for (int p = 0; p < static_cast<int>(probe.reelStripList().size()); ++p) {
    probe.setCurSymbolNode(p);
    // The ids are asked for with the controller's own spin timings, so they tell where a spin
    // begun at p ends, not what shows at p.
    const std::vector<int> ids = probe.GetSymbolIDsAtEnd(controller.timings.minSpinDuration, controller.timings.eachReelStopDelay);
    const auto visible = ids.begin() + rows;
    if (std::count(ids.begin(), visible, kBonusId) != bonus) continue;
    if (std::find(ids.begin(), visible, kFreeSpinId) == visible) return p;
    // Kept only in case no cleaner place follows: if p = 3 shows a free-spin symbol as well and p
    // = 9 does not, 9 is returned; without 9, 3 is.
    if (fallback < 0) fallback = p;
  }
  return fallback;
}

}  // namespace

void KoLFDevelopmentKeys::OnEnable() {
  if (platform::Engine* live = engine())
    _subscription = live->input().keyEvent.Subscribe([this](const platform::InputEvent& e) { OnKey(e); }, this);
}

void KoLFDevelopmentKeys::OnDisable() {
  if (platform::Engine* live = engine()) live->input().keyEvent.Unsubscribe(_subscription);
  _subscription = {};
}

void KoLFDevelopmentKeys::OnKey(const platform::InputEvent& event) {
  // A held key repeats its event; only the first press counts.
  if (event.kind != platform::InputEvent::Kind::KeyDown || event.repeat) return;
  if (event.key == kBonusKey) OpenBonus();
  if (event.key == kForceBonusKey) ForceBonusStops();
}

bool KoLFDevelopmentKeys::idle() const {
  if (!reels || !reels->enable() || reels->freeGame()) return false;
  // Never over a bonus or a pop-up already on screen.
  return !(reels->popUps && reels->popUps->popUpWaiting());
}

void KoLFDevelopmentKeys::OpenBonus() {
  if (!idle()) return;
  platform::Log::Info("Development key: the bonus opens as for four bonus symbols");
  reels->ScatterEvent(kBonusSymbols, KoSymbolType::SymbolBonus_1);
}

void KoLFDevelopmentKeys::ForceBonusStops() {
  if (!idle()) return;
  // All reels or none: one reel without a fitting place leaves the next spin unforced.
  const auto positions = BonusStartPositions(*reels, kBonusSymbols);
  if (!positions) {
    platform::Log::Error("Development key: the base strips have no stops with four bonus symbols");
    return;
  }
  platform::Log::Info("Development key: the next spin lands four bonus symbols");
  reels->ForceNextStartPositions(*positions);
}

std::optional<std::vector<int>> KoLFDevelopmentKeys::BonusStartPositions(const KoReels& reels, int bonusReels) {
  std::vector<int> positions;
  for (size_t c = 0; c < reels.reels.size(); ++c) {
    const KoReel* reel = reels.reels[c];
    // With bonusReels = 4, reels 0 to 3 look for one bonus symbol and reel 4 for none. A null reel
    // counts as having no place.
    const int p = reel ? PositionShowing(reels, *reel, static_cast<int>(c) < bonusReels ? 1 : 0) : -1;
    if (p < 0) return std::nullopt;
    positions.push_back(p);
  }
  return positions;
}

}  // namespace reelhall
