/*
 * Runs the simulate and merge subcommands in process and checks their exit codes, messages and
 * output files. A test hands Run an argument list, judges the returned code and the text left in
 * printed and errors, then reads the CSV, JSON or SVG back from the test's own folder. The figures
 * are checked against each other (hits with misses, histogram bins with spins, split parts with
 * the whole return) more than against fixed values. Shards are simulated first and merged
 * afterwards, so the merge tests depend on files that earlier runs in the same test wrote.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "tests/app_maths/MathsCommandTest.h"

namespace reelhall {
namespace {

class SimulateCommandTest : public testing::MathsCommandTest {
 protected:
  // Opens in binary so that comparisons between two files see the exact bytes. A file that cannot
  // be opened reads as an empty string, so it is the check on the text that fails and not the
  // read.
  std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Path(const char* name) { return (folder.path() / name).string(); }
  // Counts from 0, so index 1 is the second line of the file; the line break is not part of the
  // result.
  static std::string Line(const std::string& text, int index) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i <= index; ++i) std::getline(in, line);
    return line;
  }
};

TEST_F(SimulateCommandTest, WritesTheStatisticsTheSummaryAndThePlot) {
  // 5000 spins do not divide evenly by 3 threads (3 times 1666 leaves 2), so a remainder lost
  // between the threads would show in the totals below.
  ASSERT_EQ(Run({"simulate", "--machine", "TestLines", "--spins", "5000", "--seed", "9", "--threads", "3", "--out",
                 Path("stats.csv"), "--json", Path("summary.json"), "--plot", Path("plot.svg")}),
            0);
  const std::string csv = Read(Path("stats.csv"));
  const auto summary = nlohmann::json::parse(Read(Path("summary.json")));
  EXPECT_EQ(summary["spins"], 5000);
  EXPECT_EQ(summary["hits"].get<int64_t>() + summary["misses"].get<int64_t>(), 5000);
  // The expected text stops after "0.", which pins the hit ratio below one without fixing its
  // digits. The counts come from the JSON summary, so the two files must agree with each other.
  EXPECT_TRUE(Line(csv, 1).starts_with("Simulations,5000,,Hits," + summary["hits"].dump() + ",Misses," +
                                       summary["misses"].dump() + ", Hit Ratio,0."));
  EXPECT_EQ(Line(csv, 4), "Win Amount (not including Freespins & Bonus Games)," + summary["totalWin"].dump());
  // At the default bet step a spin costs 1000 coins, so 5000 spins stake 5,000,000. That is the
  // 5e6 the total win is divided by to get the return.
  EXPECT_EQ(summary["totalBet"], 5000 * 1000);
  const double rtp = summary["rtp"];
  EXPECT_DOUBLE_EQ(rtp, summary["totalWin"].get<double>() / 5e6);
  // The 99% interval must be the wider one, so the bounds nest: low end at 99%, low end at 95%,
  // the measured return, high end at 99%.
  EXPECT_LT(summary["confidence99"][0].get<double>(), summary["confidence95"][0].get<double>());
  EXPECT_LT(summary["confidence95"][0].get<double>(), rtp);
  EXPECT_GT(summary["confidence99"][1].get<double>(), rtp);
  EXPECT_GT(summary["standardError"].get<double>(), 0);
  int64_t binned = 0;
  // The bins must cover losing spins too and count no spin twice, or the sum would miss 5000.
  for (const auto& bin : summary["winHistogram"]) binned += bin["spins"].get<int64_t>();
  EXPECT_EQ(binned, 5000);
  EXPECT_TRUE(summary["combos"].contains("Symbol_1"));
  EXPECT_TRUE(Read(Path("plot.svg")).starts_with("<svg"));
}

TEST_F(SimulateCommandTest, FullRoundsSplitTheReturnAndReportEveryFeature) {
  ASSERT_EQ(Run({"simulate", "--machine", "ViredOrad", "--full", "--spins", "200000", "--seed", "5", "--threads", "2",
                 "--out", Path("stats.csv"), "--json", Path("full.json"), "--plot", Path("full.svg")}),
            0);
  // With --full the figures lie one level down, under "report", where the base simulation puts
  // them at the top of the file.
  const auto summary = nlohmann::json::parse(Read(Path("full.json")))["report"];
  EXPECT_EQ(summary["rounds"], 200000);
  const auto& split = summary["rtpSplit"];
  // The three parts must add up to the whole return. The tolerance only allows for rounding,
  // because adding doubles in another order can change the last bits.
  EXPECT_NEAR(summary["rtp"].get<double>(),
              split["base game"].get<double>() + split["free games"].get<double>() + split["mill bonus"].get<double>(),
              1e-12);
  ASSERT_EQ(summary["features"].size(), 2u);
  for (const auto& feature : summary["features"]) {
    EXPECT_GT(feature["starts"].get<int64_t>(), 0) << feature;
    // The two figures are reciprocals: a feature that starts once in 200 rounds has oneIn 200 and
    // frequency 0.005, whose product is 1.
    EXPECT_NEAR(feature["oneIn"].get<double>() * feature["frequency"].get<double>(), 1, 1e-12);
    EXPECT_GT(feature["averageLength"].get<double>(), 1);
  }
  int64_t binned = 0;
  for (const auto& bin : summary["winHistogram"]) binned += bin["rounds"].get<int64_t>();
  EXPECT_EQ(binned, 200000);
  EXPECT_GE(summary["largestWinTotalBets"].get<double>(), 100) << "some round reaches the top bin";
  EXPECT_GT(summary["freeSpins"].get<int64_t>(), 0);
  // The statistics file counts the paid spins, re-draws included, as the base simulation does.
  EXPECT_TRUE(Line(Read(Path("stats.csv")), 1).starts_with("Simulations,200000,,Hits,"));
  EXPECT_TRUE(Read(Path("full.svg")).starts_with("<svg"));
  // --full and --free-spins exclude each other, so the command must fail although each option is
  // accepted by itself.
  EXPECT_NE(Run({"simulate", "--machine", "ViredOrad", "--full", "--free-spins", "--spins", "10", "--out",
                 Path("x.csv")}),
            0);
}

// A gamble policy is said in the header and the run, and the gamble's win change is a part of
// the split; on a machine without the gamble the header says so and nothing is gambled.
TEST_F(SimulateCommandTest, AGamblePolicyIsStatedAndItsWinChangeIsAPartOfTheSplit) {
  ASSERT_EQ(Run({"simulate", "--machine", "Dirediruvo", "--full", "--spins", "100000", "--seed", "8", "--gamble", "2",
                 "--out", Path("s.csv"), "--json", Path("gamble.json")}),
            0);
  EXPECT_NE(printed.find("bet step 0 (1000 coins), gamble policy: base-game wins gambled for up to 2 won deals, 100000 rounds"),
            std::string::npos)
      << printed;
  const auto file = nlohmann::json::parse(Read(Path("gamble.json")));
  EXPECT_EQ(file["run"]["gamble"], 2);
  const auto& report = file["report"];
  const auto& split = report["rtpSplit"];
  EXPECT_NEAR(report["rtp"].get<double>(),
              split["base game"].get<double>() + split["free games"].get<double>() + split["grave bonus"].get<double>() +
                  split["gamble"].get<double>(),
              1e-12);
  // The gamble is reported as a feature of its own and stands last in the list, after the features
  // of the machine.
  const auto& gamble = report["features"].back();
  EXPECT_EQ(gamble["feature"], "gamble");
  EXPECT_GT(gamble["starts"].get<int64_t>(), 0);
  // A gamble that starts has at least one deal, and policy 2 ends it after the second at the
  // latest. One gamble lost at once and one won twice would average 1.5, so the mean has to lie
  // from 1 to 2.
  EXPECT_GE(gamble["averageLength"].get<double>(), 1);
  EXPECT_LE(gamble["averageLength"].get<double>(), 2);

  // A policy on a machine without the gamble is not an error: the run succeeds, the header says
  // the policy has no effect, and the split gets no gamble part, not even a zero one.
  ASSERT_EQ(Run({"simulate", "--machine", "ViredOrad", "--full", "--spins", "1000", "--gamble", "2", "--out",
                 Path("s.csv"), "--json", Path("farm.json")}),
            0);
  EXPECT_NE(printed.find("up to 2 won deals (this machine offers no gamble)"), std::string::npos) << printed;
  EXPECT_FALSE(nlohmann::json::parse(Read(Path("farm.json")))["report"]["rtpSplit"].contains("gamble"));
  // Without a policy the run's identity reads as it did before there was one.
  ASSERT_EQ(Run({"simulate", "--machine", "Dirediruvo", "--full", "--spins", "1000", "--gamble", "0", "--out",
                 Path("s.csv"), "--json", Path("never.json")}),
            0);
  // Policy 0 counts as no policy, so the key must be absent from the run's identity rather than
  // present with the value 0.
  EXPECT_FALSE(nlohmann::json::parse(Read(Path("never.json")))["run"].contains("gamble"));
  EXPECT_EQ(printed.find("gamble policy"), std::string::npos) << printed;
  EXPECT_NE(Run({"simulate", "--machine", "Dirediruvo", "--spins", "10", "--gamble", "1", "--out", Path("s.csv")}), 0)
      << "a policy needs whole rounds";
}

// Shards of one run put together give the single run's figures to the last bit, a gamble policy's
// part of the split too.
TEST_F(SimulateCommandTest, MergedShardsGiveTheSingleRunsFigures) {
  struct Case {
    const char* machine;
    std::vector<std::string> policy;
  };
  for (const Case& c : {Case{"ViredOrad", {}}, Case{"RazidEdovu", {"--gamble", "2"}}}) {
    SCOPED_TRACE(c.machine);
    // Builds the same run every time and appends what varies, so the single run and its shards can
    // differ only in threads, shard and output file.
    const auto run = [&](const std::string& json, const std::vector<std::string>& more) {
      // 100003 is 3 times 33334 plus 1, so the three shards cannot be of equal size and the odd
      // round has to land in exactly one of them.
      std::vector<std::string> args = {"simulate", "--machine", c.machine, "--full", "--spins", "100003", "--seed", "3",
                                       "--out", Path("s.csv"), "--json", Path(json.c_str())};
      args.insert(args.end(), c.policy.begin(), c.policy.end());
      args.insert(args.end(), more.begin(), more.end());
      return Run(args);
    };
    ASSERT_EQ(run("single.json", {"--threads", "1"}), 0);
    // Shards are numbered from 0, so the last of three is 2/3. They run on two threads while the
    // single run has one, which means the thread count must not influence the figures either.
    for (int i = 0; i < 3; ++i)
      ASSERT_EQ(run("shard" + std::to_string(i) + ".json", {"--threads", "2", "--shard", std::to_string(i) + "/3"}), 0);
    // The shards are given out of order on purpose: the merged result must not depend on the order
    // of the files.
    ASSERT_EQ(Run({"merge", Path("shard2.json"), Path("shard0.json"), Path("shard1.json"), "--json", Path("merged.json")}),
              0);
    const auto single = nlohmann::json::parse(Read(Path("single.json")));
    const auto merged = nlohmann::json::parse(Read(Path("merged.json")));
    // Comparing the dumped text is a bit-for-bit check, since doubles are written with enough
    // digits to be read back exactly. A sum of rounded floating-point partial results could differ
    // in the last place and fail here.
    for (const char* part : {"run", "features", "report", "tally"})
      EXPECT_EQ(single[part].dump(), merged[part].dump()) << part;
    EXPECT_NE(printed.find("merged from 3 shards"), std::string::npos);
    EXPECT_EQ(merged["report"]["rtpSplit"].contains("gamble"), !c.policy.empty());
  }
}

TEST_F(SimulateCommandTest, MergeRefusesShardsOfOtherRunsAndMissingOrRepeatedOnes) {
  // Returns nothing because ASSERT_EQ can only be used in a function returning void. A failed
  // assertion leaves the lambda, not the test, so the lines after the call still run.
  const auto shard = [&](const std::string& name, const std::string& machine, const std::string& seed,
                         const std::string& which) {
    ASSERT_EQ(Run({"simulate", "--machine", machine, "--full", "--spins", "20000", "--seed", seed, "--out",
                   Path("s.csv"), "--json", Path(name.c_str()), "--shard", which}),
              0);
  };
  // a0 and a1 are the two matching halves. Each of the next three files departs from a1 in one
  // respect, the seed, the machine or the number of shards, so that a refusal can be tied to a
  // single reason.
  shard("a0.json", "ViredOrad", "1", "0/2");
  shard("a1.json", "ViredOrad", "1", "1/2");
  shard("seed.json", "ViredOrad", "2", "1/2");
  shard("lines.json", "TestLines", "1", "1/2");
  shard("three.json", "ViredOrad", "1", "1/3");
  // Written out in full because the helper takes no gamble policy; apart from that policy it is
  // the same run as a1.
  ASSERT_EQ(Run({"simulate", "--machine", "ViredOrad", "--full", "--spins", "20000", "--seed", "1", "--out", Path("s.csv"),
                 "--json", Path("gamble.json"), "--shard", "1/2", "--gamble", "1"}),
            0);
  // Valid JSON with a run but no results, so it is refused for its content and not by the parser.
  // The temporary stream closes at the end of the statement, which puts the text on disk before
  // merge reads it.
  std::ofstream(Path("broken.json")) << R"({"run": {"machine": "ViredOrad"}})";
  struct Case {
    std::vector<std::string> files;
    const char* reason;
  };
  for (const Case& c : std::vector<Case>{{{"a0.json"}, "shard 1/2 is missing"},
                                         {{"a0.json", "a1.json", "a1.json"}, "shard 1/2 is given twice"},
                                         {{"a0.json", "seed.json"}, "its seed differs"},
                                         {{"a0.json", "lines.json"}, "its machine differs"},
                                         {{"a0.json", "three.json"}, "its number of shards differs"},
                                         {{"a0.json", "gamble.json"}, "its gamble policy differs"},
                                         {{"a0.json", "broken.json"}, "not a summary of whole rounds"}}) {
    std::vector<std::string> args = {"merge"};
    for (const std::string& file : c.files) args.push_back(Path(file.c_str()));
    EXPECT_NE(Run(args), 0) << c.reason;
    EXPECT_NE(errors.find(c.reason), std::string::npos) << errors;
  }
  // The counterpart to the refusals: the two matching halves merge, in reverse order and without a
  // --json file.
  EXPECT_EQ(Run({"merge", Path("a1.json"), Path("a0.json")}), 0) << errors;
  // In order: an index equal to the count (valid ones end at count minus 1), a count of zero, a
  // negative index, no slash, an index that is not a number, and text left over after the count.
  for (const char* bad : {"2/2", "1/0", "-1/2", "1", "a/2", "1/2x"})
    EXPECT_NE(Run({"simulate", "--machine", "ViredOrad", "--full", "--spins", "10", "--out", Path("s.csv"), "--shard", bad}),
              0)
        << bad;
}

TEST_F(SimulateCommandTest, TheSameSeedGivesTheSameStatistics) {
  // Four threads make this more than a check of the generator: the order in which threads finish
  // must not reach the file.
  for (const char* out : {"a.csv", "b.csv"})
    ASSERT_EQ(Run({"simulate", "--machine", "TestWays", "--spins", "20000", "--seed", "77", "--threads", "4", "--out",
                   Path(out)}),
              0);
  EXPECT_EQ(Read(Path("a.csv")), Read(Path("b.csv")));
  ASSERT_EQ(Run({"simulate", "--machine", "TestWays", "--spins", "20000", "--seed", "78", "--out", Path("c.csv")}), 0);
  // Guards the check above, which would also pass if the seed were ignored and every run came out
  // the same.
  EXPECT_NE(Read(Path("a.csv")), Read(Path("c.csv")));
}

// The seed given before the subcommand reaches it; its own --seed wins over it.
TEST_F(SimulateCommandTest, TheTopLevelSeedGivesTheSameStatisticsTwice) {
  // Puts one list in front of the subcommand's name and the other behind it, so the position of
  // --seed is all that varies. It returns the file's text, and therefore checks with EXPECT, as
  // ASSERT cannot be used in a function with a result.
  const auto run = [&](std::vector<std::string> before, std::vector<std::string> after, const char* out) {
    std::vector<std::string> args = std::move(before);
    for (const char* arg : {"simulate", "--machine", "TestLines", "--spins", "20000", "--threads", "3"})
      args.emplace_back(arg);
    args.insert(args.end(), after.begin(), after.end());
    args.insert(args.end(), {"--out", Path(out)});
    EXPECT_EQ(Run(args), 0) << errors;
    return Read(Path(out));
  };
  const std::string first = run({"--seed", "5"}, {}, "a.csv");
  EXPECT_EQ(run({"--seed", "5"}, {}, "b.csv"), first);
  EXPECT_EQ(run({}, {"--seed", "5"}, "c.csv"), first);
  // Both seeds are given and differ; equality with the seed 5 result shows that the subcommand's
  // own value was taken. The next check shows that 6 alone does change the output, so the
  // top-level seed is not simply dropped.
  EXPECT_EQ(run({"--seed", "6"}, {"--seed", "5"}, "d.csv"), first);
  EXPECT_NE(run({"--seed", "6"}, {}, "e.csv"), first);
}

TEST_F(SimulateCommandTest, TheBetStepSetsTheBetAndTheTargetAndTheFileGoesToTheDataFolder) {
  // Without --out the statistics go to SimulationOutput.csv in the data folder, which for these
  // tests is the test's own folder.
  ASSERT_EQ(Run({"simulate", "--machine", "TestLines", "--spins", "1000", "--bet-step", "8", "--seed", "1"}), 0);
  const std::string csv = Read(folder.path() / "SimulationOutput.csv");
  EXPECT_EQ(Line(csv, 2), "totalBet (wager per spin),50000");
  // 1000 spins at the 50000 coins of bet step 8 make 50,000,000.
  EXPECT_EQ(Line(csv, 3), "total credit spents,50000000");
  EXPECT_EQ(Line(csv, 5), "targetRTP,0.95");
}

TEST_F(SimulateCommandTest, FreeSpinsAreNeverReDrawn) {
  // Step 19 is the highest that is accepted, as 20 is refused in the test of bad arguments.
  ASSERT_EQ(Run({"simulate", "--machine", "TestLines", "--spins", "3000", "--bet-step", "19", "--free-spins", "--out",
                 Path("free.csv")}),
            0);
  EXPECT_EQ(Line(Read(Path("free.csv")), 7), "Actual Zeros Rejected,0");
}

TEST_F(SimulateCommandTest, BadArgumentsAndUnknownMachinesFailWithAMessage) {
  // Parses as JSON but describes only a name and a column count, so the failure has to come from
  // loading the machine.
  std::ofstream(Path("Broken.json")) << R"({"name": "Broken", "columns": 5})";
  const std::vector<std::vector<std::string>> cases = {
      {"simulate", "--spins", "10"},
      {"simulate", "--machine", "TestLines"},
      {"simulate", "--machine", "TestLines", "--spins", "0"},
      {"simulate", "--machine", "TestLines", "--spins", "ten"},
      {"simulate", "--machine", "TestLines", "--spins", "10", "--bet-step", "20"},
      {"simulate", "--machine", "TestLines", "--spins", "10", "--threads", "0"},
      {"simulate", "--machine", "NoSuchMachine", "--spins", "10"},
      {"simulate", "--machine", Path("Broken.json"), "--spins", "10"},
  };
  for (const auto& args : cases) {
    EXPECT_NE(Run(args), 0) << args.back();
    EXPECT_FALSE(errors.empty()) << args.back();
  }
  // Runs the case again because errors must hold this command's message for the two checks below;
  // its exit code was already checked in the loop.
  Run({"simulate", "--machine", "NoSuchMachine", "--spins", "10"});
  EXPECT_NE(errors.find("unknown machine \"NoSuchMachine\""), std::string::npos) << errors;
  EXPECT_NE(errors.find("TestLines"), std::string::npos) << "lists the machines there are";
}

// Numbers out of range are refused with the range, never wrapped, saturated or run.
TEST_F(SimulateCommandTest, NumbersOutsideTheirRangeAreRefusedWithTheRange) {
  struct BadNumber {
    std::vector<std::string> args;
    const char* message;
  };
  // Several values are chosen for what a careless conversion would make of them:
  // 9223372036854775808 is one past the largest signed 64-bit number, 18446744073709551616 would
  // wrap to 0 in 64 bits, and 4294967297 would wrap to a valid 1 in 32 bits. A seed of -1 would
  // turn into the largest unsigned value.
  const std::vector<BadNumber> cases = {
      {{"--spins", "0"}, "--spins: 0 is outside 1..1000000000000"},
      {{"--spins", "-3"}, "outside 1..1000000000000"},
      {{"--spins", "1000000000001"}, "outside 1..1000000000000"},
      {{"--spins", "9223372036854775807"}, "outside 1..1000000000000"},
      {{"--spins", "9223372036854775808"}, "outside 1..1000000000000"},
      {{"--spins", "100000000000000000000"}, "outside 1..1000000000000"},
      {{"--spins", "1e6"}, "\"1e6\" is not a whole number"},
      {{"--spins", "10", "--seed", "-1"}, "--seed: \"-1\" is not a whole number (0..18446744073709551615)"},
      {{"--spins", "10", "--seed", "18446744073709551616"}, "--seed: 18446744073709551616 is outside"},
      {{"--spins", "10", "--seed", "seven"}, "--seed: \"seven\" is not a whole number"},
      {{"--spins", "10", "--threads", "1025"}, "--threads: 1025 is outside 1..1024"},
      {{"--spins", "10", "--threads", "4294967297"}, "--threads: 4294967297 is outside 1..1024"},
      {{"--spins", "10", "--full", "--gamble", "21"}, "--gamble: 21 is outside 0..20"},
      {{"--spins", "10", "--full", "--gamble", "-1"}, "--gamble: -1 is outside 0..20"},
  };
  for (const BadNumber& c : cases) {
    // The output path is valid, so the absence of the file shows that the number was refused
    // before anything was written.
    std::vector<std::string> args = {"simulate", "--machine", "TestLines", "--out", Path("never.csv")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_NE(Run(args), 0) << c.message;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(Path("never.csv"))) << c.message;
  }
  // The top-level seed is held to the same range.
  EXPECT_NE(Run({"--seed", "-1", "simulate", "--machine", "TestLines", "--spins", "10"}), 0);
  EXPECT_NE(errors.find("--seed: \"-1\" is not a whole number"), std::string::npos) << errors;
}

TEST_F(SimulateCommandTest, TheExtremesOfTheRangesAreAccepted) {
  // One spin on 1024 threads leaves nearly all threads without work, and the run must still finish
  // with exactly one spin counted.
  ASSERT_EQ(Run({"simulate", "--machine", "TestLines", "--spins", "1", "--seed", "18446744073709551615", "--threads",
                 "1024", "--json", Path("one.json")}),
            0)
      << errors;
  const auto summary = nlohmann::json::parse(Read(Path("one.json")));
  EXPECT_EQ(summary["spins"], 1);
  // The seed has to be stored as an unsigned integer. As a double it would be rounded up to 2 to
  // the 64th, and as a signed number it would become -1.
  EXPECT_EQ(summary["seed"].get<uint64_t>(), UINT64_MAX);
  ASSERT_EQ(Run({"simulate", "--help"}), 0);
  EXPECT_NE(printed.find("1..1000000000000"), std::string::npos) << "the help gives the range: " << printed;
}

// Each output option aimed at each kind of path: a device, a symlink and a FIFO are written; a
// folder or a missing folder fails with the reason before any spin, so no other output appears.
TEST_F(SimulateCommandTest, EveryOutputPathIsCheckedBeforeTheSpinsAndSpecialFilesAreKept) {
  struct Target {
    const char* name;
    // Called only once the folder has been emptied, so the link or folder is made new for each
    // option under test.
    std::function<std::string()> make;
    const char* refusal;  // part of the message, or null when the path is written
  };
  const std::vector<Target> targets = {
      {"/dev/null", [] { return std::string("/dev/null"); }, nullptr},
      {"a symlink",
       [this] {
         std::filesystem::create_symlink(Path("real.txt"), Path("link.txt"));
         return Path("link.txt");
       },
       nullptr},
      {"a folder",
       [this] {
         std::filesystem::create_directory(Path("folder"));
         return Path("folder");
       },
       "it is a folder"},
      {"a missing folder", [this] { return Path("missing/out.txt"); }, "does not exist"},
  };
  const std::vector<std::string> options = {"--out", "--json", "--plot"};
  for (const std::string& option : options)
    for (const Target& target : targets) {
      // The link or folder of the previous case would make its second creation throw, and outputs
      // left by an earlier run would look like files written by this one.
      for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
      std::vector<std::string> args = {"simulate", "--machine", "TestLines", "--spins", "2000", "--seed", "3"};
      // The option under test gets the target and the other two get plain files named after
      // themselves: --json writes to "json". Those names are what the last loop looks for.
      for (const std::string& other : options)
        args.insert(args.end(), {other, other == option ? target.make() : Path(other.substr(2).c_str())});
      const std::string context = option + " " + target.name;
      if (!target.refusal) {
        EXPECT_EQ(Run(args), 0) << context << ": " << errors;
        // Writing must go into the device. Putting a finished temporary file in its place by
        // renaming would leave a regular file here.
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/null")) << context;
        if (std::filesystem::is_symlink(Path("link.txt"))) {
          EXPECT_FALSE(Read(Path("real.txt")).empty()) << context << ": the link's target holds the output";
        }
        continue;
      }
      EXPECT_NE(Run(args), 0) << context;
      EXPECT_NE(errors.find(target.refusal), std::string::npos) << context << ": " << errors;
      // The option under test was aimed elsewhere, so the files that matter are those of the other
      // two: even a bad path in the last option must stop them from being written.
      for (const std::string& other : options)
        EXPECT_FALSE(std::filesystem::exists(Path(other.substr(2).c_str()))) << context << ": wrote " << other;
    }
}

TEST_F(SimulateCommandTest, TheStatisticsFeedAFifoAndItStays) {
  const std::string fifo = Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO blocks until its other end is opened as well, so reading and writing on one
  // thread would wait for ever. Read returns once the command closes its end.
  std::thread reader([&] { received = Read(fifo); });
  // Checked with EXPECT because an ASSERT would return before the join, and destroying a thread
  // that is still joinable ends the whole program.
  EXPECT_EQ(Run({"simulate", "--machine", "TestLines", "--spins", "1000", "--seed", "3", "--out", fifo}), 0) << errors;
  // The text may be looked at only after the join; until then the reader thread may still be
  // writing it.
  reader.join();
  EXPECT_TRUE(Line(received, 1).starts_with("Simulations,1000,")) << received;
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
}  // namespace reelhall
