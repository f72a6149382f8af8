/*
 * Tests the pack hash, writer, reader and cache on real files inside a temporary folder.
 * WriteFixturePack packs a small content folder, PackReader inspects or unpacks the result, and
 * PackCache installs a downloaded copy under its name and hash. Malformed archives are built entry
 * by entry with WriteZip. Expected failures are matched by a piece of their error text, so a
 * refusal on other grounds does not pass.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>
#include <iterator>

#include "platform/base/Files.h"
#include "platform/packs/PackCache.h"
#include "platform/packs/PackHash.h"
#include "platform/packs/PackReader.h"
#include "platform/packs/PackWriter.h"
#include "support/PackFixtures.h"
#include "support/TempFolder.h"

namespace reelhall::platform::packs {
namespace {

using testing::TempFolder;
using testing::WriteZip;
using testing::ZipEntry;

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An ofstream does not create folders, so the parents are made first. The temporary stream closes
// at the end of its statement, so the text is written out when this returns.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The span only points into the string. Passing a temporary works because it lives until the end
// of the full expression that makes the call.
std::span<const uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(PackHash, IsTheFirst128BitsOfSha256) {
  // The published SHA-256 digests of "" and "abc", cut to 32 digits.
  EXPECT_EQ(PackHashOf(AsBytes("")), "e3b0c44298fc1c149afbf4c8996fb924");
  EXPECT_EQ(PackHashOf(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223");
  TempFolder folder;
  const std::string big(200000, 'x');  // several read blocks
  WriteText(folder.path() / "big", big);
  // Hashing in blocks from disk must give the same result as hashing the whole text in memory.
  EXPECT_EQ(PackHashOfFile(folder.path() / "big"), PackHashOf(AsBytes(big)));
  EXPECT_EQ(PackHashOfFile(folder.path() / "missing"), std::nullopt);
}

TEST(PackHash, ParsesThirtyTwoHexDigitsAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<std::string> hash;
  };
  // The expected result for each accepted spelling: capitals become lower case and surrounding
  // white space is dropped. The refused text with a space inside is also 32 characters long, so
  // checking the length alone would not be enough.
  const std::string good = "0123456789abcdef0123456789abcdef";
  const Case cases[] = {
      {"0123456789abcdef0123456789abcdef", good},
      {"0123456789ABCDEF0123456789abcdef", good},
      {"  0123456789abcdef0123456789abcdef\r\n", good},
      {"0123456789abcdef0123456789abcde", std::nullopt},
      {"0123456789abcdef0123456789abcdef0", std::nullopt},
      {"0123456789abcdef0123456789abcdeg", std::nullopt},
      {"0123456789abcdef 0123456789abcde", std::nullopt},
      {"", std::nullopt},
      {"<html>404</html>", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePackHash(c.text), c.hash) << '"' << c.text << '"';
}

// Keeps everything a test touches under one temporary folder: content() is the source tree, and
// at() names packs and output folders beside it.
class PackFiles : public ::testing::Test {
 protected:
  // A small content folder: a machine file and two art files.
  void SetUp() override {
    WriteText(content() / "machines/Fixture.json", R"({"name": "Fixture"})");
    WriteText(content() / "art/fixture/b.svg", "<svg>b</svg>");
    WriteText(content() / "art/fixture/a.svg", std::string(5000, 'a'));
  }
  std::filesystem::path content() const { return _folder.path() / "content"; }
  std::filesystem::path at(const char* name) const { return _folder.path() / name; }
  // b.svg is handed over before a.svg, so the sorted order that the listing shows has to come from
  // the writer. An empty result means success; otherwise it holds the error.
  std::optional<std::string> WriteFixturePack(const std::filesystem::path& pack) {
    return PackWriter::Write(pack, {"machines/Fixture.json", content() / "machines/Fixture.json"},
                             {{"art/fixture/b.svg", content() / "art/fixture/b.svg"},
                              {"art/fixture/a.svg", content() / "art/fixture/a.svg"}});
  }

  TempFolder _folder;
};

TEST_F(PackFiles, TheSameContentGivesTheSameBytesWithTheSceneFirst) {
  ASSERT_EQ(WriteFixturePack(at("one.zip")), std::nullopt);
  // New modification times on the sources must not reach the pack.
  std::filesystem::last_write_time(content() / "art/fixture/a.svg", std::filesystem::file_time_type::clock::now() -
                                                                        std::chrono::hours(50));
  ASSERT_EQ(WriteFixturePack(at("two.zip")), std::nullopt);
  // Packs are identified by the hash of their bytes, so equal content must give equal bytes or it
  // would count as another version.
  EXPECT_EQ(ReadBytes(at("one.zip")), ReadBytes(at("two.zip")));

  const PackCheck check = PackReader::InspectFile(at("one.zip"));
  // The listing is dereferenced below, so a failed check has to end the test here.
  ASSERT_TRUE(check) << check.error;
  EXPECT_EQ(check.listing->scenePath, "machines/Fixture.json");
  ASSERT_EQ(check.listing->entries.size(), 3u);
  EXPECT_EQ(check.listing->entries[1].name, "art/fixture/a.svg") << "the rest sorted by name";
  EXPECT_EQ(check.listing->entries[2].name, "art/fixture/b.svg");
  // The scene name is the file name without folder and extension.
  EXPECT_EQ(PackReader::SceneNameOf(check.listing->scenePath), "Fixture");
}

TEST_F(PackFiles, UnpacksEveryFileAsWritten) {
  ASSERT_EQ(WriteFixturePack(at("pack.zip")), std::nullopt);
  const PackCheck check = PackReader::Unpack(at("pack.zip"), at("out"));
  ASSERT_TRUE(check) << check.error;
  EXPECT_EQ(ReadBytes(at("out/art/fixture/a.svg")), std::string(5000, 'a'));
  EXPECT_EQ(ReadBytes(at("out/machines/Fixture.json")), R"({"name": "Fixture"})");
  EXPECT_FALSE(PackReader::Unpack(at("pack.zip"), at("out"))) << "never into a folder that exists";
}

TEST_F(PackFiles, RefusesWhatIsNotPlainDataBeforeWritingAnything) {
  const std::string scene = "machines/Fixture.json";
  // 4u << 20 is 4,194,304 zero bytes, which compress to a tiny fraction of that size; the "bomb"
  // case relies on it.
  const std::string zeros(4u << 20, '\0');
  struct Case {
    const char* what;
    // An entry's optional third value is a Unix file mode: 0120777 is a symbolic link and 0020666
    // a character device.
    std::vector<ZipEntry> entries;
    const char* reason;
  };
  // Apart from "folder first", each case leads with a valid scene, so the bad entry after it is
  // what causes the refusal.
  const Case cases[] = {
      {"climbs out", {{scene, "{}"}, {"../escaped.txt", "x"}}, "leaves the pack"},
      {"climbs out inside", {{scene, "{}"}, {"art/../../escaped.txt", "x"}}, "leaves the pack"},
      {"absolute", {{scene, "{}"}, {"/tmp/escaped.txt", "x"}}, "absolute"},
      {"backslash", {{scene, "{}"}, {"..\\escaped.txt", "x"}}, "character"},
      {"drive", {{scene, "{}"}, {"C:escaped.txt", "x"}}, "character"},
      {"link", {{scene, "{}"}, {"art/link", "/etc/passwd", 0120777}}, "link"},
      {"device", {{scene, "{}"}, {"art/dev", "", 0020666}}, "link or special"},
      {"bomb", {{scene, "{}"}, {"art/zeros.bin", zeros}}, "bomb"},
      {"folder first", {{"machines/", ""}, {scene, "{}"}}, "first entry"},
      {"file and folder", {{scene, "{}"}, {"art", "x"}, {"art/a.svg", "y"}}, "a file and a folder"},
      {"empty component", {{scene, "{}"}, {"art//a.svg", "y"}}, "empty path component"},
  };
  for (const Case& c : cases) {
    WriteZip(at("bad.zip"), c.entries);
    const PackCheck check = PackReader::Unpack(at("bad.zip"), at("out"));
    EXPECT_FALSE(check) << c.what;
    EXPECT_NE(check.error.find(c.reason), std::string::npos) << c.what << ": " << check.error;
    // This also keeps the cases independent: Unpack refuses a folder that exists, so one left
    // behind would make the following cases fail for that reason instead.
    EXPECT_FALSE(std::filesystem::exists(at("out"))) << c.what;
    // This is where "../escaped.txt" would land when resolved from the out folder.
    EXPECT_FALSE(std::filesystem::exists(_folder.path() / "escaped.txt")) << c.what;
  }
}

TEST_F(PackFiles, RefusesPacksPastTheirLimits) {
  // Three entries of 2, 4 and 4 bytes, 10 in total. Each limit below is one short of what the pack
  // needs: 2 entries, 3 bytes in an entry, 9 bytes overall.
  WriteZip(at("pack.zip"), {{"machines/Fixture.json", "{}"}, {"a", "1234"}, {"b", "1234"}});
  struct Case {
    const char* what;
    // Each case sets one limit and leaves the others at their defaults.
    PackLimits limits;
    const char* reason;
  };
  const Case cases[] = {
      {"entries", {.maxEntries = 2}, "entries"},
      {"entry size", {.maxEntryBytes = 3}, "more than 3"},
      {"total size", {.maxTotalBytes = 9}, "unpacks to more than 9"},
  };
  for (const Case& c : cases) {
    const PackCheck check = PackReader::InspectFile(at("pack.zip"), c.limits);
    EXPECT_FALSE(check) << c.what;
    EXPECT_NE(check.error.find(c.reason), std::string::npos) << c.what << ": " << check.error;
  }
  // The same pack passes with the default limits, which shows that the refusals above came from
  // the limits.
  EXPECT_TRUE(PackReader::InspectFile(at("pack.zip")));
  // The second text begins with the signature of a zip entry, so recognising those four bytes must
  // not be enough.
  for (const char* junk : {"", "PK\x03\x04 not really", "just text"}) {
    EXPECT_FALSE(PackReader::Inspect(AsBytes(junk))) << '"' << junk << '"';
  }
}

class PackCacheTest : public PackFiles {
 protected:
  // Can be initialised with at() because the base class, and with it the temporary folder, is
  // constructed first.
  PackCache cache{at("cache")};
  // Every file and folder under the cache's root.
  std::vector<std::string> CacheTree() {
    std::vector<std::string> tree;
    // The root may not exist yet, and iterating over a missing folder would throw.
    if (!std::filesystem::exists(cache.root())) return tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.root())) {
      tree.push_back(std::filesystem::relative(entry.path(), cache.root()).generic_string());
    }
    // Directory iteration has no fixed order, so the list is sorted to make two trees comparable.
    std::sort(tree.begin(), tree.end());
    return tree;
  }
  // Plays the part of a finished download by copying pack.zip to a path the cache hands out.
  // copy_file fails on an existing target, so every path handed out has to be free.
  std::filesystem::path Download() {
    const std::filesystem::path file = cache.NewDownloadFile("fixture");
    std::filesystem::copy_file(at("pack.zip"), file);
    return file;
  }
};

TEST_F(PackCacheTest, AVerifiedPackIsFoundUnderItsNameAndHash) {
  ASSERT_EQ(WriteFixturePack(at("pack.zip")), std::nullopt);
  const std::string hash = *PackHashOfFile(at("pack.zip"));
  EXPECT_EQ(cache.Find("fixture", hash), std::nullopt);
  const std::filesystem::path download = Download();
  const PackCache::Installed installed = cache.Install("fixture", hash, download);
  ASSERT_TRUE(installed.pack) << installed.error;
  // A successful Install uses up the download file.
  EXPECT_FALSE(std::filesystem::exists(download));
  EXPECT_EQ(installed.pack->scenePath, "machines/Fixture.json");
  EXPECT_EQ(ReadBytes(installed.pack->contentRoot / "art/fixture/b.svg"), "<svg>b</svg>");
  const auto found = cache.Find("fixture", hash);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->contentRoot, installed.pack->contentRoot);
  EXPECT_EQ(cache.Find("fixture", "0123456789abcdef0123456789abcdef"), std::nullopt) << "another version";

  // A second game sharing the folder installs the same version: both end with the one entry.
  const PackCache::Installed again = cache.Install("fixture", hash, Download());
  ASSERT_TRUE(again.pack) << again.error;
  EXPECT_EQ(again.pack->contentRoot, installed.pack->contentRoot);
}

TEST_F(PackCacheTest, ARefusedPackLeavesTheCacheAsItWas) {
  ASSERT_EQ(WriteFixturePack(at("pack.zip")), std::nullopt);
  const std::string hash = *PackHashOfFile(at("pack.zip"));
  ASSERT_TRUE(cache.Install("fixture", hash, Download()).pack);
  // Taken after one good install, so the comparison shows both that nothing was added and that the
  // existing entry's files are still there. It covers paths, not file contents.
  const std::vector<std::string> before = CacheTree();

  struct Case {
    const char* what;
    // Deferred so that each download is made only when its case runs. The "zip slip" case replaces
    // pack.zip and therefore has to come last: the "content check" case needs the file to match
    // hash still.
    std::function<PackCache::Installed()> install;
    const char* reason;
  };
  const Case cases[] = {
      {"wrong hash", [&] { return cache.Install("other", "0123456789abcdef0123456789abcdef", Download()); }, "hash is"},
      {"bad name", [&] { return cache.Install("../other", hash, Download()); }, "not a pack name"},
      {"content check", [&] {
         // Name and hash are both good here, so the callback's error text is the only ground for
         // refusal, and it must reach the caller.
         return cache.Install("other", hash, Download(), {},
                              [](const CachedPack&) { return std::optional<std::string>("the machine file is broken"); });
       }, "the machine file is broken"},
      {"zip slip", [&] {
         WriteZip(at("pack.zip"), {{"machines/Fixture.json", "{}"}, {"../../escaped.txt", "x"}});
         return cache.Install("other", *PackHashOfFile(at("pack.zip")), Download());
       }, "leaves the pack"},
  };
  for (const Case& c : cases) {
    const PackCache::Installed installed = c.install();
    EXPECT_FALSE(installed.pack) << c.what;
    EXPECT_NE(installed.error.find(c.reason), std::string::npos) << c.what << ": " << installed.error;
    // The tree covers the whole cache root, so a partly unpacked folder left there would show up.
    EXPECT_EQ(CacheTree(), before) << c.what;
  }
}

TEST_F(PackCacheTest, GamesInstallingTheSameVersionAtOnceShareOneWholeEntry) {
  ASSERT_EQ(WriteFixturePack(at("pack.zip")), std::nullopt);
  const std::string hash = *PackHashOfFile(at("pack.zip"));
  constexpr int kGames = 6;
  std::vector<std::filesystem::path> downloads;
  // All downloads are ready before the first thread starts, so the threads compete only in
  // Install.
  for (int i = 0; i < kGames; ++i) downloads.push_back(Download());
  std::vector<PackCache::Installed> results(kGames);
  std::vector<std::thread> games;
  for (int i = 0; i < kGames; ++i) {
    // Each thread has its own PackCache on the same root, so they share the disk but no cache
    // object, as separate games would. i is captured by value because the loop goes on changing
    // it, and each thread writes only its own slot of a vector that no longer grows.
    games.emplace_back([&, i] { results[i] = PackCache(cache.root()).Install("fixture", hash, downloads[i]); });
  }
  for (std::thread& game : games) game.join();
  for (const PackCache::Installed& result : results) {
    ASSERT_TRUE(result.pack) << result.error;
    EXPECT_EQ(ReadBytes(result.pack->contentRoot / "art/fixture/a.svg"), std::string(5000, 'a'));
  }
  EXPECT_TRUE(std::filesystem::is_empty(cache.root() / ".incoming")) << "no download or half entry left behind";
  // A default directory_iterator marks the end, so this counts what lies directly under the pack's
  // name: one version folder for six installs.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache.root() / "fixture"), {}), 1);
}

TEST_F(PackCacheTest, WhatAnEndedGameLeftComingInIsCleared) {
  // A child that has exited: its pid names no live process.
  const pid_t child = ::fork();
  // _exit ends the child without running the exit handlers and static destructors it inherited
  // from the test program.
  if (child == 0) ::_exit(0);
  // Also stops the test if fork failed with -1. The wait that follows is needed because an exited
  // child keeps its pid until its parent has collected it.
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::filesystem::path incoming = cache.root() / ".incoming";
  // The number after the pack name is the process id of the game that made the entry. It decides
  // what is cleared, for an unpacking folder here and for a .part file below.
  const std::filesystem::path abandoned = incoming / ("fixture-" + std::to_string(child) + "-0.unpacking");
  const std::filesystem::path live = incoming / ("fixture-" + std::to_string(::getpid()) + "-99.part");
  const std::filesystem::path foreign = incoming / "notes.txt";
  WriteText(abandoned / "content/a.svg", "a");
  WriteText(live, "still coming");
  WriteText(foreign, "not ours to judge");
  // Called for its side effect: handing out a new download path also clears what ended games left
  // behind.
  cache.NewDownloadFile("fixture");
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(live)) << "a running game's download stays";
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

}  // namespace
}  // namespace reelhall::platform::packs
