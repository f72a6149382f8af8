/*
 * Drives a machine scene that comes from a content pack through its loading screen, on a headless
 * engine with real HTTP over loopback. Fixture content is built into a served folder,
 * LoopbackServer hands it out and counts the requests, and Visit runs frames until the machine or
 * the lobby is open. The tests then compare request counts, log lines, the cache tree and the
 * local hash file. Requests are answered on the server's own threads, so its counts and handlers
 * sit behind a mutex. The fetch settings are static: they must be set before a visit and are reset
 * after each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "SceneTestSupport.h"
#include "platform/Settings.h"
#include "platform/base/ContentMounts.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/packs/PackHash.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoLFProgressBar.h"
#include "scenes/KoPackBuilder.h"
#include "scenes/KoSceneManager.h"
#include "support/PackFixtures.h"

namespace reelhall::testing {
namespace {

using namespace std::chrono_literals;

// A loopback port bound for a moment and closed again, never listened on.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves port 0, which asks the system to pick a free port. getsockname then
  // reads the choice back, in network byte order.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

constexpr const char* kScene = "RazidEdovu";
constexpr const char* kLoadingScene = "RazidEdovuLoading";
constexpr const char* kServerFolder = "files/theme/ab/StandaloneWindows/";
// The leading slash stays because these strings are compared with the request path, which keys the
// counts and the handlers. Code that turns them into file paths strips it with substr(1).
const std::string kHashPath = std::string("/") + kServerFolder + "razidedovuHash.txt";
const std::string kPackPath = std::string("/") + kServerFolder + "razidedovu";

// A content server on loopback started by the test: it serves a folder, counts the requests of
// every path, and lets a test replace the answer of a path.
class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // The port is bound before the thread starts, so url() is right as soon as construction ends.
  // Listening blocks, hence the thread of its own, and the constructor polls for up to 2000 naps
  // of 1 ms until the server runs.
  explicit LoopbackServer(std::filesystem::path folder) : _folder(std::move(folder)) {
    _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Handler special;
      {
        // The lock covers only the count and a copy of the handler. The handler runs after it is
        // released, so a slow answer does not hold up count() or Answer(), and replacing a handler
        // does not destroy the one in use.
        std::lock_guard lock(_mutex);
        ++_counts[request.path];
        if (auto found = _handlers.find(request.path); found != _handlers.end()) special = found->second;
      }
      if (special) return special(request, response);
      // Without its leading slash the path is relative and lands under the folder; joining an
      // absolute path would discard the folder. The file is read anew for each request, so a
      // rebuilt pack is served at once.
      const auto bytes = ReadFile(_folder / request.path.substr(1));
      if (!bytes) {
        response.status = 404;
        return;
      }
      response.set_content(*bytes, "application/octet-stream");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    for (int i = 0; i < 2000 && !_server.is_running(); ++i) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    // Set before stop() so that a handler that is deliberately stalling can notice and return. The
    // join comes last because the thread uses the members that are destroyed after this body.
    _stopping = true;
    _server.stop();
    _thread.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
  int count(const std::string& path) {
    std::lock_guard lock(_mutex);
    // A path that was never asked for gets an entry of 0 here, so the lock is needed for this read
    // too.
    return _counts[path];
  }
  void Answer(const std::string& path, Handler handler) {
    std::lock_guard lock(_mutex);
    // Passing nullptr stores an empty handler, which the request code treats as none, so the path
    // goes back to serving its file.
    _handlers[path] = std::move(handler);
  }
  bool stopping() const { return _stopping; }

  static std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path _folder;
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
  // Atomic because handlers poll it on server threads while the destructor sets it on the test's
  // thread.
  std::atomic<bool> _stopping{false};
  std::mutex _mutex;
  std::map<std::string, int> _counts;
  std::map<std::string, Handler> _handlers;
};

// The classic-seven machine as a pack of fixture content (a test machine and its art), built by
// the pack builder into a served folder; the game's scenes on a headless engine with the data
// folder of the fixture; short request limits.
class PackFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::DeploymentSettings::SetContentServerOverride(server.url());
    // Two seconds in total keeps the stalled-server case short, and 1 << 20 caps a download at
    // 1048576 bytes.
    KoLFLoading::packFetch.requests = {.connectSeconds = 2, .totalSeconds = 2, .maxBytes = 1 << 20};
    // Reads the flag at each call, so a test can go offline between two visits just by changing
    // `online`.
    KoLFLoading::packFetch.reachable = [this](const std::string&) { return online; };
    WriteMachine("TestLines");
    WriteText(content.path() / "art/test/a.svg", "<svg width='1' height='1'/>");
    BuildPack();
    RegisterGameScenes(fixture.harness.engine().scenes(), fixture.contentRoot());
  }
  void TearDown() override {
    platform::DeploymentSettings::SetContentServerOverride(std::nullopt);
    // The reachability callback captures this fixture, so it must not outlive the test in static
    // state.
    KoLFLoading::packFetch = {};
  }

  static void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // The pack's machine file: a copy of a test machine under the machine's scene name.
  void WriteMachine(const char* testMachine) {
    std::ifstream in(kSourceContent / "machines" / (std::string(testMachine) + ".json"));
    // The machine's text decides the pack's bytes, so writing another test machine and building
    // again gives the pack a new hash. The change reaches the server only through BuildPack().
    nlohmann::json machine = nlohmann::json::parse(in);
    machine.erase("screen");
    WriteText(content.path() / "machines/RazidEdovu.json", machine.dump());
  }
  // Returns the hash of the pack built for kScene. If there is none, the test is marked as failed
  // and the empty string is returned, since a helper with a result cannot use the ASSERT macros.
  std::string BuildPack() {
    const KoPackBuildReport report = KoPackBuilder::Build(content.path(), served.path(), "StandaloneWindows");
    EXPECT_TRUE(report.errors.empty());
    for (const KoBuiltPack& built : report.built) {
      if (built.sceneName == kScene) return built.hash;
    }
    ADD_FAILURE() << "no pack built for " << kScene;
    return {};
  }
  std::filesystem::path servedFile(const std::string& path) const { return served.path() / path.substr(1); }
  std::filesystem::path hashFile() const { return platform::DataFolder::Path() / "razidedovuHash.txt"; }
  std::optional<std::string> localHash() const { return platform::Files::ReadAllText(hashFile()); }
  // Lists files and folders relative to the cache root, so two snapshots can be compared directly.
  // A cache that does not exist yet gives an empty list.
  std::vector<std::string> CacheTree() const {
    std::vector<std::string> tree;
    const std::filesystem::path root = platform::DataFolder::Path() / "bundles";
    if (!std::filesystem::exists(root)) return tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      tree.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
    // Directory iteration has no fixed order, so unsorted snapshots of the same tree could differ.
    std::sort(tree.begin(), tree.end());
    return tree;
  }

  const std::string& active() { return fixture.harness.engine().scenes().activeSceneName(); }
  // Opens the machine's loading screen going in and runs frames (in real time, since the
  // requests run on worker threads) until the machine or the lobby is open. The log of the
  // visit is kept.
  std::string Visit() {
    log.clear();
    platform::ScopedLogSink sink([this](platform::LogLevel, std::string_view line) {
      std::lock_guard lock(logMutex);
      log.emplace_back(line);
    });
    // The direction has to be set before the loading scene opens; the test that leaves a machine
    // opens the same scene with Out.
    KoLFLoading::state = KoLoadingState::In;
    fixture.harness.engine().scenes().LoadNow(kLoadingScene);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
      fixture.harness.advanceFrames(1);
      // An active scene name is not enough: the visit counts as over only when the manager exists
      // and is no longer busy. If that never happens, the deadline returns a text that equals no
      // scene name, so the caller's comparison fails and shows it.
      const bool settled = KoSceneManager::instance() && !KoSceneManager::instance()->busy();
      if (settled && (active() == kScene || active() == kFirstScene)) return active();
      std::this_thread::sleep_for(1ms);
    }
    return "(still loading)";
  }
  bool Logged(const std::string& text) {
    std::lock_guard lock(logMutex);
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  // The index of the first line that starts with `text`, or -1.
  int LineStarting(const std::string& text) {
    for (size_t i = 0; i < log.size(); ++i) {
      // Searching backwards from position 0 can match only at the start of the line, so text
      // further in does not count.
      if (log[i].rfind(text, 0) == 0) return static_cast<int>(i);
    }
    return -1;
  }

  // The order of these members matters. The server needs the served folder's path when it is
  // constructed, and destruction runs in reverse: the fixture goes first, then the server stops,
  // and only then are the folders it reads from destroyed.
  TempFolder content;
  TempFolder served;
  LoopbackServer server{served.path()};
  SceneFixture fixture;
  bool online = true;
  std::mutex logMutex;
  std::vector<std::string> log;
};

TEST_F(PackFetch, AFirstVisitDownloadsTheSecondUsesTheCacheAndANewVersionDownloadsAgain) {
  // Read before the visit, because BuildPack() later puts another hash in the same served file.
  const std::string first = *platform::Files::ReadAllText(servedFile(kHashPath));
  ASSERT_EQ(Visit(), kScene);
  EXPECT_EQ(server.count(kHashPath), 1);
  EXPECT_EQ(server.count(kPackPath), 1);
  EXPECT_EQ(localHash(), first);
  const int saved = LineStarting("Download saved to: " + hashFile().parent_path().string());
  const int hashStr = LineStarting("hashStr: " + first);
  const int loaded = LineStarting("DOWNLOADED AND LOADED!!");
  // A missing line has index -1. The chain needs the first index to be at least 0 and each later
  // one to be greater, so it proves that all three lines exist as well as their order.
  EXPECT_TRUE(saved >= 0 && hashStr > saved && loaded > hashStr) << "the fetch's log lines in order";
  // The machine reads its files from the unpacked pack in the cache.
  ASSERT_EQ(KoSceneManager::instance()->assetBundleList().size(), 1u);
  const std::filesystem::path unpacked = KoSceneManager::instance()->assetBundleList()[0].contentRoot;
  // The folder above the unpacked content is named by the hash, which keeps the versions of a pack
  // apart in the cache.
  EXPECT_EQ(unpacked.parent_path().filename(), first);
  EXPECT_EQ(platform::ContentMounts::Resolve(fixture.contentRoot(), "art/test/a.svg"), unpacked / "art/test/a.svg");

  ASSERT_EQ(Visit(), kScene);
  EXPECT_EQ(server.count(kHashPath), 2) << "the hash file is asked for on every visit";
  EXPECT_EQ(server.count(kPackPath), 1) << "the cached version is not downloaded again";

  WriteMachine("TestWays");
  const std::string second = BuildPack();
  // Without a different hash the following visit would rightly use the cache, and the download
  // count below would prove nothing.
  ASSERT_NE(second, first);
  ASSERT_EQ(Visit(), kScene);
  EXPECT_EQ(server.count(kPackPath), 2);
  EXPECT_EQ(localHash(), second);
  EXPECT_EQ(KoSceneManager::instance()->assetBundleList()[0].hash, second);
}

// What the loading screen's bar showed in each frame of a visit: its caption and value.
struct BarFrame {
  std::string caption;
  float value;
};

// Compares an online visit that downloads with an offline one that finds the pack in the cache,
// sampling the bar in every frame where it exists.
TEST_F(PackFetch, TheBarShowsTheDownloadOnlyWhenThereIsOne) {
  const std::string pack = *LoopbackServer::ReadFile(servedFile(kPackPath));
  // The pack comes in ten slow pieces, so frames see it part-way.
  server.Answer(kPackPath, [&](const auto&, httplib::Response& r) {
    r.set_content_provider(pack.size(), "application/zip", [&](size_t offset, size_t, httplib::DataSink& sink) {
      // The added 1 rounds the piece up so that ten are enough: 1000 bytes go out as nine pieces
      // of 101 and a last one of 91. With a 30 ms nap before each, the body takes about 0.3 s,
      // well inside the two-second limit.
      const size_t piece = std::min(pack.size() - offset, pack.size() / 10 + 1);
      std::this_thread::sleep_for(30ms);
      sink.write(pack.data() + offset, piece);
      return true;
    });
  });
  // Does the work of Visit() with its own loop, because the bar has to be read between frames. The
  // bar is looked up anew each time, since a scene change can remove it.
  auto watch = [&] {
    std::vector<BarFrame> frames;
    KoLFLoading::state = KoLoadingState::In;
    fixture.harness.engine().scenes().LoadNow(kLoadingScene);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (active() != kScene && std::chrono::steady_clock::now() < deadline) {
      fixture.harness.advanceFrames(1);
      if (platform::Node* bar = fixture.harness.scene().FindInDescendants("ProgressBar")) {
        const auto& progress = *bar->GetComponent<KoLFProgressBar>();
        frames.push_back({progress.text(), progress.value()});
      }
      std::this_thread::sleep_for(1ms);
    }
    return frames;
  };
  // Both ends are excluded, so a bar that only jumps from 0 to 1 under the download caption does
  // not pass.
  auto partWay = [](const std::vector<BarFrame>& frames) {
    return std::any_of(frames.begin(), frames.end(), [](const BarFrame& f) {
      return f.caption == KoLFLoading::kDownloadCaption && f.value > 0 && f.value < 1;
    });
  };
  auto captioned = [](const std::vector<BarFrame>& frames, const char* caption) {
    return std::any_of(frames.begin(), frames.end(), [&](const BarFrame& f) { return f.caption == caption; });
  };

  const std::vector<BarFrame> download = watch();
  ASSERT_EQ(active(), kScene);
  EXPECT_TRUE(partWay(download)) << "the download's progress on the bar, under its caption";
  EXPECT_EQ(download.back().caption, KoLFLoading::kLoadCaption) << "then the scene load, captioned again";

  // The first visit has filled the cache, so this one can open the machine without the server.
  online = false;
  const std::vector<BarFrame> cached = watch();
  ASSERT_EQ(active(), kScene);
  EXPECT_FALSE(captioned(cached, KoLFLoading::kDownloadCaption)) << "a request to the cache alone shows no download";
}

TEST_F(PackFetch, AFileUrlServesPacksToo) {
  // Replaces the loopback address from SetUp before the first visit. The request count of 0 below
  // shows that the pack came through the file URL and not from the server.
  platform::DeploymentSettings::SetContentServerOverride("file://" + served.path().string() + "/");
  ASSERT_EQ(Visit(), kScene);
  EXPECT_EQ(server.count(kHashPath), 0);
  EXPECT_EQ(localHash(), platform::Files::ReadAllText(servedFile(kHashPath)));
}

TEST_F(PackFetch, LeavingTheMachineUnloadsItsPack) {
  ASSERT_EQ(Visit(), kScene);
  // Out turns the same loading scene into the way back to the lobby.
  KoLFLoading::state = KoLoadingState::Out;
  fixture.harness.engine().scenes().LoadNow(kLoadingScene);
  ASSERT_TRUE(fixture.harness.advanceUntil(5, [&] { return active() == kFirstScene; }));
  EXPECT_TRUE(KoSceneManager::instance()->assetBundleList().empty());
  // The machine's scene can be loaded only while its pack is in, so this fails if unloading leaves
  // the registration behind.
  EXPECT_FALSE(fixture.harness.engine().scenes().CanLoad(kScene));
  EXPECT_TRUE(platform::ContentMounts::Mounted().empty());
}

// Goes through three offline states in turn: hash file and pack both present, hash file gone, and
// a hash file naming a pack that is not in the cache. The counts stay at 1 from the online visit
// that filled the cache.
TEST_F(PackFetch, OfflineTheCacheAloneAnswers) {
  ASSERT_EQ(Visit(), kScene);
  online = false;
  ASSERT_EQ(Visit(), kScene) << "a local hash file whose pack is cached";
  EXPECT_EQ(server.count(kHashPath), 1);
  EXPECT_EQ(server.count(kPackPath), 1);

  // Only the hash file goes; the pack stays cached, so this shows that a cached pack alone is not
  // enough to open the machine.
  platform::Files::Delete(hashFile());
  EXPECT_EQ(Visit(), kFirstScene);
  EXPECT_TRUE(Logged("No connection and no " + hashFile().string()));

  ASSERT_TRUE(platform::Files::WriteAtomically(hashFile(), std::string_view("0123456789abcdef0123456789abcdef")));
  EXPECT_EQ(Visit(), kFirstScene) << "a local hash whose pack is not cached";
  EXPECT_TRUE(Logged("unable to retrieve asset bundle"));
  EXPECT_EQ(server.count(kHashPath), 1) << "offline, nothing is asked of the server";
}

// Every failure, after a good first visit: back to the lobby with its log line, the cache and
// the local hash file as they were.
TEST_F(PackFetch, EachFailureFallsBackToTheLobbyAndLeavesCacheAndHashFileAlone) {
  ASSERT_EQ(Visit(), kScene);
  const std::vector<std::string> cacheBefore = CacheTree();
  const std::optional<std::string> hashBefore = localHash();
  // Must follow the snapshots above. With the old version still on offer the cache would satisfy
  // the visit, and the cases that spoil the pack's answer would never reach it.
  WriteMachine("TestWays");  // the server now has a new version to offer
  const std::string next = BuildPack();
  const std::string nextPack = *LoopbackServer::ReadFile(servedFile(kPackPath));
  TempFolder scratch;
  // A hostile pack served under its own (correct) hash.
  auto servePack = [&](std::vector<ZipEntry> entries) {
    WriteZip(scratch.path() / "hostile.zip", entries);
    const std::string bytes = *LoopbackServer::ReadFile(scratch.path() / "hostile.zip");
    const std::string hash = *platform::packs::PackHashOfFile(scratch.path() / "hostile.zip");
    // The hash and the bytes are captured by value because the handlers run during a later visit,
    // when the locals of this lambda are gone.
    server.Answer(kHashPath, [hash](const auto&, httplib::Response& r) { r.set_content(hash, "text/plain"); });
    server.Answer(kPackPath, [bytes](const auto&, httplib::Response& r) { r.set_content(bytes, "application/zip"); });
  };
  const std::string machineFile = *LoopbackServer::ReadFile(content.path() / "machines/RazidEdovu.json");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string logged;
  };
  // Each row arranges the server's answers, then names a piece of the log line its failure must
  // leave. The arrangements run one at a time in the loop below, not while the table is built. The
  // zip bomb's entry is 8u << 20 zeros, 8388608 bytes once unpacked, eight times the limit set for
  // a download.
  const Case cases[] = {
      {"404 on the hash file", [&] { server.Answer(kHashPath, [](const auto&, httplib::Response& r) { r.status = 404; }); },
       "404"},
      {"a hash file that is no hash",
       [&] { server.Answer(kHashPath, [](const auto&, httplib::Response& r) { r.set_content("<html/>", "text/html"); }); },
       "is not a pack hash"},
      {"500 on the pack", [&] { server.Answer(kPackPath, [](const auto&, httplib::Response& r) { r.status = 500; }); },
       "500"},
      {"a stalled server",
       [&] {
         server.Answer(kPackPath, [&](const auto&, httplib::Response& r) {
           r.set_chunked_content_provider("application/zip", [&](size_t, httplib::DataSink& sink) {
             sink.write("PK", 2);
             // Up to 400 naps of 10 ms make about 4 s, twice the request's total limit, so the
             // client gives up first. Checking stopping() lets the server shut down without
             // waiting for the rest.
             for (int i = 0; i < 400 && !server.stopping(); ++i) std::this_thread::sleep_for(10ms);
             return false;
           });
         });
       },
       "timed out"},
      {"a truncated body",
       [&] {
         server.Answer(kPackPath, [&](const auto&, httplib::Response& r) {
           // The full size is announced but only half is written, and returning false ends the
           // transfer, so the client sees a body shorter than promised.
           r.set_content_provider(nextPack.size(), "application/zip", [&](size_t, size_t, httplib::DataSink& sink) {
             sink.write(nextPack.data(), nextPack.size() / 2);
             return false;
           });
         });
       },
       "unable to retrieve asset bundle"},
      {"a pack that does not match its hash",
       [&] {
         server.Answer(kPackPath, [&](const auto&, httplib::Response& r) {
           // Same length with the last byte replaced, so the size gives nothing away and the
           // comparison of hashes has to find the change.
           r.set_content(nextPack.substr(0, nextPack.size() - 1) + "x", "application/zip");
         });
       },
       "the download's hash is"},
      {"a zip-slip entry", [&] { servePack({{"machines/RazidEdovu.json", machineFile}, {"../../../escaped.svg", "x"}}); },
       "leaves the pack"},
      {"a zip bomb", [&] { servePack({{"machines/RazidEdovu.json", machineFile}, {"art/test/zeros.svg", std::string(8u << 20, '\0')}}); },
       "bomb"},
      {"a broken machine file", [&] { servePack({{"machines/RazidEdovu.json", "{\"name\": 5}"}}); }, "fault"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come before the visit, which asks for the hash file and the pack as soon as the
    // loading screen runs.
    c.arrange();
    EXPECT_EQ(Visit(), kFirstScene);
    EXPECT_TRUE(Logged(c.logged)) << "no log line with \"" << c.logged << "\"";
    // Compares names only, which is enough to catch a rejected pack or a leftover from unpacking,
    // as either would add an entry.
    EXPECT_EQ(CacheTree(), cacheBefore);
    EXPECT_EQ(localHash(), hashBefore);
    // Looks beside the data folder, where an entry that climbs out of the cache could end up and
    // which the cache listing does not cover.
    EXPECT_FALSE(std::filesystem::exists(platform::DataFolder::Path().parent_path() / "escaped.svg"));
    // Clears both answers whichever one the case replaced, so no case inherits the failure of the
    // one before.
    server.Answer(kHashPath, nullptr);
    server.Answer(kPackPath, nullptr);
  }
  // With the server mended, the new version comes in.
  ASSERT_EQ(Visit(), kScene);
  // Shows that the failures left nothing behind that would block the real new version, whose hash
  // was kept from the build at the top.
  EXPECT_EQ(localHash(), next);
}

TEST_F(PackFetch, ARefusedConnectionFallsBackToTheLobby) {
  // A port that was just free: nothing listens there. The game manager reads the URL when the
  // first scene makes it, so this fixture starts its run anew.
  const int port = FreePort();
  platform::DeploymentSettings::SetContentServerOverride("http://127.0.0.1:" + std::to_string(port) + "/");
  // Made only after the override is set, so that its run picks up the dead address. Visit() works
  // on the fixture's own engine, so its loop is repeated here for this one.
  SceneFixture fresh;
  RegisterGameScenes(fresh.harness.engine().scenes(), fresh.contentRoot());
  log.clear();
  platform::ScopedLogSink sink([this](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
  KoLFLoading::state = KoLoadingState::In;
  fresh.harness.engine().scenes().LoadNow(kLoadingScene);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (fresh.harness.engine().scenes().activeSceneName() != kFirstScene && std::chrono::steady_clock::now() < deadline) {
    fresh.harness.advanceFrames(1);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(fresh.harness.engine().scenes().activeSceneName(), kFirstScene);
  EXPECT_TRUE(Logged("Couldn't connect")) << "the request's error text";
  // The `.incoming` entry may exist after a failed fetch, but nothing may be inside it or next to
  // it.
  EXPECT_TRUE(CacheTree().empty() || CacheTree() == std::vector<std::string>{".incoming"});
  EXPECT_EQ(localHash(), std::nullopt);
}

}  // namespace
}  // namespace reelhall::testing
