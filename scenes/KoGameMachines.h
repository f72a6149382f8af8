#pragma once

#include <cstdint>
#include <string_view>

namespace reelhall {

// Which loader a machine's loading screen carries.
enum class KoLoaderKind { Farm, ClassicSeven, Zombie, Slot };

// One machine of the game as the lobby and its loading screen know it.
struct KoGameMachine {
  const char* machineScene;
  const char* loadingScene;  // what the lobby's tile opens and the profile remembers
  const char* tile;          // the tile's picture
  const char* loadingArt;    // the loading screen's picture (one per machine family)
  KoLoaderKind loader;
  int32_t levelToUnlock;
};

// Every machine in lobby order. Only those whose machine scene is registered can be played;
// the others' tiles say they are coming.
inline constexpr KoGameMachine kGameMachines[] = {
    {"ViredOrad", "ViredOradLoading", "art/lobby/tile_farm.svg", "art/loading/farm.svg", KoLoaderKind::Farm, 1},
    {"VivaRodiZedi", "VivaRodiZediLoading", "art/lobby/tile_gems.svg", "art/loading/gems.svg", KoLoaderKind::Slot, 2},
    {"RazidEdovu", "RazidEdovuLoading", "art/lobby/tile_classic_seven.svg", "art/loading/classic_seven.svg",
     KoLoaderKind::ClassicSeven, 4},
    {"Dirediruvo", "DirediruvoLoading", "art/lobby/tile_zombie.svg", "art/loading/zombie.svg", KoLoaderKind::Zombie, 6},
    {"NovaLirudi", "NovaLirudiLoading", "art/lobby/tile_moon.svg", "art/loading/moon.svg", KoLoaderKind::Slot, 9},
    {"MelviDoran", "MelviDoranLoading", "art/lobby/tile_mill.svg", "art/loading/farm.svg", KoLoaderKind::Slot, 12},
};

// The machine whose loading screen or machine scene is `scene`, or nullptr.
inline const KoGameMachine* FindGameMachine(std::string_view scene) {
  for (const KoGameMachine& machine : kGameMachines) {
    if (scene == machine.loadingScene || scene == machine.machineScene) return &machine;
  }
  return nullptr;
}

}  // namespace reelhall
