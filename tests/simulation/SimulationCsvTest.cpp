/*
 * Pins the exact text that SimulationCsv makes of a finished simulation report, since the
 * expectations compare whole lines by index. One fixed report feeds nearly all the tests: it is
 * rendered to text, split into lines and checked as a header block followed by one row per symbol.
 * Smaller tests cover the combo counters and the float format beneath that text. The file tests
 * write the same report to a temporary folder and capture the log to check what is reported on
 * success and failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "simulation/SimulationCsv.h"
#include "support/TempFolder.h"

namespace reelhall {
namespace {

// getline yields no extra entry after a final newline, so a text ending in two newlines gives
// exactly one empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The figures agree with each other: 312 hits and 688 misses make 1000 spins, and 1000 spins at
// 500 give the 500000 credits spent. The second argument of AddToCombo counts from zero, so 2
// lands under "3 of a kind" and 4 under "5 of a kind".
SimulationReport KnownRun() {
  SimulationReport report;
  report.simulations = 1000;
  report.totalBet = 500;
  report.targetRTP = 0.95f;
  report.probRejectZero = 0.0793651f;
  report.tally.hits = 312;
  report.tally.misses = 688;
  report.tally.zerosRejected = 55;
  report.tally.creditsWon = 441250;
  report.tally.AddToCombo(KoSymbolType::Symbol_3, 2);
  report.tally.AddToCombo(KoSymbolType::Symbol_3, 2);
  report.tally.AddToCombo(KoSymbolType::SymbolBonus_1, 4);
  return report;
}

TEST(SimulationCsvTest, HeaderLinesOfAKnownRun) {
  const auto lines = Lines(SimulationCsv::Text(KnownRun()));
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Simulations ");
  EXPECT_EQ(lines[1], "Simulations,1000,,Hits,312,Misses,688, Hit Ratio,0.312");
  EXPECT_EQ(lines[2], "totalBet (wager per spin),500");
  EXPECT_EQ(lines[3], "total credit spents,500000");
  EXPECT_EQ(lines[4], "Win Amount (not including Freespins & Bonus Games),441250");
  EXPECT_EQ(lines[5], "targetRTP,0.95");
  EXPECT_EQ(lines[6], "probRejectZero,0.0793651");
  EXPECT_EQ(lines[7], "Actual Zeros Rejected,55");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "ONLY RECORDS PAYING COMBOS");
  EXPECT_EQ(lines[10], "Symbol ID,1 of a kind,2 of a kind,3 of a kind,4 of a kind,5 of a kind");
}

// Symbol rows start at index 11, straight after the header lines.
TEST(SimulationCsvTest, OneRowPerNamedSymbolWithReelCountColumns) {
  const std::string text = SimulationCsv::Text(KnownRun());
  const auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 11u + 35u + 1u);  // the rows, then the empty line of the final break
  EXPECT_EQ(lines[11], "SymbolNone,0,0,0,0,0");
  EXPECT_EQ(lines[12], "Symbol_1,0,0,0,0,0");
  EXPECT_EQ(lines[14], "Symbol_3,0,0,2,0,0");
  EXPECT_EQ(lines[28], "WILD_START_ID,0,0,0,0,0");
  EXPECT_EQ(lines[44], "BONUS_END_ID,0,0,0,0,0");
  EXPECT_EQ(lines[43], "SymbolBonus_1,0,0,0,0,1");
  EXPECT_EQ(lines[45], "SCATTER_END_ID,0,0,0,0,0");
  EXPECT_EQ(lines[46], "");
  EXPECT_TRUE(text.ends_with("SCATTER_END_ID,0,0,0,0,0\n\n"));
}

TEST(SimulationCsvTest, ColumnsFollowTheReelCountUpToFive) {
  SimulationReport report = KnownRun();
  report.reelCount = 3;
  EXPECT_EQ(Lines(SimulationCsv::Text(report))[14], "Symbol_3,0,0,2");
  report.reelCount = 7;  // the counters hold five lengths
  EXPECT_EQ(Lines(SimulationCsv::Text(report))[14], "Symbol_3,0,0,2,0,0");
}

TEST(SimulationCsvTest, LongCombinationsCountAsFiveOfAKind) {
  SymbolHitStats stats;
  stats.AddToCombo(4);
  stats.AddToCombo(6);
  stats.AddToCombo(-1);  // a record without symbols counts nowhere
  EXPECT_EQ(stats.GetComboValue(4), 2);
  EXPECT_EQ(stats.combo, (std::array<int64_t, 5>{0, 0, 0, 0, 2}));
}

// At most seven significant digits are kept, so 1/3 ends after seven threes and 12345678, with
// eight digits, turns to an exponent.
TEST(SimulationCsvTest, FloatsInTheGeneralFormat) {
  const std::pair<float, const char*> cases[] = {
      {0.312f, "0.312"},          {1.0f / 3, "0.3333333"}, {0.9f, "0.9"},
      {0, "0"},                   {1e-5f, "1E-05"},        {-0.0555556f, "-0.0555556"},
      {12345678, "1.234568E+07"}, {1.5f, "1.5"},           {std::nanf(""), "NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SimulationCsv::FormatFloat(value), text) << text;
}

class SimulationCsvFileTest : public ::testing::Test {
 protected:
  // Binary mode keeps line ends untranslated, so the comparison is byte for byte.
  std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  testing::TempFolder folder;
  std::vector<std::string> infos, errors;
  // Declared last, so it is destroyed before the vectors its lambda writes to. Every level other
  // than Error goes to infos.
  platform::ScopedLogSink sink{[this](platform::LogLevel level, std::string_view line) {
    (level == platform::LogLevel::Error ? errors : infos).emplace_back(line);
  }};
};

TEST_F(SimulationCsvFileTest, AnExistingFileIsReplacedNotAppended) {
  const auto file = folder.path() / "SimulationOutput.csv";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // Write runs. Being longer than the new text, it would leave a tail if the file were not
  // truncated.
  std::ofstream(file) << "old statistics, a much longer text than anything the new run would ever write......"
                      << std::string(5000, 'x');
  ASSERT_TRUE(SimulationCsv::Write(file, KnownRun()));
  EXPECT_EQ(Read(file), SimulationCsv::Text(KnownRun()));
  ASSERT_FALSE(infos.empty());
  EXPECT_EQ(infos[0], "Output Log Path: " + file.string());
}

TEST_F(SimulationCsvFileTest, AFileErrorIsLoggedAndEndsTheExport) {
  // The parent folder does not exist, so the file cannot be opened.
  EXPECT_FALSE(SimulationCsv::Write(folder.path() / "missing-folder" / "SimulationOutput.csv", KnownRun()));
  EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace reelhall
