#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "maths/KoGridView.h"
#include "maths/KoReelStrips.h"
#include "maths/MachineLoader.h"
#include "platform/base/Random.h"

// The test machines and random grids drawn from their strips, for the evaluation benchmarks.
namespace reelhall {

inline const KoMachineDefinition& Machine(const char* name) {
  static std::vector<std::unique_ptr<KoMachineDefinition>> loaded;
  for (const auto& m : loaded)
    if (m->name == name) return *m;
  const auto file = std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines" / (std::string(name) + ".json");
  auto result = MachineLoader::FromFile(file);
  if (!result.machine) std::abort();
  loaded.push_back(std::make_unique<KoMachineDefinition>(std::move(*result.machine)));
  return *loaded.back();
}

// Grids drawn from the machine's strips, as a simulation draws them; drawn ahead so only the
// evaluation is timed.
inline std::vector<KoPlainGrid> DrawGrids(const KoMachineDefinition& m, int count) {
  platform::Random random(1234);
  std::vector<KoReelStrips> reels(m.columns);
  for (int column = 0; column < m.columns; ++column) {
    reels[column].setColumn(column);
    reels[column].SetReelStrips(m.reelStrips[column], m.reelStripsFS[column]);
    reels[column].ParseStrips(m.name, random);
  }
  std::vector<KoPlainGrid> grids(count, KoPlainGrid(m.columns, m.rows, m.dictionary));
  for (auto& grid : grids) {
    for (int column = 0; column < m.columns; ++column) {
      reels[column].SetRandomReelStartPosition(random);
      grid.SetColumn(column, reels[column].GetSymbolIDsAtEnd(m.timings.minSpinDuration, m.timings.eachReelStopDelay));
    }
  }
  return grids;
}

}  // namespace reelhall
