// A way's result on a ways machine with two wild types must not depend on the order of the rows
// in a column.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "maths/KoMatchFinder.h"
#include "maths/MachineLoader.h"

namespace reelhall {
namespace {

// 3 reels x 2 rows, ways; two wilds that pay as their own ways and stand in for the others.
constexpr const char* kTwoWilds = R"({
  "name": "TwoWilds", "columns": 3, "rows": 2, "unitBet": 1, "wayPay": true,
  "baseRTP": 1, "stripsHitFreq": 0.5,
  "timings": { "rollTimes": 10, "minSpinDuration": 1.0, "eachReelStopDelay": 0.2 },
  "symbols": [
    { "type": "Symbol_1", "rule": { "reward": [0, 0, 10] } },
    { "type": "Symbol_2", "rule": { "reward": [0, 0, 4] } },
    { "type": "SymbolWild_1", "rule": { "reward": [0, 0, 50] } },
    { "type": "SymbolWild_2", "rule": { "reward": [0, 0, 80] } }
  ],
  "percents": [ { "type": "Symbol_1", "percent": 1 } ],
  "reels": [ { "strip": "1 2" }, { "strip": "1 2" }, { "strip": "1 2" } ]
})";

// Every record as (type, symbols counted, other matches, win), in any order.
struct RecordSink {
  std::vector<std::tuple<int, int, int, double>> records;
  template <class Record>
  void Front(const Record& r) {
    records.emplace_back(static_cast<int>(r.type), r.count(), static_cast<int>(r.otherWayPaySymbols.size()), r.win);
  }
  template <class Record>
  void Back(const Record& r) {
    Front(r);
  }
};

using S = KoSymbolType;

TEST(WaysWithTwoWildTypes, AWaysResultDoesNotDependOnTheRowOrder) {
  const KoMachineDefinition machine = *MachineLoader::FromText(kTwoWilds, "TwoWilds").machine;
  // Columns bottom row first; each case is played as given and with every column's rows swapped.
  struct Case {
    const char* name;
    std::array<std::array<S, 2>, 3> columns;
  };
  const std::vector<Case> cases = {
      {"a wild-1 way met by both wilds", {{{S::SymbolWild_1, S::Symbol_2}, {S::SymbolWild_2, S::SymbolWild_1}, {S::SymbolWild_1, S::Symbol_2}}}},
      {"both wilds start ways", {{{S::SymbolWild_1, S::SymbolWild_2}, {S::SymbolWild_2, S::SymbolWild_1}, {S::SymbolWild_2, S::Symbol_1}}}},
      {"a symbol way through both wilds", {{{S::Symbol_1, S::Symbol_2}, {S::SymbolWild_2, S::SymbolWild_1}, {S::Symbol_1, S::SymbolWild_2}}}},
      {"a wild-2 way met only by wild 1", {{{S::SymbolWild_2, S::Symbol_2}, {S::SymbolWild_1, S::SymbolWild_1}, {S::Symbol_2, S::SymbolWild_1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::tuple<int, int, int, double>>> results;
    for (const bool swapped : {false, true}) {
      KoPlainGrid grid(3, 2, machine.dictionary);
      for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row)
          grid.Set({column, swapped ? 1 - row : row}, c.columns[static_cast<size_t>(column)][static_cast<size_t>(row)]);
      KoMatchFinder<KoPlainGrid> finder;
      RecordSink sink;
      finder.GetPayLines(machine.lines, grid, true, false, sink);
      std::sort(sink.records.begin(), sink.records.end());
      results.push_back(sink.records);
    }
    EXPECT_FALSE(results[0].empty());
    EXPECT_EQ(results[0], results[1]);
  }
}

}  // namespace
}  // namespace reelhall
