#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace reelhall::platform::web {

// How long a request may take and how much it may bring.
struct WebLimits {
  long connectSeconds = 10;
  long totalSeconds = 300;
  uint64_t maxBytes = uint64_t{256} << 20;
};

// A GET whose body is streamed to a file, on a worker thread of its own, so the frame loop only
// looks at `isDone()` and `progress()`. Only http, https and file URLs are followed (redirects
// included); HTTPS checks the server's certificate and name. An HTTP status of 400 or more, a
// body cut short, a stall past the total time and a body past the size limit are errors, and
// the partial file is removed. Destroying a running download cancels it and waits for the
// worker.
class WebDownload {
 public:
  static std::unique_ptr<WebDownload> Start(std::string url, std::filesystem::path file, WebLimits limits = {});
  ~WebDownload();
  WebDownload(const WebDownload&) = delete;
  WebDownload& operator=(const WebDownload&) = delete;

  const std::string& url() const { return _url; }
  const std::filesystem::path& file() const { return _file; }
  bool isDone() const { return _done.load(std::memory_order_acquire); }
  // 0..1 when the size is known, else 0 until done.
  float progress() const { return _progress.load(std::memory_order_relaxed); }
  // Read once done: whether it failed and the error text (libcurl's, or the size limit's).
  bool failed() const { return !_error.empty(); }
  const std::string& error() const { return _error; }
  long httpStatus() const { return _status; }

 private:
  WebDownload(std::string url, std::filesystem::path file, WebLimits limits);
  void Run();

  friend struct WebDownloadCallbacks;
  std::string _url;
  std::filesystem::path _file;
  WebLimits _limits;
  std::atomic<float> _progress{0};
  std::atomic<bool> _cancel{false};
  std::atomic<bool> _done{false};
  std::string _error;
  long _status = 0;
  uint64_t _received = 0;
  std::FILE* _out = nullptr;
  std::thread _worker;
};

// Whether a request to `url` can be answered at all: a file URL and a loopback host always; any
// other host when the machine has a network interface up besides loopback.
bool InternetReachable(const std::string& url);

}  // namespace reelhall::platform::web
