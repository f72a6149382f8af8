#pragma once

#include <memory>

#include "panels/gamble/KoZLGamble.h"
#include "panels/gamble/KoZLGambleAlert.h"
#include "platform/Button.h"
#include "platform/Node.h"

namespace reelhall {

class KoBankCoinPanel;
class KoBottomPanel;
class KoReels;

// The pieces of a built gamble, for a machine screen's wiring and for tests.
struct KoGambleParts {
  KoZLGamble* gamble = nullptr;
  KoZLGambleAlert* alert = nullptr;
  platform::Button* collectButton = nullptr;
};

namespace detail {
// The gamble's tree (dimmer, card table, stake, collect button) on the detached `root` with
// `gamble` on it, and its collect pop-up; attaches both under `parent`.
KoGambleParts FinishGamble(platform::Node& parent, std::unique_ptr<platform::Node> root, KoZLGamble& gamble,
                           KoBankCoinPanel* coins, KoBottomPanel* bottomPanel);
}  // namespace detail

// Builds the gamble over everything under `parent` (closed): `T` is KoZLGamble or a machine's
// own (KoCSGamble). Its collect pop-up pays into `coins` and clears `bottomPanel`'s win.
template <class T = KoZLGamble>
KoGambleParts BuildGamble(platform::Node& parent, KoBankCoinPanel* coins, KoBottomPanel* bottomPanel) {
  auto root = std::make_unique<platform::Node>("Gamble");
  T& gamble = root->AddComponent<T>();
  return detail::FinishGamble(parent, std::move(root), gamble, coins, bottomPanel);
}

// Keeps the gamble's stake in the machine's feature file: written at every change, its collect
// paid once across a kill, and, when `takenFromTheBalance` (a panel that credited the win), its
// take out of the balance recorded first too (KoReels::PayFeature, KoReels::StakeFeature).
void KeepStakeInFeatureFile(KoZLGamble& gamble, KoReels& reels, bool takenFromTheBalance);

}  // namespace reelhall
