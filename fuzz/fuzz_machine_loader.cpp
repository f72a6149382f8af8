// libFuzzer target: the machine loader on arbitrary bytes. Whatever it accepts is evaluated on
// a grid drawn from its own strips, so a value the loader lets through that breaks the maths
// shows up here under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "maths/fast/KoGridEvaluator.h"
#include "maths/KoGridView.h"
#include "maths/MachineLoader.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Every refused file is logged: the fuzzer's own output would drown in those lines.
  static const reelhall::platform::ScopedLogSink quiet([](reelhall::platform::LogLevel, std::string_view) {});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const reelhall::KoMachineLoadResult result = reelhall::MachineLoader::FromText(text, "fuzz");
  if (result.machine.has_value() == !result.errors.empty()) std::abort();
  if (!result.machine) return 0;
  const reelhall::KoMachineDefinition& machine = *result.machine;
  reelhall::KoPlainGrid grid(machine.columns, machine.rows, machine.dictionary);
  for (int column = 0; column < machine.columns; ++column)
    grid.SetColumn(column, machine.baseStrips[static_cast<size_t>(column)]);
  reelhall::KoGridEvaluator<> evaluator;
  const auto& total = evaluator.Evaluate(machine.lines, grid, machine.wayPay, false);
  if (total.Coins(1e6) < 0) std::abort();
  return 0;
}
