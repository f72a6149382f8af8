/*
 * Exercises the file helpers against real entries on disk: plain files, links, folders, sockets,
 * pipes and devices. Reads are expected to give the bytes or nothing, and writes to succeed or
 * report failure with the target's kind left as it was. Where WriteProblem() is tested it is asked
 * before WriteAtomically(), because its forecast has to match the write. The table tests use a
 * fresh folder for each case, so that cases cannot affect one another through leftover files.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <thread>

#include <fstream>
#include <iterator>
#include <functional>
#include <sys/stat.h>

#include "platform/base/Files.h"
#include "support/TempFolder.h"

namespace reelhall::platform {
namespace {

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  testing::TempFolder folder;
  const auto file = folder.path() / "settings.dat";
  // The first text is the longer one, so writing over it without dropping its tail would leave
  // more than "short".
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("a much longer first version")));
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("short")));
  EXPECT_EQ(Files::ReadAllText(file).value(), "short");
  // The file alone makes 1; a temporary left beside it would make 2.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsAndReportsIt) {
  testing::TempFolder folder;
  EXPECT_FALSE(Files::WriteAtomically(folder.path() / "missing" / "x.dat", std::string_view("data")));
  EXPECT_FALSE(Files::ReadAllText(folder.path() / "missing" / "x.dat").has_value());
}

TEST(Files, OnlyARegularFileWithinTheLimitIsRead) {
  // readSize is the byte count expected back, or nullopt where the read must be refused. An empty
  // file belongs to the first kind: it yields 0 bytes, not a failure.
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
    std::optional<size_t> readSize;
  };
  // The limit is inclusive: kLargestFile bytes are read, one more is refused. The FIFO and the
  // device check that the refusal comes without waiting: a blocking open of a FIFO would wait for
  // a writer, and /dev/zero has no end.
  const std::vector<Case> cases = {
      {"a small file", [](const auto& file) { std::ofstream(file) << "profile"; }, 7},
      {"an empty file", [](const auto& file) { std::ofstream{file}; }, 0},
      {"a file at the limit",
       [](const auto& file) { std::ofstream(file) << std::string(Files::kLargestFile, 'x'); }, Files::kLargestFile},
      {"a file over the limit",
       [](const auto& file) { std::ofstream(file) << std::string(Files::kLargestFile + 1, 'x'); }, std::nullopt},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, std::nullopt},
      {"a FIFO without a writer", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, std::nullopt},
      {"a link to an endless device",
       [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, std::nullopt},
      {"a link to a small file",
       [](const auto& file) {
         std::ofstream(file.string() + ".real") << "abc";
         // A link counts as what it points to, so this one is read and the one to the device is
         // not.
         std::filesystem::create_symlink(file.string() + ".real", file);
       },
       3},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder;
    const auto file = folder.path() / "settings.dat";
    c.plant(file);
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(file);
    ASSERT_EQ(bytes.has_value(), c.readSize.has_value()) << c.what;
    if (bytes) {
      EXPECT_EQ(bytes->size(), *c.readSize) << c.what;
    }
    EXPECT_EQ(Files::ReadAllText(file).has_value(), c.readSize.has_value()) << c.what;
  }
}

// Uses lstat, which describes a link itself instead of its target, so a test can tell whether a
// link is still a link. The result carries the file type as well as the permission bits. If the
// call fails, the zeroed status gives mode 0.
mode_t ModeOf(const std::filesystem::path& file) {
  struct stat status {};
  EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
  return status.st_mode;
}

// A Unix socket's entry at `file`: binding makes it, and it stays once the socket is closed.
void MakeSocketFile(const std::filesystem::path& file) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, file.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ::close(fd);
}

struct TargetCase {
  const char* name;
  // Makes the path to write and returns it.
  std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
  // Expected of both calls: true means WriteProblem() has nothing to report and WriteAtomically()
  // succeeds.
  bool writable;
  // What must hold of the path afterwards.
  std::function<void(const std::filesystem::path& file)> after;
};

// Every kind of thing an output path can name: what is written, what is refused, and that the
// thing itself is never swapped for a plain file.
TEST(Files, AtomicWriteHandlesEveryKindOfTarget) {
  const std::vector<TargetCase> cases = {
      {"a device", [](const auto&) { return std::filesystem::path("/dev/null"); }, true,
       [](const auto& file) { EXPECT_TRUE(S_ISCHR(ModeOf(file))); }},
      {"a symlink to a file",
       [](const auto& folder) {
         std::filesystem::create_directory(folder / "real");
         EXPECT_TRUE(Files::WriteAtomically(folder / "real" / "target.csv", std::string_view("old")));
         // The relative target is resolved from the link's own folder. Having the target in a
         // subfolder shows that the write goes through the link to the file there.
         std::filesystem::create_symlink("real/target.csv", folder / "link.csv");
         return folder / "link.csv";
       },
       true,
       [](const auto& file) {
         EXPECT_TRUE(S_ISLNK(ModeOf(file)));
         EXPECT_EQ(Files::ReadAllText(file.parent_path() / "real" / "target.csv").value(), "new");
       }},
      {"a dangling symlink",
       [](const auto& folder) {
         std::filesystem::create_symlink("made.csv", folder / "link.csv");
         return folder / "link.csv";
       },
       true,
       [](const auto& file) {
         EXPECT_TRUE(S_ISLNK(ModeOf(file)));
         EXPECT_EQ(Files::ReadAllText(file.parent_path() / "made.csv").value(), "new");
       }},
      {"a folder",
       [](const auto& folder) {
         std::filesystem::create_directory(folder / "out");
         return folder / "out";
       },
       false, [](const auto& file) { EXPECT_TRUE(S_ISDIR(ModeOf(file))); }},
      {"a symlink to a folder",
       [](const auto& folder) {
         std::filesystem::create_directory(folder / "out");
         std::filesystem::create_directory_symlink("out", folder / "link");
         return folder / "link";
       },
       false, [](const auto& file) { EXPECT_TRUE(S_ISLNK(ModeOf(file))); }},
      {"a socket",
       [](const auto& folder) {
         MakeSocketFile(folder / "socket");
         return folder / "socket";
       },
       false, [](const auto& file) { EXPECT_TRUE(S_ISSOCK(ModeOf(file))); }},
      {"a missing folder", [](const auto& folder) { return folder / "missing" / "x.csv"; }, false,
       [](const auto& file) { EXPECT_FALSE(std::filesystem::exists(file.parent_path())); }},
  };
  for (const TargetCase& c : cases) {
    testing::TempFolder folder;
    const std::filesystem::path file = c.make(folder.path());
    EXPECT_EQ(Files::WriteProblem(file).has_value(), !c.writable) << c.name;
    EXPECT_EQ(Files::WriteAtomically(file, std::string_view("new")), c.writable) << c.name;
    // Runs for refused writes as well, where the folder, link or socket must still be what it was.
    c.after(file);
  }
}

TEST(Files, AtomicWriteIntoAFolderItCannotWriteIsRefusedUpFront) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  testing::TempFolder folder;
  const auto locked = folder.path() / "locked";
  std::filesystem::create_directory(locked);
  // Planted while the folder can still be written, to cover replacing a file as well as adding
  // one.
  ASSERT_TRUE(Files::WriteAtomically(locked / "old.csv", std::string_view("old")));
  // Without write permission on the folder no entry can be created or renamed in it, even though
  // old.csv's own mode is unchanged. So both names are refused.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  for (const char* name : {"new.csv", "old.csv"}) {
    EXPECT_TRUE(Files::WriteProblem(locked / name).has_value()) << name;
    EXPECT_FALSE(Files::WriteAtomically(locked / name, std::string_view("new"))) << name;
  }
  // Entries can be removed from the folder only with write permission, so it is given back for the
  // clean-up.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// A FIFO is written into, not replaced: the reader gets the bytes and the FIFO stays.
TEST(Files, AtomicWriteToAFifoFeedsItsReader) {
  testing::TempFolder folder;
  const auto fifo = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // The game's own readers take regular files only, so the reader reads the pipe as any program.
  std::thread reader([&] {
    // Opening blocks until a writer opens the other end, hence the separate thread; the read then
    // runs until the writer closes.
    std::ifstream in(fifo, std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  EXPECT_FALSE(Files::WriteProblem(fifo).has_value());
  EXPECT_TRUE(Files::WriteAtomically(fifo, std::string_view("through the pipe")));
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

// `--out >(command)` names /dev/fd/N, a link to a pipe with no path of its own.
TEST(Files, AtomicWriteToAPipeBehindDevFdFeedsThePipe) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::filesystem::path file = "/dev/fd/" + std::to_string(ends[1]);
  EXPECT_FALSE(Files::WriteProblem(file).has_value());
  EXPECT_TRUE(Files::WriteAtomically(file, std::string_view("piped")));
  ::close(ends[1]);
  char buffer[16] = {};
  // The buffer is zeroed and larger than the five bytes, so what was read is terminated for the
  // string comparison.
  EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "piped");
  ::close(ends[0]);
}

// Restores the process's umask at the end of a test.
class ScopedUmask {
 public:
  // umask() installs the new mask and returns the old one in the same call, ready for the
  // destructor.
  explicit ScopedUmask(mode_t mask) : _previous(::umask(mask)) {}
  ~ScopedUmask() { ::umask(_previous); }

 private:
  mode_t _previous;
};

TEST(Files, ANewFileFollowsTheUmaskAndAnOldOneKeepsItsMode) {
  struct ModeCase {
    mode_t umask;
    std::optional<mode_t> existingMode;
    mode_t expected;
  };
  // New files come out as 0666 without the umask's bits: 0666 & ~027 = 0640. The last two rows
  // start with an existing file, whose mode wins both ways: 0600 is not widened to 0644, and 0664
  // is not narrowed to 0600.
  const std::vector<ModeCase> cases = {
      {022, std::nullopt, 0644}, {027, std::nullopt, 0640}, {077, std::nullopt, 0600},
      {002, std::nullopt, 0664}, {022, 0600, 0600},         {077, 0664, 0664},
  };
  for (const ModeCase& c : cases) {
    testing::TempFolder folder;
    const auto file = folder.path() / "out.csv";
    ScopedUmask mask(c.umask);
    if (c.existingMode) {
      ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("old")));
      // chmod is not subject to the umask, so the old file gets exactly the mode in the row.
      ASSERT_EQ(::chmod(file.c_str(), *c.existingMode), 0);
    }
    ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("new")));
    EXPECT_EQ(ModeOf(file) & 07777, c.expected) << "umask " << std::oct << c.umask;
  }
}

}  // namespace
}  // namespace reelhall::platform
