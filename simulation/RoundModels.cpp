#include "maths/bonus/KoRuleKind.h"
#include "simulation/FarmRound.h"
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

struct RoundModelEntry {
  const char* ruleKind;
  RoundModelFactory make;
};

// One line per rule kind: a machine's rules join the whole-round simulation here.
constexpr RoundModelEntry kRoundModels[] = {
    {"farm", [](const KoMachineDefinition& m) -> std::unique_ptr<IRoundModel> { return std::make_unique<FarmRound>(m); }},
};

}  // namespace

std::unique_ptr<IRoundModel> RoundModels::For(const KoMachineDefinition& machine) {
  const std::string kind = KoRuleKindOf(machine);
  for (const RoundModelEntry& entry : kRoundModels)
    if (kind == entry.ruleKind) return entry.make(machine);
  return std::make_unique<BaseSpinRound>();
}

}  // namespace reelhall
