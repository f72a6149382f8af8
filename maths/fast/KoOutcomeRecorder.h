#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "maths/KoMatchFinder.h"
#include "maths/fast/KoRecordOutcome.h"

namespace reelhall {

// Runs the evaluator's own rules on a made-up grid and sums up what they did as one outcome, so
// every precomputed table is filled by the very code it stands in for. Building tables only.
class KoOutcomeRecorder {
 public:
  struct Combos {
    std::vector<std::pair<KoSymbolType, int>>* heard;
    void AddToCombo(KoSymbolType type, int comboIndex) { heard->emplace_back(type, comboIndex); }
  };
  using Finder = KoMatchFinder<KoPlainGrid, Combos>;

  KoOutcomeRecorder() : _finder(Combos{&_combos}) {}
  KoOutcomeRecorder(const KoOutcomeRecorder&) = delete;
  KoOutcomeRecorder& operator=(const KoOutcomeRecorder&) = delete;

  // `evaluate(finder, sink)` runs one step of the rules. None when the step did something an
  // outcome cannot hold (more than one record, or records of different combinations); the
  // caller then leaves the situation to the rules.
  template <class Evaluate>
  std::optional<KoRecordOutcome> Record(Evaluate&& evaluate) {
    _combos.clear();
    _wins.clear();
    evaluate(_finder, *this);
    KoRecordOutcome outcome;
    if (_wins.size() > 1) return std::nullopt;
    if (!_wins.empty()) {
      outcome.wins = true;
      outcome.win = _wins.front();
    }
    for (const auto& combo : _combos)
      if (combo != _combos.front()) return std::nullopt;
    outcome.records = static_cast<int>(_combos.size());
    if (!_combos.empty()) std::tie(outcome.type, outcome.comboIndex) = _combos.front();
    // A step that left no trace is the same outcome whatever it computed on the way.
    if (!outcome.wins && outcome.records == 0) return KoRecordOutcome{};
    return outcome;
  }

  // The sink of the rules.
  template <class Record>
  void Front(const Record& record) {
    _wins.push_back(record.win);
  }
  template <class Record>
  void Back(const Record& record) {
    _wins.push_back(record.win);
  }

 private:
  std::vector<std::pair<KoSymbolType, int>> _combos;
  std::vector<double> _wins;
  Finder _finder;
};

}  // namespace reelhall
