#pragma once

#include <compare>

#include "maths/KoSymbolType.h"

namespace reelhall {

// What the rules made of one precomputed situation (a line's types, a scatter count, a way's
// length): whether a record joins the result and with which win, and how often the statistics
// hook hears (type, comboIndex). The default outcome is "nothing happens".
struct KoRecordOutcome {
  double win = 0;
  bool wins = false;
  int records = 0;
  KoSymbolType type = KoSymbolType::SymbolNone;
  int comboIndex = 0;

  auto operator<=>(const KoRecordOutcome&) const = default;

  // Hands the statistics hook what the rules recorded: all at once to a hook that counts them
  // (no loop whose length the branch predictor must guess), else one by one.
  template <class Stats>
  void Record(Stats& stats) const {
    if constexpr (requires { stats.AddToCombo(type, comboIndex, records); })
      stats.AddToCombo(type, comboIndex, records);
    else
      for (int i = 0; i < records; ++i) stats.AddToCombo(type, comboIndex);
  }
};

}  // namespace reelhall
