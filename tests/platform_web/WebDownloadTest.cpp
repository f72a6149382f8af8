/*
 * Runs WebDownload on a local file and on requests it must refuse, then checks which URLs count as
 * reachable without any network. A download works on its own once started, so each case starts it,
 * polls with Finish until it is over, and only then reads the failure flag, the error text, the
 * progress and the output file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/base/Files.h"
#include "platform/web/WebDownload.h"
#include "support/TempFolder.h"

namespace reelhall::platform::web {
namespace {

using namespace std::chrono_literals;

// Waits (in real time, the worker runs on its own) until the download is over.
bool Finish(WebDownload& download) {
  // The limit makes a hung download return false here, so the caller's assertion fails instead of
  // the test run blocking.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!download.isDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return download.isDone();
}

TEST(WebDownload, StreamsAFileUrlToItsFileAndRefusesWhatItMustNot) {
  testing::TempFolder folder;
  std::ofstream(folder.path() / "source.bin", std::ios::binary) << std::string(3000, 'x');
  const std::string source = "file://" + (folder.path() / "source.bin").string();
  struct Case {
    const char* what;
    std::string url;
    WebLimits limits;
    const char* error;  // nullptr: it succeeds
  };
  // The size case offers 3000 bytes against a limit of 1000, and the error must name that limit.
  const Case cases[] = {
      {"a whole file", source, {}, nullptr},
      {"past the size limit", source, {.maxBytes = 1000}, "1000"},
      {"a missing file", "file://" + (folder.path() / "missing").string(), {}, "file"},
      {"a protocol it does not follow", "ftp://127.0.0.1/x", {}, "ftp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path out = folder.path() / "out.bin";
    auto download = WebDownload::Start(c.url, out, c.limits);
    ASSERT_TRUE(Finish(*download));
    if (!c.error) {
      EXPECT_FALSE(download->failed()) << download->error();
      EXPECT_EQ(Files::ReadAllText(out), std::string(3000, 'x'));
      EXPECT_EQ(download->progress(), 1.0f);
    } else {
      EXPECT_TRUE(download->failed());
      EXPECT_NE(download->error().find(c.error), std::string::npos) << download->error();
      EXPECT_FALSE(std::filesystem::exists(out)) << "a failed download leaves no file";
    }
    // The cases share one output path, so a leftover file would break the next case's existence
    // check. Removing an absent file is no error.
    std::filesystem::remove(out);
  }
}

TEST(InternetReachable, AFileUrlAndALoopbackHostAlwaysAre) {
  for (const char* url : {"file:///srv/packs/", "http://127.0.0.1:8000/", "http://localhost/", "https://[::1]:8443/"}) {
    EXPECT_TRUE(InternetReachable(url)) << url;
  }
}

}  // namespace
}  // namespace reelhall::platform::web
