/*
 * Reads a machine description from JSON text and hands out a machine only when no fault was found.
 * A single Reader goes through all the steps and gathers faults with their places, so most steps
 * carry on after a bad value and the final decision rests on whether anything was recorded. The
 * order of the steps matters: the grid size comes first, then the symbols, then the weights,
 * strips and lines that are checked against them. The result carries either the machine or the
 * messages, which are also logged.
 */
#include "maths/MachineLoader.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <set>

#include <nlohmann/json.hpp>

#include "maths/KoGridView.h"
#include "maths/KoReelStrips.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace reelhall {

KoScreenPart::KoScreenPart() : _json(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
KoScreenPart::KoScreenPart(const nlohmann::json& json) : _json(std::make_unique<nlohmann::json>(json)) {}
// A copy gets a JSON tree of its own, so changing one part leaves the other alone.
KoScreenPart::KoScreenPart(const KoScreenPart& other) : KoScreenPart(*other._json) {}
KoScreenPart& KoScreenPart::operator=(const KoScreenPart& other) {
  // Assigns into the tree this part already owns, so that the allocation is reused.
  if (this != &other) *_json = *other._json;
  return *this;
}
// Defined here because destroying the owned tree needs the complete json type.
KoScreenPart::~KoScreenPart() = default;

namespace {

using nlohmann::json;

// Writes a number for an error message: 1000000 stays "1000000" and 2.5 becomes "2.5". The size
// limit on whole numbers keeps the cast to 64 bits in range.
std::string numberText(double value) {
  // Whole numbers as an author writes them ("1000000", not "1e+06").
  if (std::trunc(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<int64_t>(value));
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// The accepted values of one number field (the table in docs/machine-format.md). The bounds keep
// every sum and product the evaluation, the re-draw control, the motion and the simulation make
// in range, so no check is needed where they are used.
struct Range {
  double low;
  double high;
  // With this set, a range of 0 to 100 refuses 0 itself and its text reads "above 0 and at most
  // 100".
  bool lowOpen = false;  // `low` itself is refused

  bool Holds(double v) const { return (lowOpen ? v > low : v >= low) && v <= high; }
  std::string Text() const {
    return (lowOpen ? "above " + numberText(low) + " and at most " : numberText(low) + " to ") + numberText(high);
  }
};

constexpr Range kColumnsRange{1, KoPlainGrid::kMaxColumns};
constexpr Range kRowsRange{1, KoPlainGrid::kMaxRows};
constexpr Range kUnitBetRange{0, 10000};
constexpr Range kBaseRTPRange{0.01, 10};          // divides the re-draw probability
constexpr Range kHitFrequencyRange{0, 0.99};      // 1 - it divides the re-draw probability
constexpr Range kRewardRange{0, 10000};
constexpr Range kWildMultiplierRange{1, 1000};
// The largest minimum is the cell count of the largest grid, since no more scatters than that can
// be on show.
constexpr Range kScatterMinimumRange{1, KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows};
constexpr Range kPercentRange{0, 1e6};
constexpr Range kAnimationSecondsRange{0, 60};
constexpr Range kRollTimesRange{0, 100, true};    // with the durations, at most 8,000 turns a spin
constexpr Range kTimingSecondsRange{0, 10};
constexpr int kMaxLines = 1000;
constexpr Range kLineNumberRange{1, kMaxLines};
// The wilds counted on one line multiply its win; their product stays far below an int's limit.
constexpr double kMaxLineMultiplier = 1000;
// A file with one fault copied many times still gives a message a person can read.
constexpr size_t kMaxErrors = 100;

// Walks one machine file, collecting every fault with its place ("reels[2].strip") instead of
// stopping at the first, so an author can fix them in one go.
class Reader {
 public:
  explicit Reader(std::string_view name) : _name(name) {}

  // Faults recorded from here on carry the new name; those already recorded keep the old one.
  void setName(std::string name) { _name = std::move(name); }
  bool failed() const { return !_errors.empty(); }
  // Every fault listed, the ones past the cap counted in a last line.
  std::vector<std::string> TakeErrors() {
    if (_unlisted > 0)
      _errors.push_back("Machine " + _name + ": " + std::to_string(_unlisted) + " more faults not listed");
    // This empties the list, so failed() has to be asked before.
    return std::move(_errors);
  }

  void Error(const std::string& place, const std::string& problem) {
    // The list stops growing at the cap while the count goes on: 103 faults give 100 messages and
    // a last line for the other 3. The cap does not affect failed().
    if (_errors.size() == kMaxErrors) {
      ++_unlisted;
      return;
    }
    _errors.push_back("Machine " + _name + ": " + (place.empty() ? "" : place + ": ") + problem);
  }

  // Reports keys an author may have misspelt: anything not in `known`.
  void CheckKeys(const json& object, const std::string& place, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
      bool listed = false;
      // The flag is only ever raised, so one match anywhere in the list is enough.
      for (std::string_view k : known) listed |= key == k;
      if (!listed) Error(Join(place, key), "unknown field");
    }
  }

  // Null means the key is absent, which is a fault only for a required field. A key written with
  // the JSON value null does count as present and is then refused by the type check of the
  // conversion.
  const json* Field(const json& object, const std::string& place, const char* key, bool required) {
    const auto it = object.find(key);
    if (it == object.end()) {
      if (required) Error(Join(place, key), "missing field");
      return nullptr;
    }
    return &*it;
  }

  // `extra` is the range of a number field.
  template <class T, class... Extra>
  bool Read(const json& object, const std::string& place, const char* key, T& out, bool required,
            const Extra&... extra) {
    // False covers both an absent field and a bad one. A single value keeps what it held before in
    // either case, so the defaults of the structures stand for optional fields that are left out.
    const json* value = Field(object, place, key, required);
    if (!value) return false;
    return Convert(*value, Join(place, key), out, extra...);
  }

  // Numbers are judged as doubles before they are narrowed, so the cast is always defined.
  template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  bool Convert(const json& value, const std::string& place, T& out, const Range& range) {
    // The test looks at how the number is written: 5.0 is refused for an integer field, while 5 is
    // accepted for a fractional one.
    if (std::is_integral_v<T> ? !value.is_number_integer() : !value.is_number())
      return Wrong(place, std::is_integral_v<T> ? "an integer" : "a number");
    const double v = value.get<double>();
    if (!range.Holds(v)) {
      // A negative value gets the shorter wording when the range starts at 0; otherwise the
      // message spells out both bounds.
      Error(place, v < 0 && range.low == 0 ? "must not be negative" : "must be " + range.Text());
      return false;
    }
    out = static_cast<T>(v);
    return true;
  }
  bool Convert(const json& value, const std::string& place, bool& out) {
    if (!value.is_boolean()) return Wrong(place, "true or false");
    out = value.get<bool>();
    return true;
  }
  bool Convert(const json& value, const std::string& place, std::string& out) {
    if (!value.is_string()) return Wrong(place, "a text");
    out = value.get<std::string>();
    return true;
  }
  // Symbol types are written by name.
  bool Convert(const json& value, const std::string& place, KoSymbolType& out) {
    // The names of range markers and COUNT are members too and pass this conversion. Where such a
    // type must not appear, the caller has to refuse it, as readSymbols does.
    if (!value.is_string()) return Wrong(place, "a symbol type name such as \"Symbol_1\"");
    const auto type = KoSymbolTypeFromName(value.get<std::string>());
    if (!type) {
      Error(place, "unknown symbol type \"" + value.get<std::string>() + "\"");
      return false;
    }
    out = *type;
    return true;
  }
  // Converts a list item by item, with a number range, if given, applied to each item. A bad item
  // does not end the loop, so later ones are reported as well; `out` then holds just the good
  // items and the result is false.
  template <class T, class... Extra>
  bool Convert(const json& value, const std::string& place, std::vector<T>& out, const Extra&... extra) {
    if (!value.is_array()) return Wrong(place, "a list");
    out.clear();
    bool ok = true;
    for (size_t i = 0; i < value.size(); ++i) {
      T item{};
      // The place of an item includes its index, so a bad third payout is reported at "reward[2]".
      if (Convert(value[i], Index(place, i), item, extra...))
        out.push_back(std::move(item));
      else
        ok = false;
    }
    return ok;
  }

  // Null means absent or of the wrong kind. The second case has already been recorded, so callers
  // simply skip the part and add no message of their own.
  const json* Object(const json& object, const std::string& place, const char* key, bool required) {
    const json* value = Field(object, place, key, required);
    if (value && !value->is_object()) {
      Wrong(Join(place, key), "an object");
      return nullptr;
    }
    return value;
  }
  const json* Array(const json& object, const std::string& place, const char* key, bool required) {
    const json* value = Field(object, place, key, required);
    if (value && !value->is_array()) {
      Wrong(Join(place, key), "a list");
      return nullptr;
    }
    return value;
  }

  // At the top level the place is empty and the key stands alone, as in "rows"; deeper down the
  // result is a path such as "reels[2].strip".
  static std::string Join(const std::string& place, std::string_view key) {
    return place.empty() ? std::string(key) : place + "." + std::string(key);
  }
  static std::string Index(const std::string& place, size_t index) {
    return place + "[" + std::to_string(index) + "]";
  }

 private:
  // The result is always false, so a conversion can report and fail in one statement.
  bool Wrong(const std::string& place, const char* expected) {
    Error(place, std::string("must be ") + expected);
    return false;
  }

  std::string _name;
  std::vector<std::string> _errors;
  size_t _unlisted = 0;
};

// The fields are optional here, and one left out keeps the default in KoAnimationData.
void readAnimation(Reader& in, const json& node, const std::string& place, KoAnimationData& out) {
  in.CheckKeys(node, place, {"frames", "duration", "delay"});
  in.Read(node, place, "frames", out.frames, false);
  in.Read(node, place, "duration", out.duration, false, kAnimationSecondsRange);
  in.Read(node, place, "delay", out.delay, false, kAnimationSecondsRange);
}

// Each field may be left out and then keeps its default from KoRule, for instance 3 for both
// scatter minima. A rule without rewards is accepted and pays nothing.
void readRule(Reader& in, const json& node, const std::string& place, KoRule& out) {
  in.CheckKeys(node, place,
               {"reward", "otherMatchingTypes", "substitutesForWild", "scatterMinMain", "scatterMinFreespin",
                "wildMultiplierAmount", "sticksInFreeSpin"});
  in.Read(node, place, "reward", out.reward, false, kRewardRange);
  in.Read(node, place, "otherMatchingTypes", out.otherMatchingTypes, false);
  in.Read(node, place, "substitutesForWild", out.substitutesForWild, false);
  in.Read(node, place, "scatterMinMain", out.scatterMinMain, false, kScatterMinimumRange);
  in.Read(node, place, "scatterMinFreespin", out.scatterMinFreespin, false, kScatterMinimumRange);
  in.Read(node, place, "wildMultiplierAmount", out.wildMultiplierAmount, false, kWildMultiplierRange);
  in.Read(node, place, "sticksInFreeSpin", out.sticksInFreeSpin, false);
}

std::vector<KoSymbolData> readSymbols(Reader& in, const json& root) {
  std::vector<KoSymbolData> symbols;
  const json* list = in.Array(root, "", "symbols", true);
  if (!list) return symbols;
  if (list->empty()) in.Error("symbols", "the machine has no symbols");
  // Holds, for each type value, the index of the list entry that first described it, or -1. It is
  // the index in the file, which runs ahead of the position in `symbols` once an entry has been
  // refused.
  std::vector<int> describedBy(kSymbolTypeCount, -1);
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Reader::Index("symbols", i);
    const json& node = (*list)[i];
    if (!node.is_object()) {
      in.Error(place, "must be an object");
      continue;
    }
    in.CheckKeys(node, place, {"type", "sprite", "particle", "forcedTileHeight", "animation", "rule"});
    KoSymbolData data;
    // The checks further down need the type, so an entry without a valid one is left here.
    if (!in.Read(node, place, "type", data.type, true)) continue;
    in.Read(node, place, "sprite", data.sprite, false);
    in.Read(node, place, "particle", data.particle, false);
    in.Read(node, place, "forcedTileHeight", data.forcedTileHeight, false);
    if (const json* animation = in.Object(node, place, "animation", false))
      readAnimation(in, *animation, place + ".animation", data.animationData);
    if (const json* rule = in.Object(node, place, "rule", false)) readRule(in, *rule, place + ".rule", data.rule);
    // This comes after the other fields were read, so their faults are reported along with a bad
    // type.
    if (data.type == KoSymbolType::SymbolNone || IsRangeMarker(data.type)) {
      in.Error(place + ".type", ToString(data.type) + " is not a symbol that can stand on a reel");
      continue;
    }
    // COUNT would index one past the table's end, but the marker check above has already turned it
    // away.
    int& first = describedBy[static_cast<int>(data.type)];
    if (first >= 0) {
      in.Error(place + ".type", ToString(data.type) + " is already described by " + Reader::Index("symbols", first));
      continue;
    }
    first = static_cast<int>(i);
    symbols.push_back(std::move(data));
  }
  return symbols;
}

// Searches the records accepted so far as valid. A symbol whose own entry was refused therefore
// counts as unknown, and its uses in weights and strips are reported too.
bool known(const std::vector<KoSymbolData>& symbols, KoSymbolType type) {
  for (const auto& data : symbols)
    if (data.type == type) return true;
  return false;
}

void readPercents(Reader& in, const json& root, KoMachineDefinition& machine, const std::vector<KoSymbolData>& symbols) {
  const json* list = in.Array(root, "", "percents", true);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Reader::Index("percents", i);
    const json& node = (*list)[i];
    if (!node.is_object()) {
      in.Error(place, "must be an object");
      continue;
    }
    in.CheckKeys(node, place, {"type", "percent"});
    KoSymbolPercent entry;
    // The result is kept so that a type that failed to read is not reported a second time as
    // unknown.
    const bool typeOk = in.Read(node, place, "type", entry.type, true);
    in.Read(node, place, "percent", entry.percent, true, kPercentRange);
    // An empty weight entry shows an empty cell; every other type needs its picture and rule.
    if (typeOk && entry.type != KoSymbolType::SymbolNone && !known(symbols, entry.type))
      in.Error(place + ".type", ToString(entry.type) + " is not in the symbol data");
    // An entry with a bad field is still added, so that readSymbolEnabled counts it when it
    // compares the number of rows.
    machine.percents.push_back(entry);
  }
}

void readSymbolEnabled(Reader& in, const json& root, KoMachineDefinition& machine) {
  const int entries = static_cast<int>(machine.percents.size());
  const json* table = in.Array(root, "", "symbolEnabled", false);
  // Without a table every weight entry is enabled on every reel. A table of the wrong kind also
  // lands here, but its fault is already recorded and the machine will not be handed out.
  if (!table) {
    for (int i = 0; i < entries; ++i)
      for (int c = 0; c < machine.columns; ++c) machine.symbolEnabled.Set(i, c, true);
    return;
  }
  // Rows belong to weight entries by position, so with a different number of rows the flags could
  // not be matched and none are read.
  if (static_cast<int>(table->size()) != entries) {
    in.Error("symbolEnabled", "needs one row per percents entry (" + std::to_string(entries) + "), found " +
                                  std::to_string(table->size()));
    return;
  }
  for (int i = 0; i < entries; ++i) {
    const std::string place = Reader::Index("symbolEnabled", i);
    std::vector<bool> flags;
    const json& row = (*table)[i];
    if (!row.is_array() || static_cast<int>(row.size()) != machine.columns) {
      in.Error(place, "needs one flag per reel (" + std::to_string(machine.columns) + ")");
      continue;
    }
    for (int c = 0; c < machine.columns; ++c) {
      bool flag = false;
      // A cell is set only from a flag that converted; a bad one is reported by its row and reel,
      // and the rest of the row is still read.
      if (in.Convert(row[c], Reader::Index(place, c), flag)) machine.symbolEnabled.Set(i, c, flag);
    }
  }
}

// Parses a strip and checks every identifier against the symbol data.
std::vector<int> readStrip(Reader& in, const std::string& place, const std::string& text,
                           const std::vector<KoSymbolData>& symbols) {
  std::string error;
  // The same parser serves KoReelStrips, so a text accepted here will also parse when the reel is
  // set up.
  auto ids = ParseReelStrip(text, error);
  if (!ids) {
    in.Error(place, error);
    return {};
  }
  for (size_t position = 0; position < ids->size(); ++position) {
    const int id = (*ids)[position];
    const auto type = KoSymbolTypeFromValue(id);
    // This refuses numbers outside the enumeration as well as members without a record. Identifier
    // 0 is refused too, as SymbolNone never gets a record, although a weight entry may use it.
    if (!type || !known(symbols, *type))
      in.Error(place, "position " + std::to_string(position) + ": symbol " + std::to_string(id) +
                          (type ? " (" + ToString(*type) + ")" : std::string()) + " is not in the symbol data");
  }
  // The identifiers are moved out of the optional; returning the dereferenced value as it is would
  // copy them.
  return std::move(*ids);
}

void readReels(Reader& in, const json& root, KoMachineDefinition& machine, const std::vector<KoSymbolData>& symbols) {
  const json* list = in.Array(root, "", "reels", true);
  if (!list) return;
  // A wrong number of reels is recorded, but the entries present are still checked for faults of
  // their own.
  if (static_cast<int>(list->size()) != machine.columns) {
    in.Error("reels", "needs one entry per column (" + std::to_string(machine.columns) + "), found " +
                          std::to_string(list->size()));
  }
  for (size_t k = 0; k < list->size(); ++k) {
    const std::string place = Reader::Index("reels", k);
    const json& node = (*list)[k];
    if (!node.is_object()) {
      in.Error(place, "must be an object");
      continue;
    }
    in.CheckKeys(node, place, {"strip", "freeStrip"});
    std::string strip, freeStrip;
    // Skipping the whole reel keeps the four strip lists below equally long, so one index means
    // the same reel in each.
    if (!in.Read(node, place, "strip", strip, true)) continue;
    in.Read(node, place, "freeStrip", freeStrip, false);
    auto base = readStrip(in, place + ".strip", strip, symbols);
    // An absent or empty free strip takes the parsed base strip, as KoReelStrips does with the
    // texts. The stored free text stays empty.
    auto free = freeStrip.empty() ? base : readStrip(in, place + ".freeStrip", freeStrip, symbols);
    machine.reelStrips.push_back(std::move(strip));
    machine.reelStripsFS.push_back(std::move(freeStrip));
    machine.baseStrips.push_back(std::move(base));
    machine.freeStrips.push_back(std::move(free));
  }
}

void readLines(Reader& in, const json& root, KoMachineDefinition& machine) {
  // A ways machine needs no pay lines; a line machine cannot pay without them.
  const json* list = in.Array(root, "", "lines", !machine.wayPay);
  // The lines of a ways machine may be left out, but if they are given they go through the same
  // checks.
  if (!list) return;
  if (!machine.wayPay && list->empty()) in.Error("lines", "a pay-line machine needs at least one line");
  // An oversized list is dropped before its entries are walked, so its length cannot drive the
  // work below.
  if (list->size() > kMaxLines) {
    in.Error("lines", "at most " + std::to_string(kMaxLines) + " lines, found " + std::to_string(list->size()));
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Reader::Index("lines", i);
    const json& node = (*list)[i];
    if (!node.is_object()) {
      in.Error(place, "must be an object");
      continue;
    }
    in.CheckKeys(node, place, {"number", "sprite", "cells"});
    KoLine line;
    if (in.Read(node, place, "number", line.number, true, kLineNumberRange) && line.number != static_cast<int>(i) + 1)
      in.Error(place + ".number", "expected " + std::to_string(i + 1) + " (lines are numbered 1..n in order), found " +
                                      std::to_string(line.number));
    in.Read(node, place, "sprite", line.sprite, false);
    const json* cells = in.Array(node, place, "cells", true);
    if (cells && cells->empty()) in.Error(place + ".cells", "a line needs at least one cell");
    // `cells` is null when the field is absent or not a list; the loop then does nothing and the
    // fault is already recorded.
    for (size_t j = 0; cells && j < cells->size(); ++j) {
      const std::string cellPlace = Reader::Index(place + ".cells", j);
      const json& cell = (*cells)[j];
      if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer()) {
        in.Error(cellPlace, "must be [column, row]");
        continue;
      }
      // The bounds are tested in 64 bits, before narrowing: 4294967296 cut down to an int would be
      // 0 and pass as a valid column.
      const auto column = cell[0].get<int64_t>(), row = cell[1].get<int64_t>();
      if (column < 0 || column >= machine.columns || row < 0 || row >= machine.rows) {
        in.Error(cellPlace, "cell [" + std::to_string(column) + ", " + std::to_string(row) + "] is outside the " +
                                std::to_string(machine.columns) + " x " + std::to_string(machine.rows) + " grid");
        continue;
      }
      line.line.emplace_back(static_cast<int>(column), static_cast<int>(row));
    }
    // The line is added even if some of its cells were refused; the recorded faults keep such a
    // machine from being handed out.
    machine.lines.push_back(std::move(line));
  }
}

void readTimings(Reader& in, const json& root, KoMachineDefinition& machine) {
  const json* node = in.Object(root, "", "timings", true);
  if (!node) return;
  const std::string place = "timings";
  in.CheckKeys(*node, place,
               {"rollTimes", "startDuration", "minSpinDuration", "bounceDuration", "eachReelStartDelay",
                "eachReelStopDelay", "reelPauseDelay"});
  KoMachineTimings& t = machine.timings;
  // These three fields decide the number of turns, so their results are collected for the check
  // below. The `&=` does not short-circuit, so all three are read even if the first fails.
  bool ok = in.Read(*node, place, "rollTimes", t.rollTimes, true, kRollTimesRange);
  ok &= in.Read(*node, place, "minSpinDuration", t.minSpinDuration, true, kTimingSecondsRange);
  ok &= in.Read(*node, place, "eachReelStopDelay", t.eachReelStopDelay, true, kTimingSecondsRange);
  in.Read(*node, place, "startDuration", t.startDuration, false, kTimingSecondsRange);
  in.Read(*node, place, "bounceDuration", t.bounceDuration, false, kTimingSecondsRange);
  in.Read(*node, place, "eachReelStartDelay", t.eachReelStartDelay, false, kTimingSecondsRange);
  in.Read(*node, place, "reelPauseDelay", t.reelPauseDelay, false, kTimingSecondsRange);
  // With one of the three missing or bad, the turn count would be worked out from a default and
  // give a misleading message.
  if (!ok) return;
  // The motion passes whole turns; a reel with none would neither move nor show its outcome.
  for (int column = 0; column < machine.columns; ++column) {
    // Column 0 spins one stop delay less than the minimum duration, so it is the first to fall
    // short: with 10 turns a second, a minimum of 0.5 s and a delay of 0.5 s it would spin for 0
    // s, while column 1 makes 5 turns.
    if (KoReelStrips::TurnsInSpin(t.rollTimes, column, t.minSpinDuration, t.eachReelStopDelay) < 1)
      in.Error(place, "reel " + std::to_string(column) + " makes no full turn (rollTimes " + numberText(t.rollTimes) +
                          ", spin " + numberText((column - 1) * t.eachReelStopDelay + t.minSpinDuration) + " s)");
  }
}

// The largest multiplier on every cell of the longest line is the most a line's win can be
// multiplied by.
void checkLineMultipliers(Reader& in, const KoMachineDefinition& machine, const std::vector<KoSymbolData>& symbols) {
  // Starting at 1 leaves the product at 1 when no wild multiplies.
  if (machine.wayPay) return;  // ways do not multiply
  int largest = 1;
  for (const auto& data : symbols)
    if (SymbolCheck::IsWild(data.type)) largest = std::max(largest, data.rule.wildMultiplierAmount);
  for (size_t i = 0; i < machine.lines.size(); ++i) {
    std::set<std::pair<int, int>> cells;
    // A set, so that a cell listed twice in a line counts once.
    for (const KoCell& cell : machine.lines[i].line) cells.emplace(cell.column, cell.row);
    const double product = std::pow(static_cast<double>(largest), static_cast<double>(cells.size()));
    // With a largest multiplier of 3, a line of 6 cells gives 729 and passes, while 7 cells give
    // 2187 and are refused.
    if (product > kMaxLineMultiplier) {
      in.Error(Reader::Index("lines", i), "wilds of multiplier " + std::to_string(largest) + " on its " +
                                              std::to_string(cells.size()) + " cells multiply a win by more than " +
                                              numberText(kMaxLineMultiplier));
      // One message is enough, since the same multiplier would be reported again for further
      // lines.
      return;
    }
  }
}

void readMachine(Reader& in, const json& root, KoMachineDefinition& machine) {
  // The name is read first so that the faults after it are listed under the machine's own name
  // instead of the source's.
  if (in.Read(root, "", "name", machine.name, true)) {
    if (machine.name.empty())
      in.Error("name", "must not be empty");
    else
      in.setName(machine.name);
  }
  in.CheckKeys(root, "",
               {"name", "columns", "rows", "symbols", "percents", "symbolEnabled", "reels", "lines", "unitBet",
                "wayPay", "alwaysExpandingWild", "baseRTP", "stripsHitFreq", "wholeGameRTP", "timings", "screen"});
  // Any fault up to the size check below ends the reading there, including a bad name or an
  // unknown top-level field. Without a valid size, the table, reels and lines would be measured
  // against the wrong grid.
  in.Read(root, "", "columns", machine.columns, true, kColumnsRange);
  in.Read(root, "", "rows", machine.rows, true, kRowsRange);
  // Everything below is checked against the grid size.
  if (in.failed()) return;

  in.Read(root, "", "unitBet", machine.unitBet, true, kUnitBetRange);
  in.Read(root, "", "wayPay", machine.wayPay, true);
  in.Read(root, "", "alwaysExpandingWild", machine.alwaysExpandingWild, false);
  in.Read(root, "", "baseRTP", machine.baseRTP, true, kBaseRTPRange);
  in.Read(root, "", "stripsHitFreq", machine.stripsHitFreq, true, kHitFrequencyRange);
  in.Read(root, "", "wholeGameRTP", machine.wholeGameRTP, false, kBaseRTPRange);
  // The screen part is kept as JSON; apart from being an object, nothing in it is checked here.
  if (const json* screen = in.Object(root, "", "screen", false)) machine.screen = KoScreenPart(*screen);

  // The steps build on one another: weights and strips look up the symbols, the enabled table
  // needs the number of weights, the lines need wayPay from above, and the multiplier check needs
  // both lines and symbols.
  auto symbols = readSymbols(in, root);
  readPercents(in, root, machine, symbols);
  readSymbolEnabled(in, root, machine);
  readReels(in, root, machine, symbols);
  readLines(in, root, machine);
  readTimings(in, root, machine);
  checkLineMultipliers(in, machine, symbols);

  // The records move into the shared list only now, after the last step that reads them. The
  // dictionary is built from that list because it points into it.
  machine.symbols = std::make_shared<const std::vector<KoSymbolData>>(std::move(symbols));
  if (auto dictionary = CreateDictionaryData(machine.symbols)) machine.dictionary = std::move(*dictionary);
}

}  // namespace

KoMachineLoadResult MachineLoader::FromText(std::string_view text, std::string_view sourceName) {
  KoMachineLoadResult result;
  Reader in(sourceName);
  json root;
  // JSON text holds no NUL byte; whatever followed one would be left unread.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    // Recording the fault here also skips the parser, since the later steps run only while nothing
    // has failed.
    in.Error("", "malformed JSON: a NUL byte at offset " + std::to_string(nul));
  } else {
    try {
      root = json::parse(text);
    } catch (const json::exception& e) {  // syntax, and numbers no double can hold
      in.Error("", std::string("malformed JSON: ") + e.what());
    }
  }
  if (!in.failed()) {
    // Valid JSON may also be a list or a single value, which has no fields to look up.
    if (!root.is_object()) {
      in.Error("", "the file must hold one JSON object");
    } else {
      KoMachineDefinition machine;
      readMachine(in, root, machine);
      // A machine filled only in part is dropped here, so callers get either a complete one or
      // none.
      if (!in.failed()) result.machine = std::move(machine);
    }
  }
  // Taken last, because it empties the reader that failed() asks.
  result.errors = in.TakeErrors();
  for (const std::string& error : result.errors) platform::Log::Error(error);
  return result;
}

// An unreadable file gives the same kind of result as a faulty one: no machine, and one logged
// message.
KoMachineLoadResult MachineLoader::FromFile(const std::filesystem::path& file) {
  const auto text = platform::Files::ReadAllText(file);
  if (!text) {
    KoMachineLoadResult result;
    result.errors.push_back("Machine " + file.stem().string() + ": cannot read " + file.string());
    platform::Log::Error(result.errors.back());
    return result;
  }
  // The file name without its extension stands in until the machine's own name is read, so
  // "classic.json" reports early faults under "classic".
  return FromText(*text, file.stem().string());
}

}  // namespace reelhall
