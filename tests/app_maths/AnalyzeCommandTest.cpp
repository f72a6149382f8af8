/*
 * Runs the `analyze` command on small fixture machines and on the shipped ones, and checks its
 * exact figures, its warnings and its exit codes. A fixture's text, changed in one place where a
 * test needs it, is written to the temporary folder and passed by path; results come back from the
 * JSON file or the printed text. The later tests go through the content folder, so a machine added
 * there is covered without a change here. They also simulate the top bet step, which makes them
 * far heavier than the rest.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app_maths/MathsCommandTest.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

class AnalyzeCommandTest : public testing::MathsCommandTest {
 protected:
  std::string TinyFile(std::string_view replace = {}, std::string_view with = {}) {
    return FixtureFile(testing::kTinyMachine, replace, with);
  }
  // Replaces the first match of `replace`, which must occur in the text: otherwise find gives npos
  // and std::string::replace throws. Every call writes the same Fixture.json, so a new fixture
  // replaces the last one and an earlier path then leads to the new text.
  std::string FixtureFile(std::string text, std::string_view replace = {}, std::string_view with = {}) {
    if (!replace.empty()) text.replace(text.find(replace), replace.size(), with);
    const auto file = folder.path() / "Fixture.json";
    std::ofstream(file) << text;
    return file.string();
  }
  // Reads what the last run with --json wrote; parsing throws if there is no such file.
  nlohmann::json Json() {
    std::ifstream in(folder.path() / "figures.json");
    return nlohmann::json::parse(in);
  }
};

TEST_F(AnalyzeCommandTest, TinyMachineIsAnalysedExactly) {
  ASSERT_EQ(Run({"analyze", "--machine", TinyFile(), "--json", (folder.path() / "figures.json").string()}), 0);
  const auto figures = Json();
  EXPECT_EQ(figures["combinations"], 24);
  // Over the 24 combinations Symbol_1 pays 20 and the scatter 4, so the return is 28/24 and the
  // shares below are 20/28 and 4/28.
  EXPECT_DOUBLE_EQ(figures["rtp"], 28.0 / 24);
  EXPECT_DOUBLE_EQ(figures["hitFrequency"], 5.0 / 24);
  EXPECT_DOUBLE_EQ(figures["largestWin"], 10);
  // The index is the record's length less one: [2] holds three of a kind, [1] two.
  EXPECT_DOUBLE_EQ(figures["ofAKind"]["Symbol_1"][2], 2.0 / 24);
  EXPECT_DOUBLE_EQ(figures["ofAKind"]["SymbolScatter_1"][1], 2.0 / 24);
  EXPECT_DOUBLE_EQ(figures["returnBySymbol"]["Symbol_1"]["rtp"], 20.0 / 24);
  EXPECT_DOUBLE_EQ(figures["returnBySymbol"]["Symbol_1"]["share"], 20.0 / 28);
  EXPECT_DOUBLE_EQ(figures["returnBySymbol"]["SymbolScatter_1"]["share"], 4.0 / 28);
  // The reel counting must give the same return as the enumeration, up to rounding.
  EXPECT_NEAR(figures["reelCounting"]["rtp"].get<double>(), 28.0 / 24, 1e-12);
  // 20 steps plain and 20 boosted; the strips' own 1.17 is above every target.
  ASSERT_EQ(figures["redraw"].size(), 40u);
  // The strips return 28/24, about 1.17, which is over the first target. The step is marked
  // unreachable and keeps the strips' own return.
  EXPECT_FALSE(figures["redraw"][0]["reachable"]);
  EXPECT_DOUBLE_EQ(figures["redraw"][0]["rtp"], 28.0 / 24);
}

// Six to nine scatters are counted at their own lengths, not in the fifth column.
TEST_F(AnalyzeCommandTest, TheRecordTableReachesTheLongestRecord) {
  ASSERT_EQ(Run({"analyze", "--machine", FixtureFile(testing::kManyScatters), "--json",
                 (folder.path() / "figures.json").string()}),
            0)
      << errors;
  const auto scatters = Json()["ofAKind"]["SymbolScatter_1"];
  ASSERT_EQ(scatters.size(), 9u);
  // Index k stands for length k + 1, so lengths one to five are empty and six to nine have a
  // quarter each.
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(scatters[k], 0) << k + 1;
  for (size_t k = 5; k < 9; ++k) EXPECT_DOUBLE_EQ(scatters[k], 0.25) << k + 1;
  EXPECT_DOUBLE_EQ(Json()["returnBySymbol"]["SymbolScatter_1"]["share"], 1);
  EXPECT_NE(printed.find("paying records per spin by length"), std::string::npos) << printed;
  // The spaces are part of the match: the table's heading must have a column for nine next to RTP.
  EXPECT_NE(printed.find("           9  RTP"), std::string::npos) << "a column for nine: " << printed;
}

// A machine whose wilds always expand is steered on its expanded grids; the figures of its
// strips without expansion in the file are refused and named for what they are.
TEST_F(AnalyzeCommandTest, AlwaysExpandingWildsNeedTheExpandedFigures) {
  EXPECT_EQ(Run({"analyze", "--machine", FixtureFile(testing::kExpandingWilds), "--check"}), 0) << errors;
  EXPECT_EQ(printed.find("warning"), std::string::npos) << printed;

  // Both figures are half of the expanded ones, which is what these strips give when the wilds
  // stay single. The new text goes into the same file as the fixture above.
  const std::string plain = FixtureFile(testing::kExpandingWilds, R"("baseRTP": 6.6666665, "stripsHitFreq": 0.6666667)",
                                        R"("baseRTP": 3.3333333, "stripsHitFreq": 0.33333334)");
  EXPECT_NE(Run({"analyze", "--machine", plain, "--check"}), 0);
  EXPECT_NE(errors.find("\"baseRTP\": 6.6666665"), std::string::npos) << errors;
  EXPECT_NE(errors.find("without expansion"), std::string::npos) << errors;
  // Without --check the run goes on, and says so before the re-draw table.
  EXPECT_EQ(Run({"analyze", "--machine", plain}), 0) << errors;
  // Compares positions in the output. A missing warning gives npos, the largest value, so the
  // comparison fails in that case too.
  EXPECT_LT(printed.find("warning: set \"baseRTP\": 6.6666665"), printed.find("re-draw control")) << printed;
  EXPECT_NE(printed.find("without expansion"), std::string::npos) << printed;
}

TEST_F(AnalyzeCommandTest, CheckComparesTheFileWithTheExactFigures) {
  EXPECT_EQ(Run({"analyze", "--machine", TinyFile(), "--check"}), 0);
  // The file must carry the figure to its full printed precision: 1.1666 instead of 1.1666666 is
  // refused.
  EXPECT_NE(Run({"analyze", "--machine", TinyFile("\"baseRTP\": 1.1666666", "\"baseRTP\": 1.1666"), "--check"}), 0);
  EXPECT_NE(errors.find("\"baseRTP\": 1.1666666"), std::string::npos) << "says what to write: " << errors;
  // An ordinary mismatch must not be put down to the wilds.
  EXPECT_EQ(errors.find("without expansion"), std::string::npos) << errors;
  EXPECT_NE(Run({"analyze", "--machine", TinyFile("\"stripsHitFreq\": 0.20833333", "\"stripsHitFreq\": 0.2084"),
                 "--check"}),
            0);
}

// A stated whole-game return is checked against a fresh run of whole rounds.
TEST_F(AnalyzeCommandTest, CheckFailsWhenTheStatedWholeGameReturnDrifts) {
  // Replacing the hit frequency with itself plus a new key is how the whole-game figure gets into
  // the fixture.
  const std::string stated = "\"stripsHitFreq\": 0.20833333, \"wholeGameRTP\": ";
  // The tiny machine has no features: its whole game is its base game, 28/24 at every step.
  EXPECT_EQ(Run({"analyze", "--machine", TinyFile("\"stripsHitFreq\": 0.20833333", stated + "1.1666666"), "--check"}), 0);
  EXPECT_NE(printed.find("wholeGameRTP 1.16666"), std::string::npos) << printed;
  // The game returns about 1.1667, so a stated 1.2 must fall outside what the fresh run allows.
  EXPECT_NE(Run({"analyze", "--machine", TinyFile("\"stripsHitFreq\": 0.20833333", stated + "1.2"), "--check"}), 0);
  EXPECT_NE(errors.find("wholeGameRTP 1.2 lies outside"), std::string::npos) << errors;
}

TEST_F(AnalyzeCommandTest, TheFarmsFeaturesAndWholeGameArePrintedBesideTheBase) {
  ASSERT_EQ(Run({"analyze", "--machine", "ViredOrad", "--json", (folder.path() / "figures.json").string()}), 0);
  const auto whole = Json()["wholeGame"];
  // Twenty bet steps, each plain and boosted.
  ASSERT_EQ(whole["steps"].size(), 40u);
  for (const auto& step : whole["steps"]) {
    // The whole return is the sum of its three parts; 1e-12 allows for rounding in the addition.
    EXPECT_NEAR(step["rtp"].get<double>(),
                step["base"].get<double>() + step["freeGames"].get<double>() + step["mill"].get<double>(), 1e-12);
    // The band applies to plain steps; boosted ones are checked for their sum alone.
    if (step["boosted"].get<bool>()) continue;
    if (step["step"] == 0) {
      EXPECT_GE(step["rtp"].get<double>(), 0.92);
      EXPECT_LE(step["rtp"].get<double>(), 1.0);
    }
    if (step["step"] == 19) {
      EXPECT_LE(step["rtp"].get<double>(), 1.05);
    }
  }
  EXPECT_GT(whole["freeSpinRtpExpanded"].get<double>(), whole["freeSpinRtp"].get<double>());
  EXPECT_NE(printed.find("paying records per spin"), std::string::npos);
}

TEST_F(AnalyzeCommandTest, BadArgumentsAndUnknownMachinesFail) {
  EXPECT_NE(Run({"analyze"}), 0);
  EXPECT_NE(Run({"analyze", "--machine", "NoSuchMachine"}), 0);
  // The two options cannot be used together, although the machine file itself is good.
  EXPECT_NE(Run({"analyze", "--machine", TinyFile(), "--free-spins", "--check"}), 0);
  EXPECT_NE(Run({"analyze", "--machine", TinyFile("\"1 2\"", "\"1  2\"")}), 0);  // a doubled space
}

TEST_F(AnalyzeCommandTest, ThreadsSpreadTheEnumerationAndLeaveTheFiguresAlone) {
  const auto figuresOn = [&](const char* threads) {
    EXPECT_EQ(Run({"analyze", "--machine", TinyFile(), "--threads", threads, "--json",
                   (folder.path() / "figures.json").string()}),
              0)
        << errors;
    auto figures = Json();
    EXPECT_EQ(figures["threads"], std::stoi(threads));
    // The thread count and the time taken differ between runs by nature. The rest is compared for
    // exact equality, so the way the work is split must not change even the last bit of a figure.
    figures.erase("threads");
    figures.erase("enumerationSeconds");
    return figures;
  };
  const auto one = figuresOn("1");
  EXPECT_EQ(figuresOn("3"), one);
  EXPECT_EQ(figuresOn("8"), one);
  // Zero, a negative number, a number over the upper limit and a word; the message must name the
  // option.
  for (const char* bad : {"0", "-1", "1025", "two"}) {
    EXPECT_NE(Run({"analyze", "--machine", TinyFile(), "--threads", bad}), 0) << bad;
    EXPECT_NE(errors.find("--threads"), std::string::npos) << bad << ": " << errors;
  }
}

TEST_F(AnalyzeCommandTest, AJsonPathThatCannotBeWrittenFailsWithTheReason) {
  std::filesystem::create_directory(folder.path() / "out");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {(folder.path() / "out").string(), "it is a folder"},
      {(folder.path() / "missing" / "figures.json").string(), "does not exist"},
  };
  for (const auto& [json, reason] : cases) {
    EXPECT_NE(Run({"analyze", "--machine", TinyFile(), "--json", json}), 0) << json;
    EXPECT_NE(errors.find(reason), std::string::npos) << json << ": " << errors;
    // The output path is tried first, so a long enumeration is not wasted on a result that cannot
    // be saved.
    EXPECT_EQ(printed.find("enumerated"), std::string::npos) << json << ": checked before the enumeration";
  }
}

// Every machine that ships must carry the figures of its strips. (TestLines and TestWays are
// evaluation fixtures whose placeholder figures the loader tests pin.)
TEST_F(AnalyzeCommandTest, EveryShippedMachineFilePassesTheCheck) {
  const auto machines = std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(machines)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".json" || name.starts_with("Test")) continue;
    EXPECT_EQ(Run({"analyze", "--machine", name, "--check"}), 0) << name << ": " << errors;
    ++checked;
  }
  // Guards against passing with nothing checked, as would happen if the folder held no machine
  // files.
  EXPECT_GE(checked, 2);
}

// The bet ladder's band for a whole game: 0.92 to 1.00 at the lowest step (the stated figure, which
// the check above holds to a fresh run) and no more than 1.05 at the highest.
TEST_F(AnalyzeCommandTest, EveryStatedWholeGameLiesInTheBetLaddersBand) {
  const auto machines = std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines";
  int stated = 0;
  for (const auto& entry : std::filesystem::directory_iterator(machines)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".json" || name.starts_with("Test")) continue;
    std::ifstream in(entry.path());
    const auto file = nlohmann::json::parse(in);
    // The figure is optional; a machine without it is not held to the band.
    if (!file.contains("wholeGameRTP")) continue;
    SCOPED_TRACE(name);
    ++stated;
    EXPECT_GE(file["wholeGameRTP"].get<double>(), 0.92);
    EXPECT_LE(file["wholeGameRTP"].get<double>(), 1.00);
    // Named after the machine and the step, so each machine has its own summary.
    const std::string summary = (folder.path() / (name + "-19.json")).string();
    // Step 19 is the highest of the twenty. The seed and thread count are fixed, so that repeated
    // runs of the test play under the same settings.
    ASSERT_EQ(Run({"simulate", "--machine", name, "--full", "--bet-step", "19", "--spins", "2000000", "--seed", "2027",
                   "--threads", "4", "--out", (folder.path() / "stats.csv").string(), "--json", summary}),
              0)
        << errors;
    std::ifstream run(summary);
    const auto report = nlohmann::json::parse(run)["report"];
    // The lower end of the 99% interval is compared, not the measured return, so that sampling
    // noise alone seldom fails the test. An interval from 1.04 to 1.08 passes, and one from 1.06
    // to 1.09 does not.
    EXPECT_LE(report["confidence99"][0].get<double>(), 1.05) << "the top step returns " << report["rtp"];
  }
  // At least two machines must state the figure, or the loop could skip them all and still pass.
  EXPECT_GE(stated, 2);
}

}  // namespace
}  // namespace reelhall
