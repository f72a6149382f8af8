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
  void Play(RoundReels& reels, platform::Random& random, float probRejectZero, RoundRecord& round) override {
    const RoundReels::Spin base = reels.Base(random, probRejectZero);
    round.baseCoins = base.coins;
    round.baseHit = base.hit;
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
};

// One line per rule kind: a machine's rules join the whole-round simulation here.
constexpr RoundModelEntry kRoundModels[] = {
    {"farm", &Make<FarmRound>},
    {"mill", &Make<FarmRound>},  // the farm's rules on a machine of its own
    {"classic_seven", &Make<ClassicSevenRound>},
    {"gems", &Make<GemsRound>},
    {"zombie", &Make<ZombieRound>},
    {"moon", &Make<MoonRound>},
};

}  // namespace

std::unique_ptr<IRoundModel> RoundModels::For(const KoMachineDefinition& machine) {
  const std::string kind = KoRuleKindOf(machine);
  for (const RoundModelEntry& entry : kRoundModels)
    if (kind == entry.ruleKind) return entry.make(machine);
  return std::make_unique<BaseSpinRound>();
}

}  // namespace reelhall
