/*
 * Builds the standard machine screen from a factory of themed parts, then adds the grave bonus and
 * the gamble and links them to those parts. The screen has to come first, because both features
 * are built on its root and take its coin panel, reels or bottom panel. The pop-ups are dressed
 * last in each case, with the art the screen was given. The returned struct holds pointers to the
 * parts that were built, and some can be null.
 */
#include "scenes/KoZLMachineScreen.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "panels/KoBottomPanel.h"
#include "panels/KoInfo.h"
#include "panels/KoTopPanel.h"
#include "panels/gamble/KoGambleScreen.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "scenes/KoLFMachineScreen.h"
#include "themes/zombie/KoZLBGStartAlert.h"
#include "themes/zombie/KoZLBGWinAlert.h"
#include "themes/zombie/KoZLSymbol.h"

namespace reelhall {

namespace {

const KoFreeGamePlate kZombiePlate{"art/zombie/free_game_plate.svg", platform::Color::FromHex(0x1E1230)};

// The frame picture of every pay line, line 1 first; entries that are not texts are logged and
// left out (their lines take the first frame).
std::vector<std::string> PaylineFrames(const KoMachineDefinition& machine) {
  std::vector<std::string> frames;
  const nlohmann::json& screen = machine.screen.json();
  const auto found = screen.find("paylineFrames");
  // The list is optional: a machine without it gets an empty one and no log line.
  if (found == screen.end()) return frames;
  if (!found->is_array()) {
    platform::Log::Error("Machine " + machine.name + ": screen.paylineFrames is not a list; wins get no frames");
    return frames;
  }
  for (size_t i = 0; i < found->size(); ++i) {
    if ((*found)[i].is_string())
      frames.push_back((*found)[i].get<std::string>());
    else
      platform::Log::Error("Machine " + machine.name + ": screen.paylineFrames[" + std::to_string(i) + "] is not a text");
  }
  return frames;
}

// Stands in for the factory's usual panel builder, because this panel also needs multiplier labels
// and its own plate.
KoFreeGamePanel& BuildZombieFreeGamePanel(platform::Node& page) {
  KoZLFreeGamePanel& panel = KoFreeGamePanel::Build<KoZLFreeGamePanel>(page);
  detail::AddMultiplierLabels(panel);
  panel.setPlate(kZombiePlate);
  return panel;
}

KoMachineScreenFactory ZombieFactory(std::vector<std::string> frames) {
  // Of supplies the makers for the themed types. The free game panel and the symbol are then
  // replaced, as both need setting up beyond their construction.
  KoMachineScreenFactory factory =
      KoMachineScreenFactory::Of<KoZLReel, KoZLBottomPanel, KoZLTopPanel, KoZLFreeGamePanel, KoZLSymbol, KoInfo>();
  factory.freeGamePanel = BuildZombieFreeGamePanel;
  // The lambda owns the frame list and gives a copy to each symbol it makes. The list has to stay
  // whole, since the factory makes many symbols.
  factory.symbol = [frames = std::move(frames)](KoSymbol::Data data) -> std::unique_ptr<KoSymbol> {
    auto symbol = std::make_unique<KoZLSymbol>(std::move(data));
    symbol->paylineFrameTextures = frames;
    return symbol;
  };
  return factory;
}

}  // namespace

KoZLMachineScreen BuildZombieMachineScreen(platform::Node& parent, const KoMachineDefinition& machine) {
  KoZLMachineScreen zombie;
  zombie.screen = BuildMachineScreen(parent, machine, ZombieFactory(PaylineFrames(machine)));
  // These casts recover the themed types from the general pointers of the screen. A part that is
  // missing or of another type gives null, which is why the reels and the bottom panel are tested
  // before use.
  zombie.reels = dynamic_cast<KoZLReel*>(zombie.screen.reels);
  zombie.bottomPanel = dynamic_cast<KoZLBottomPanel*>(zombie.screen.bottomPanel);
  zombie.freeGamePanel = dynamic_cast<KoZLFreeGamePanel*>(zombie.screen.freeGamePanel);
  // Without a top panel there is no coin panel, and the bonus and the gamble are both given null.
  KoBankCoinPanel* coins = zombie.screen.topPanel ? zombie.screen.topPanel->coinPanel : nullptr;
  zombie.bonus = BuildGraveBonus(*zombie.screen.root, KoZLGraveLayout::FromScreen(machine.screen.json(), machine.name),
                                 coins, zombie.screen.reels, zombie.bottomPanel);
  // The start pop-up keeps its own board, the graves drawn on it.
  const KoAlertArt& art = zombie.screen.alertArt;
  // The null board and the empty board art go together: this call dresses the title alone.
  DressAlert(nullptr, zombie.bonus.startAlert->title, {.board = {}, .title = art.title});
  DressAlert(zombie.bonus.winAlert->board, zombie.bonus.winAlert->title, art);
  // Lets the reels reach the bonus's start pop-up, which is built after them and so cannot be
  // given to them earlier.
  if (zombie.reels) zombie.reels->alert = zombie.bonus.startAlert;
  // The gamble belongs to the bottom panel, which carries its button. Without that panel no gamble
  // is built, and `zombie.gamble` keeps its defaults.
  if (zombie.bottomPanel) {
    zombie.gamble = BuildGamble<KoZLGamble>(*zombie.screen.root, coins, zombie.bottomPanel);
    DressAlert(zombie.gamble.alert->board, zombie.gamble.alert->title, art);
    zombie.bottomPanel->gamble = zombie.gamble.gamble;
    zombie.bottomPanel->AddGambleButton();
    // The reels hold the gamble as well as the panel does, because the stake is kept through them.
    if (KoZLReel* reels = zombie.reels) {
      // The stake is the held win at risk, never in the balance: kept in the feature file as it
      // was on the panel, paid once across a kill.
      reels->gamble = zombie.gamble.gamble;
      KeepStakeInFeatureFile(*zombie.gamble.gamble, *reels, false);
    }
  }
  return zombie;
}

}  // namespace reelhall
