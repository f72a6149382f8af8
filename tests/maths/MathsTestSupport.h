/*
 * Gives tests short names for symbol types, builders for rules, symbol data and pay lines, and a
 * recorder for log output.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "maths/KoLine.h"
#include "maths/KoSymbolData.h"
#include "platform/base/Log.h"

namespace reelhall::testing {

constexpr auto None = KoSymbolType::SymbolNone;
constexpr auto A = KoSymbolType::Symbol_1;
constexpr auto B = KoSymbolType::Symbol_2;
constexpr auto K = KoSymbolType::Symbol_3;
constexpr auto Q = KoSymbolType::Symbol_4;
constexpr auto J = KoSymbolType::Symbol_5;
constexpr auto X = KoSymbolType::Symbol_6;
constexpr auto W = KoSymbolType::SymbolWild_1;
constexpr auto W2 = KoSymbolType::SymbolWild_2;
constexpr auto S1 = KoSymbolType::SymbolScatter_1;
constexpr auto S2 = KoSymbolType::SymbolScatter_2;

// Entry i of the list is the pay for i + 1 matches.
inline KoRule Pays(std::vector<float> reward) {
  KoRule rule;
  rule.reward = std::move(reward);
  return rule;
}

// Builds one record per pair, in the order given, and moves each rule out of the by-value
// argument. Repeated types are kept, which the tests of duplicate data depend on.
inline std::shared_ptr<const std::vector<KoSymbolData>> MakeData(std::vector<std::pair<KoSymbolType, KoRule>> rules) {
  auto data = std::make_shared<std::vector<KoSymbolData>>();
  for (auto& [type, rule] : rules) {
    KoSymbolData record;
    record.type = type;
    record.sprite = "art/test/" + ToString(type) + ".svg";
    record.rule = std::move(rule);
    data->push_back(std::move(record));
  }
  return data;
}

// Captures log lines for a test.
class LogCapture {
 public:
  // The callback holds this object's address, so a capture must stay where it was created; any
  // level other than Error lands in infos.
  LogCapture()
      : _sink([this](platform::LogLevel level, std::string_view line) {
          (level == platform::LogLevel::Error ? errors : infos).emplace_back(line);
        }) {}
  std::vector<std::string> errors;
  std::vector<std::string> infos;

 private:
  // Declared last so that it is destroyed before the vectors its callback writes to.
  platform::ScopedLogSink _sink;
};

// Pay line through the given rows, one cell per column from the left.
inline KoLine LineThroughRows(int number, std::vector<int> rows) {
  KoLine line;
  line.number = number;
  // Rows {1, 0} give the cells (0, 1) and (1, 0).
  for (int c = 0; c < static_cast<int>(rows.size()); ++c) line.line.emplace_back(c, rows[c]);
  return line;
}

}  // namespace reelhall::testing
