/*
 * Tests the pack builder at two levels: which content folders a machine's JSON names, and what a
 * whole build writes for a small table of machines. The build fixture fills a temporary content
 * folder so that each machine in the table meets a different fate: built in, missing, broken or
 * good. The test then reads the finished pack back and compares its entries and hash with the
 * report.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SceneTestSupport.h"
#include "platform/base/Files.h"
#include "platform/packs/PackHash.h"
#include "platform/packs/PackReader.h"
#include "scenes/KoPackBuilder.h"

namespace reelhall::testing {
namespace {

TEST(KoPackBuilder, PacksTheThemeFoldersAMachineFileNamesButNotTheGamesOwn) {
  const nlohmann::json machine = {
      {"symbols", {{{"sprite", "art/moon/symbols/a.svg"}}, {{"sprite", "art/moon/b.svg"}}}},
      {"screen", {{"background", "art/moonsky/back.svg"}, {"bar", "art/ui/bottom_bar.svg"}, {"tile", "art/lobby/x.svg"}}},
      {"sounds", {"sounds/moon/spin.ogg", "sounds/x.ogg"}},
      {"others", {"art/", "art/../x/y.svg", "../art/moon/a.svg", "machines/Moon.json", "plain words", 5}},
  };
  // The comparison is exact, order included. art/moon is named twice but listed once, and
  // art/moonsky stays separate although it starts with the same letters. The shared art/ui and
  // art/lobby, the file directly under sounds, paths with dots and the number 5 add nothing.
  EXPECT_EQ(KoPackBuilder::FoldersNamedBy(machine),
            (std::vector<std::string>{"art/moon", "art/moonsky", "sounds/moon"}));
}

// Fixture machines of a table of their own: one built in, one whose file is missing, one
// broken, one good.
class PackBuild : public ::testing::Test {
 protected:
  // The broken machine stands before the good one, so the test also shows that an error does not
  // stop the rest of the build.
  static constexpr KoGameMachine kMachines[] = {
      {"ViredOrad", "ViredOradLoading", "", "", KoLoaderKind::Farm, 1},
      {"FixtureMissing", "FixtureMissingLoading", "", "", KoLoaderKind::Slot, 1},
      {"FixtureBroken", "FixtureBrokenLoading", "", "", KoLoaderKind::Slot, 1},
      {"FixtureGood", "FixtureGoodLoading", "", "", KoLoaderKind::Slot, 1},
  };
  void SetUp() override {
    std::filesystem::create_directories(content.path() / "machines");
    std::filesystem::copy_file(kSourceContent / "machines/TestLines.json", content.path() / "machines/FixtureGood.json");
    // The built-in machine gets its file too, so a missing pack for it cannot be put down to
    // missing content.
    std::filesystem::copy_file(kSourceContent / "machines/ViredOrad.json", content.path() / "machines/ViredOrad.json");
    // This is well-formed JSON whose name is a number, so the machine must be refused for its
    // content and not its syntax.
    std::ofstream(content.path() / "machines/FixtureBroken.json") << R"({"name": 5})";
    std::filesystem::create_directories(content.path() / "art/test/deeper");
    std::ofstream(content.path() / "art/test/a.svg") << "a";
    std::ofstream(content.path() / "art/test/deeper/b.svg") << "b";
    // Lies in the content folder but must not reach the pack, whose expected listing below holds
    // only art/test files.
    std::filesystem::create_directories(content.path() / "art/other");
    std::ofstream(content.path() / "art/other/c.svg") << "c";
  }
  KoPackBuildReport Build(const std::filesystem::path& out) {
    return KoPackBuilder::Build(content.path(), out, "StandaloneWindows", kMachines);
  }

  TempFolder content;
  TempFolder out;
};

TEST_F(PackBuild, BuildsTheMachinesThatAreNotBuiltInAndSaysWhatItSkipped) {
  const KoPackBuildReport report = Build(out.path());
  // The sizes are asserted first because the lines below index these lists, and an index into an
  // empty vector is undefined.
  ASSERT_EQ(report.built.size(), 1u);
  ASSERT_EQ(report.skipped.size(), 1u);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.skipped[0].find("FixtureMissing"), std::string::npos);
  EXPECT_NE(report.errors[0].find("FixtureBroken"), std::string::npos);

  const std::filesystem::path folder = out.path() / "files/theme/ab/StandaloneWindows";
  // Pack names are the machine's name in lower case: FixtureGood becomes fixturegood, with its
  // hash in fixturegoodHash.txt beside it.
  EXPECT_EQ(report.built[0].pack, folder / "fixturegood");
  EXPECT_EQ(platform::Files::ReadAllText(folder / "fixturegoodHash.txt"), report.built[0].hash);
  // The hash is worked out again from the file on disk, so the report, the hash file and the pack
  // must all agree.
  EXPECT_EQ(platform::packs::PackHashOfFile(folder / "fixturegood"), report.built[0].hash);
  EXPECT_FALSE(std::filesystem::exists(folder / "viredorad")) << "a built-in machine is no pack";

  const auto check = platform::packs::PackReader::InspectFile(folder / "fixturegood");
  ASSERT_TRUE(check) << check.error;
  std::vector<std::string> names;
  for (const auto& entry : check.listing->entries) names.push_back(entry.name);
  // Order matters here: the machine file comes first, then the art, with files from the deeper
  // folder included.
  EXPECT_EQ(names, (std::vector<std::string>{"machines/FixtureGood.json", "art/test/a.svg", "art/test/deeper/b.svg"}));

  // The same content, built again elsewhere: the same bytes, so the same hash.
  TempFolder again;
  EXPECT_EQ(Build(again.path()).built[0].hash, report.built[0].hash);
}

}  // namespace
}  // namespace reelhall::testing
