#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "maths/Ko2DBoolArray.h"
#include "maths/KoLine.h"
#include "maths/KoMachineTimings.h"
#include "maths/KoSymbolData.h"

namespace reelhall {

// The machine's layout for its screen (the file's "screen" part): read by the screen builders,
// never by the maths. Held behind a pointer so that the maths, the simulation and the benchmarks
// never compile the JSON library; copies are deep.
class KoScreenPart {
 public:
  KoScreenPart();  // an empty object
  explicit KoScreenPart(const nlohmann::json& json);
  KoScreenPart(const KoScreenPart& other);
  KoScreenPart& operator=(const KoScreenPart& other);
  ~KoScreenPart();

  const nlohmann::json& json() const { return *_json; }
  nlohmann::json& json() { return *_json; }

 private:
  std::unique_ptr<nlohmann::json> _json;
};

// One machine's maths and settings as its content file gives them, checked whole.
struct KoMachineDefinition {
  std::string name;
  int columns = 5;
  int rows = 3;
  std::shared_ptr<const std::vector<KoSymbolData>> symbols;
  KoSymbolDictionary dictionary;  // over `symbols`
  std::vector<KoSymbolPercent> percents;
  Ko2DBoolArray symbolEnabled;  // [percents entry, reel column]
  std::vector<std::string> reelStrips;    // strip text per reel
  std::vector<std::string> reelStripsFS;  // free-game strip text per reel ("" = the base strip)
  std::vector<std::vector<int>> baseStrips;  // the same, parsed
  std::vector<std::vector<int>> freeStrips;
  std::vector<KoLine> lines;
  int unitBet = 0;
  bool wayPay = false;
  bool alwaysExpandingWild = false;
  float baseRTP = 0.9f;
  float stripsHitFreq = 0.3f;
  // The whole game's return at bet step 0 as a simulation of whole rounds measured it (free games
  // and bonus games included), as the machine's documents state it; 0 when none is stated.
  float wholeGameRTP = 0;
  KoMachineTimings timings;
  KoScreenPart screen;
};

struct KoMachineLoadResult {
  std::optional<KoMachineDefinition> machine;
  std::vector<std::string> errors;  // each names the machine and the exact place
};

// Reads machine content files (content/machines/<Name>.json, format in docs/machine-format.md).
// Any fault is reported, logged, and the machine does not open.
class MachineLoader {
 public:
  // `sourceName` names the machine in errors until its own name has been read.
  static KoMachineLoadResult FromText(std::string_view text, std::string_view sourceName);
  static KoMachineLoadResult FromFile(const std::filesystem::path& file);
};

}  // namespace reelhall
