/*
 * Checks that machine files load into a full definition, and that faulty ones are refused with
 * errors naming the machine and the place. The good path reads the test machines from disk and
 * plays the strips of one through the reels and the evaluator. Many of the bad paths start from a
 * parsed copy of the line machine, change it, write it back to text and load it with FromText. One
 * table supplies wrong content and another supplies text that the JSON reader cannot take; several
 * tests also compare the returned errors with the logged ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "maths/fast/KoGridEvaluator.h"
#include "maths/KoMatchFinder.h"
#include "maths/KoReelStrips.h"
#include "maths/MachineLoader.h"
#include "platform/base/Files.h"
#include "tests/maths/MathsTestSupport.h"

namespace reelhall::testing {
namespace {

using nlohmann::json;

// Must stay above kBadText: that table calls LinesMachine while it is being initialised, before
// main runs, and such objects in one source file are initialised in the order they are defined.
const std::filesystem::path kMachines = std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines";

// Parses the file anew on each call, so a test can change its copy without touching the others.
json LinesMachine() { return json::parse(*platform::Files::ReadAllText(kMachines / "TestLines.json")); }

TEST(MachineLoader, ReadsALineMachine) {
  LogCapture log;
  const auto result = MachineLoader::FromFile(kMachines / "TestLines.json");
  // The rest of the test reads through the machine, so a failed load has to stop it here, with the
  // first error as the message.
  ASSERT_TRUE(result.machine) << (result.errors.empty() ? "" : result.errors[0]);
  EXPECT_TRUE(log.errors.empty());
  const KoMachineDefinition& m = *result.machine;
  EXPECT_EQ(m.name, "TestLines");
  EXPECT_EQ(m.columns, 5);
  EXPECT_EQ(m.rows, 3);
  EXPECT_EQ(m.symbols->size(), 8u);
  EXPECT_EQ(m.dictionary.RuleOf(KoSymbolType::SymbolWild_1).wildMultiplierAmount, 2);
  EXPECT_TRUE(m.dictionary.Find(KoSymbolType::SymbolWild_1)->forcedTileHeight);
  EXPECT_EQ(m.dictionary.Find(KoSymbolType::SymbolWild_1)->animationData.frames.size(), 2u);
  EXPECT_EQ(m.dictionary.RuleOf(KoSymbolType::SymbolScatter_1).scatterMinFreespin, 2);
  EXPECT_EQ(m.percents.size(), 8u);
  // The first index is the percents entry and the second the reel, so entry 6 is kept off reel 0
  // and allowed on reel 1.
  EXPECT_FALSE(m.symbolEnabled.Get(6, 0));
  EXPECT_TRUE(m.symbolEnabled.Get(6, 1));
  ASSERT_EQ(m.lines.size(), 20u);
  EXPECT_EQ(m.lines[3].line[2], KoCell(2, 0));
  EXPECT_EQ(m.lines[19].number, 20);
  EXPECT_EQ(m.unitBet, 20);
  EXPECT_FALSE(m.wayPay);
  EXPECT_FLOAT_EQ(m.baseRTP, 0.9f);
  EXPECT_FLOAT_EQ(m.timings.eachReelStopDelay, 0.2f);
  ASSERT_EQ(m.baseStrips.size(), 5u);
  // A reel without its own free-game strip keeps an empty text while its parsed list equals the
  // base one; reel 4 brings its own, one symbol longer.
  EXPECT_EQ(m.reelStripsFS[0], "");
  EXPECT_EQ(m.freeStrips[0], m.baseStrips[0]);
  EXPECT_EQ(m.freeStrips[4].size(), m.baseStrips[4].size() + 1);
  EXPECT_EQ(m.screen.json()["reelsArea"]["width"], 1000);
}

TEST(MachineLoader, ReadsAWaysMachineWithoutLines) {
  const auto result = MachineLoader::FromFile(kMachines / "TestWays.json");
  ASSERT_TRUE(result.machine) << (result.errors.empty() ? "" : result.errors[0]);
  // Way pay is what lets a machine do without lines: a line machine that lacks them is refused in
  // the table below.
  EXPECT_TRUE(result.machine->wayPay);
  EXPECT_TRUE(result.machine->lines.empty());
}

TEST(MachineLoader, LoadedStripsFeedTheReelsAndTheEvaluator) {
  // Takes the definition by value, since the load result is a temporary that ends with this
  // statement.
  const KoMachineDefinition m = *MachineLoader::FromFile(kMachines / "TestLines.json").machine;
  platform::Random random(8);
  KoPlainGrid grid(m.columns, m.rows, m.dictionary);
  KoGridEvaluator<> evaluator;
  int hits = 0;
  for (int spin = 0; spin < 200; ++spin) {
    for (int column = 0; column < m.columns; ++column) {
      KoReelStrips strips;
      // The column has to be set before the symbols at the end are asked for, because it decides
      // how long the reel turns: each reel stops one delay after the one before it.
      strips.setColumn(column);
      strips.SetReelStrips(m.reelStrips[column], m.reelStripsFS[column]);
      // The strip object is new for each spin and column, and random is the only input that
      // changes from spin to spin.
      ASSERT_TRUE(strips.ParseStrips(m.name, random));
      grid.SetColumn(column, strips.GetSymbolIDsAtEnd(m.timings.minSpinDuration, m.timings.eachReelStopDelay));
    }
    hits += evaluator.Evaluate(m.lines, grid, m.wayPay, false).wins();
  }
  // Asks for some win within 200 spins rather than an exact figure, so the strips can be changed
  // without a new number here.
  EXPECT_GT(hits, 0);
}

TEST(MachineLoader, MissingFileIsReported) {
  LogCapture log;
  const auto result = MachineLoader::FromFile(kMachines / "NoSuchMachine.json");
  EXPECT_FALSE(result.machine);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_TRUE(result.errors[0].starts_with("Machine NoSuchMachine: cannot read")) << result.errors[0];
  EXPECT_EQ(log.errors, result.errors);
}

TEST(MachineLoader, MalformedJsonIsReportedUnderTheFileName) {
  LogCapture log;
  // The second argument is the name used when the text gives none. The cut-off object does hold a
  // name, but text that fails to parse cannot supply it.
  const auto result = MachineLoader::FromText("{\"name\": \"X\",", "Broken");
  EXPECT_FALSE(result.machine);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_TRUE(result.errors[0].starts_with("Machine Broken: malformed JSON")) << result.errors[0];
  // Valid JSON of the wrong shape gets its own message, as an array has no named fields to read.
  EXPECT_EQ(MachineLoader::FromText("[1, 2]", "Broken").errors[0],
            "Machine Broken: the file must hold one JSON object");
}

struct BadContent {
  // Also the last part of the test name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* what;
  std::function<void(json&)> change;
  const char* error;  // the expected error, after "Machine TestLines: "
};

// GoogleTest finds this overload through the namespace of BadContent and prints the name instead
// of the raw bytes of the struct.
void PrintTo(const BadContent& content, std::ostream* out) { *out << content.what; }

class MachineLoaderRejects : public ::testing::TestWithParam<BadContent> {};

TEST_P(MachineLoaderRejects, BadContentNamingTheMachineAndThePlace) {
  json machine = LinesMachine();
  GetParam().change(machine);
  LogCapture log;
  // The name inside the JSON wins over the one passed in, so the errors say TestLines and not
  // file-name.
  const auto result = MachineLoader::FromText(machine.dump(), "file-name");
  EXPECT_FALSE(result.machine);
  const std::string expected = std::string("Machine TestLines: ") + GetParam().error;
  // Looks for the whole message anywhere in the list, so a change that upsets other fields as well
  // still passes.
  EXPECT_NE(std::find(result.errors.begin(), result.errors.end(), expected), result.errors.end())
      << "expected: " << expected << "\nfirst error: " << (result.errors.empty() ? "none" : result.errors[0]);
  EXPECT_EQ(log.errors, result.errors);
}

// Some limits are worked out from several fields. In ReelWithoutATurn reel 0 stops one delay
// earlier than the base time, so 0.2 - 0.2 leaves a spin of 0 s and 10 * 0 = 0 turns. In
// WildMultipliersOverflowALine a multiplier of 5 is allowed for one wild, but five of them on a
// line give 5 * 5 * 5 * 5 * 5 = 3125, over the limit of 1000; the file's own multiplier of 2 gives
// only 32.
const BadContent kBadContent[] = {
    {"EmptyStrip", [](json& m) { m["reels"][0]["strip"] = ""; }, "reels[0].strip: the strip is empty"},
    {"LeadingSpace", [](json& m) { m["reels"][0]["strip"] = " 1 2"; },
     "reels[0].strip: position 0: the strip starts with a space"},
    {"TrailingSpace", [](json& m) { m["reels"][1]["strip"] = "1 2 "; },
     "reels[1].strip: position 2: the strip ends with a space"},
    {"DoubledSpace", [](json& m) { m["reels"][2]["strip"] = "1  2"; },
     "reels[2].strip: position 1: two spaces in a row"},
    {"PieceNotAnInteger", [](json& m) { m["reels"][2]["strip"] = "1 2 three 4"; },
     "reels[2].strip: position 2: piece \"three\" is not an integer"},
    {"BadFreeStrip", [](json& m) { m["reels"][4]["freeStrip"] = "1 2 3.0"; },
     "reels[4].freeStrip: position 2: piece \"3.0\" is not an integer"},
    {"StripTypeWithoutData", [](json& m) { m["reels"][3]["strip"] = "1 2 7 3"; },
     "reels[3].strip: position 2: symbol 7 (Symbol_7) is not in the symbol data"},
    {"StripUnassignedValue", [](json& m) { m["reels"][3]["strip"] = "17 1"; },
     "reels[3].strip: position 0: symbol 17 is not in the symbol data"},
    {"StripRangeMarker", [](json& m) { m["reels"][3]["strip"] = "1 19"; },
     "reels[3].strip: position 1: symbol 19 (WILD_START_ID) is not in the symbol data"},
    {"TooFewReels", [](json& m) { m["reels"].erase(4); }, "reels: needs one entry per column (5), found 4"},
    {"SymbolNamedTwice", [](json& m) { m["symbols"].push_back({{"type", "Symbol_1"}}); },
     "symbols[8].type: Symbol_1 is already described by symbols[0]"},
    {"UnknownSymbolName", [](json& m) { m["symbols"][0]["type"] = "Symbol_99"; },
     "symbols[0].type: unknown symbol type \"Symbol_99\""},
    {"TypeWrittenAsNumber", [](json& m) { m["symbols"][0]["type"] = 1; },
     "symbols[0].type: must be a symbol type name such as \"Symbol_1\""},
    {"MarkerAsSymbol", [](json& m) { m["symbols"][0]["type"] = "WILD_START_ID"; },
     "symbols[0].type: WILD_START_ID is not a symbol that can stand on a reel"},
    {"RewardNotNumbers", [](json& m) { m["symbols"][1]["rule"]["reward"] = {0, "x"}; },
     "symbols[1].rule.reward[1]: must be a number"},
    {"MisspeltRuleField", [](json& m) { m["symbols"][1]["rule"]["scatterMin"] = 3; },
     "symbols[1].rule.scatterMin: unknown field"},
    {"PercentTypeWithoutData", [](json& m) { m["percents"][0]["type"] = "Symbol_9"; },
     "percents[0].type: Symbol_9 is not in the symbol data"},
    {"NegativePercent", [](json& m) { m["percents"][1]["percent"] = -1; }, "percents[1].percent: must not be negative"},
    {"EnabledTableTooShort", [](json& m) { m["symbolEnabled"].erase(0); },
     "symbolEnabled: needs one row per percents entry (8), found 7"},
    {"EnabledRowTooShort", [](json& m) { m["symbolEnabled"][2] = {true}; },
     "symbolEnabled[2]: needs one flag per reel (5)"},
    {"LineCellOutsideGrid", [](json& m) { m["lines"][2]["cells"][4] = {5, 0}; },
     "lines[2].cells[4]: cell [5, 0] is outside the 5 x 3 grid"},
    {"LineCellBelowGrid", [](json& m) { m["lines"][0]["cells"][1] = {1, -1}; },
     "lines[0].cells[1]: cell [1, -1] is outside the 5 x 3 grid"},
    {"LineCellNotAPair", [](json& m) { m["lines"][0]["cells"][1] = {1}; }, "lines[0].cells[1]: must be [column, row]"},
    {"LineNumberOutOfOrder", [](json& m) { m["lines"][3]["number"] = 5; },
     "lines[3].number: expected 4 (lines are numbered 1..n in order), found 5"},
    {"LineWithoutCells", [](json& m) { m["lines"][0]["cells"] = json::array(); },
     "lines[0].cells: a line needs at least one cell"},
    {"LineMachineWithoutLines", [](json& m) { m.erase("lines"); }, "lines: missing field"},
    {"MissingUnitBet", [](json& m) { m.erase("unitBet"); }, "unitBet: missing field"},
    {"MissingSymbols", [](json& m) { m.erase("symbols"); }, "symbols: missing field"},
    {"MissingReels", [](json& m) { m.erase("reels"); }, "reels: missing field"},
    {"MissingTimings", [](json& m) { m.erase("timings"); }, "timings: missing field"},
    {"MissingRollTimes", [](json& m) { m["timings"].erase("rollTimes"); }, "timings.rollTimes: missing field"},
    {"MissingStripText", [](json& m) { m["reels"][1].erase("strip"); }, "reels[1].strip: missing field"},
    {"ReelWithoutATurn", [](json& m) { m["timings"]["minSpinDuration"] = 0.2; },
     "timings: reel 0 makes no full turn (rollTimes 10, spin 0 s)"},
    {"ColumnsAsText", [](json& m) { m["columns"] = "5"; }, "columns: must be an integer"},
    {"TooManyColumns", [](json& m) { m["columns"] = 9; }, "columns: must be 1 to 8"},
    {"WayPayNotABool", [](json& m) { m["wayPay"] = 0; }, "wayPay: must be true or false"},
    {"MisspeltField", [](json& m) { m["unitbet"] = 20; }, "unitbet: unknown field"},
    {"ScreenNotAnObject", [](json& m) { m["screen"] = 3; }, "screen: must be an object"},
    // Numbers outside their range: each would reach undefined behaviour or a wrong figure later.
    {"NegativeReward", [](json& m) { m["symbols"][0]["rule"]["reward"][2] = -5; },
     "symbols[0].rule.reward[2]: must not be negative"},
    {"RewardBeyondAFloat", [](json& m) { m["symbols"][0]["rule"]["reward"][4] = 1e300; },
     "symbols[0].rule.reward[4]: must be 0 to 10000"},
    {"ZeroWildMultiplier", [](json& m) { m["symbols"][6]["rule"]["wildMultiplierAmount"] = 0; },
     "symbols[6].rule.wildMultiplierAmount: must be 1 to 1000"},
    {"NegativeWildMultiplier", [](json& m) { m["symbols"][6]["rule"]["wildMultiplierAmount"] = -2; },
     "symbols[6].rule.wildMultiplierAmount: must be 1 to 1000"},
    {"HugeWildMultiplier", [](json& m) { m["symbols"][6]["rule"]["wildMultiplierAmount"] = 1LL << 40; },
     "symbols[6].rule.wildMultiplierAmount: must be 1 to 1000"},
    {"WildMultipliersOverflowALine", [](json& m) { m["symbols"][6]["rule"]["wildMultiplierAmount"] = 5; },
     "lines[0]: wilds of multiplier 5 on its 5 cells multiply a win by more than 1000"},
    {"ZeroScatterMinimum", [](json& m) { m["symbols"][7]["rule"]["scatterMinMain"] = 0; },
     "symbols[7].rule.scatterMinMain: must be 1 to 64"},
    {"NegativeFreeScatterMinimum", [](json& m) { m["symbols"][7]["rule"]["scatterMinFreespin"] = -1; },
     "symbols[7].rule.scatterMinFreespin: must be 1 to 64"},
    {"HugePercent", [](json& m) { m["percents"][1]["percent"] = 1e300; }, "percents[1].percent: must be 0 to 1000000"},
    {"ZeroBaseRTP", [](json& m) { m["baseRTP"] = 0; }, "baseRTP: must be 0.01 to 10"},
    {"HitFrequencyOfOne", [](json& m) { m["stripsHitFreq"] = 1; }, "stripsHitFreq: must be 0 to 0.99"},
    {"NegativeHitFrequency", [](json& m) { m["stripsHitFreq"] = -0.1; }, "stripsHitFreq: must not be negative"},
    {"HugeUnitBet", [](json& m) { m["unitBet"] = 1e9; }, "unitBet: must be an integer"},
    {"UnitBetBeyondRange", [](json& m) { m["unitBet"] = 1000000; }, "unitBet: must be 0 to 10000"},
    {"ZeroColumns", [](json& m) { m["columns"] = 0; }, "columns: must be 1 to 8"},
    {"HugeRollTimes", [](json& m) { m["timings"]["rollTimes"] = 1e9; },
     "timings.rollTimes: must be above 0 and at most 100"},
    {"HugeSpinDuration", [](json& m) { m["timings"]["minSpinDuration"] = 1e30; },
     "timings.minSpinDuration: must be 0 to 10"},
    {"NegativeStopDelay", [](json& m) { m["timings"]["eachReelStopDelay"] = -1; },
     "timings.eachReelStopDelay: must not be negative"},
    {"HugePauseDelay", [](json& m) { m["timings"]["reelPauseDelay"] = 3e38; },
     "timings.reelPauseDelay: must be 0 to 10"},
    {"NegativeAnimationDelay", [](json& m) { m["symbols"][6]["animation"]["delay"] = -1; },
     "symbols[6].animation.delay: must not be negative"},
    {"TooManyLines", [](json& m) { m["lines"] = json::array(); for (int i = 0; i < 1001; ++i) m["lines"].push_back({{"number", i + 1}, {"cells", {{0, 0}}}}); },
     "lines: at most 1000 lines, found 1001"},
};

INSTANTIATE_TEST_SUITE_P(Table, MachineLoaderRejects, ::testing::ValuesIn(kBadContent),
                         [](const auto& info) { return std::string(info.param.what); });

// Text the JSON reader cannot take whole: each is refused under the file's name, never thrown.
struct BadText {
  const char* what;
  // A std::string because a NUL inside the text has to survive; a C string would end there.
  std::string text;
  const char* error;  // how the first error starts
};

void PrintTo(const BadText& text, std::ostream* out) { *out << text.what; }

class MachineLoaderRejectsText : public ::testing::TestWithParam<BadText> {};

TEST_P(MachineLoaderRejectsText, AsMalformedJson) {
  LogCapture log;
  // Declared outside the macro, whose statement runs in a block of its own, so the result can be
  // checked afterwards.
  KoMachineLoadResult result;
  ASSERT_NO_THROW(result = MachineLoader::FromText(GetParam().text, "Broken"));
  EXPECT_FALSE(result.machine);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_TRUE(result.errors[0].starts_with(GetParam().error)) << result.errors[0];
}

// The first text puts its number right after the opening brace, with an exponent past what a
// double can hold. In the second everything before the NUL is a complete machine, so a reader that
// stopped there would accept it and miss the rest. The third needs its explicit length of 15,
// because the constructor would otherwise stop at the NUL; counted from 0, that byte is at offset
// 11.
const BadText kBadText[] = {
    {"NumberBeyondADouble", LinesMachine().dump().replace(1, 0, "\"baseRTP\": 1e999, "),
     "Machine Broken: malformed JSON"},
    {"ContentAfterANul", LinesMachine().dump() + std::string(1, '\0') + "{\"unitBet\": -1}",
     "Machine Broken: malformed JSON: a NUL byte at offset "},
    {"NulInsideAString", std::string("{\"name\": \"A\0B\"}", 15), "Machine Broken: malformed JSON: a NUL byte at offset 11"},
};

INSTANTIATE_TEST_SUITE_P(Table, MachineLoaderRejectsText, ::testing::ValuesIn(kBadText),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(MachineLoader, OneFaultRepeatedGivesABoundedMessage) {
  json machine = LinesMachine();
  constexpr int kCopies = 200000;
  for (int i = 0; i < kCopies; ++i) machine["percents"].push_back({{"type", "Symbol_1"}, {"percent", -1}});
  LogCapture log;
  const auto result = MachineLoader::FromText(machine.dump(), "x");
  EXPECT_FALSE(result.machine);
  // At most 100 faults are listed, and the last entry sums up the rest.
  ASSERT_LE(result.errors.size(), 101u);
  size_t characters = 0;
  for (const std::string& error : result.errors) characters += error.size();
  EXPECT_LT(characters, 20000u);
  // The percents, then the symbolEnabled table that no longer matches them.
  const size_t unlisted = kCopies + 1 - (result.errors.size() - 1);
  // The summary itself is no fault, so it is taken off the size: with 101 entries, 200001 - 100 =
  // 199901 faults are left unlisted.
  EXPECT_EQ(result.errors.back(), "Machine TestLines: " + std::to_string(unlisted) + " more faults not listed");
}

TEST(MachineLoader, ReportsEveryFaultAtOnce) {
  json machine = LinesMachine();
  machine["reels"][0]["strip"] = "1  2";
  machine["lines"][1]["number"] = 7;
  LogCapture log;
  // One fault is in the reels and one in the lines, so a loader that stopped at the first would
  // return only one error.
  EXPECT_EQ(MachineLoader::FromText(machine.dump(), "x").errors.size(), 2u);
}

TEST(MachineLoader, MachineWithoutANameIsReportedUnderTheFileName) {
  json machine = LinesMachine();
  // Without a name in the JSON the passed one stands in, and the missing field itself comes first
  // in the list.
  machine.erase("name");
  LogCapture log;
  const auto result = MachineLoader::FromText(machine.dump(), "Farm");
  ASSERT_FALSE(result.errors.empty());
  EXPECT_EQ(result.errors[0], "Machine Farm: name: missing field");
}

}  // namespace
}  // namespace reelhall::testing
