#include "maths/bonus/KoRuleKind.h"
#include "simulation/ClassicSevenRound.h"
#include "simulation/FarmRound.h"
#include "simulation/GemsRound.h"
#include "simulation/MoonRound.h"
#include "simulation/ZombieRound.h"
#include "simulation/RoundModel.h"

namespace reelhall {
namespace {

// A machine whose round is its paid spin alone.
class BaseSpinRound : public IRoundModel {
 public:
  std::vector<std::string> Features() const override { return {}; }
  void Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) override {
    PlayPaidSpin(reels, random, control, round);
  }
};

using RoundModelFactory = std::unique_ptr<IRoundModel> (*)(const KoMachineDefinition&);

template <class Model>
std::unique_ptr<IRoundModel> Make(const KoMachineDefinition& machine) {
  return std::make_unique<Model>(machine);
}

struct RoundModelEntry {
  const char* ruleKind;
  RoundModelFactory make;
  bool gamble;  // its screen offers the card gamble on a base-game win
};

// One line per rule kind: a machine's rules join the whole-round simulation here.
constexpr RoundModelEntry kRoundModels[] = {
    {"farm", &Make<FarmRound>, false},
    {"mill", &Make<FarmRound>, false},  // the farm's rules on a machine of its own
    {"classic_seven", &Make<ClassicSevenRound>, true},
    {"gems", &Make<GemsRound>, false},
    {"zombie", &Make<ZombieRound>, true},
    {"moon", &Make<MoonRound>, false},
};

const RoundModelEntry* EntryFor(const KoMachineDefinition& machine) {
  const std::string kind = KoRuleKindOf(machine);
  for (const RoundModelEntry& entry : kRoundModels)
    if (kind == entry.ruleKind) return &entry;
  return nullptr;
}

}  // namespace

std::unique_ptr<IRoundModel> RoundModels::For(const KoMachineDefinition& machine) {
  const RoundModelEntry* entry = EntryFor(machine);
  return entry ? entry->make(machine) : std::make_unique<BaseSpinRound>();
}

bool RoundModels::OffersGamble(const KoMachineDefinition& machine) {
  const RoundModelEntry* entry = EntryFor(machine);
  return entry && entry->gamble;
}

}  // namespace reelhall
