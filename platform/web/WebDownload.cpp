/*
 * Downloads a URL to a file on a worker thread, and separately judges whether the network looks
 * usable. Start launches Run, which drives libcurl; the callbacks write the body, publish progress
 * and watch the cancel flag. The owner polls the atomics and reads the outcome once `_done` is
 * set.
 */
#include "platform/web/WebDownload.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdio>
#include <mutex>

namespace reelhall::platform::web {
namespace {

constexpr const char* kProtocols = "http,https,file";
constexpr long kMostRedirects = 5;

// Several workers may get here at once; call_once lets one initialise libcurl while the others
// wait.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct WebDownloadCallbacks {
  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto& download = *static_cast<WebDownload*>(self);
    const size_t bytes = size * count;
    download._received += bytes;
    // Counting the bytes received also stops a body whose length was not announced. The error is
    // set before aborting, so Run keeps it instead of libcurl's text.
    if (download._received > download._limits.maxBytes) {
      download._error = "the response is larger than " + std::to_string(download._limits.maxBytes) + " bytes";
      return CURL_WRITEFUNC_ERROR;
    }
    return std::fwrite(data, 1, bytes, download._out) == bytes ? bytes : CURL_WRITEFUNC_ERROR;
  }
  static int Progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& download = *static_cast<WebDownload*>(self);
    if (total > 0) download._progress.store(static_cast<float>(now) / static_cast<float>(total), std::memory_order_relaxed);
    // A nonzero result makes libcurl abort the transfer; this is how the destructor's cancel takes
    // effect.
    return download._cancel.load(std::memory_order_relaxed) ? 1 : 0;
  }
};

std::unique_ptr<WebDownload> WebDownload::Start(std::string url, std::filesystem::path file, WebLimits limits) {
  std::unique_ptr<WebDownload> download(new WebDownload(std::move(url), std::move(file), limits));
  download->_worker = std::thread([raw = download.get()] { raw->Run(); });
  return download;
}

WebDownload::WebDownload(std::string url, std::filesystem::path file, WebLimits limits)
    : _url(std::move(url)), _file(std::move(file)), _limits(limits) {}

WebDownload::~WebDownload() {
  _cancel.store(true);
  // The worker uses this object through a raw pointer, so it must end before the members are
  // destroyed.
  if (_worker.joinable()) _worker.join();
}

void WebDownload::Run() {
  InitialiseCurlOnce();
  _out = std::fopen(_file.c_str(), "wb");
  if (!_out) {
    _error = "cannot create " + _file.string();
    _done.store(true, std::memory_order_release);
    return;
  }
  CURL* curl = curl_easy_init();
  char curlError[CURL_ERROR_SIZE] = {};
  CURLcode code = CURLE_FAILED_INIT;
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A file URL may be the starting point but not the target of a redirect.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which do not suit a multi-threaded program.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, _limits.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, _limits.totalSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebDownloadCallbacks::Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebDownloadCallbacks::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Without this libcurl does not call Progress, and a cancel would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &_status);
    curl_easy_cleanup(curl);
  }
  // Buffered data may reach the disk only here, so a failed close counts as a failed write.
  const bool closed = std::fclose(_out) == 0;
  _out = nullptr;
  if (code != CURLE_OK && _error.empty()) {
    _error = *curlError ? std::string(curlError) : std::string(curl_easy_strerror(code));
  } else if (code == CURLE_OK && !closed) {
    _error = "cannot write " + _file.string();
  }
  if (!_error.empty()) {
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
  } else {
    _progress.store(1, std::memory_order_relaxed);
  }
  // Pairs with the acquire load in isDone: a reader that sees true also sees the final `_error`
  // and `_status`. Neither may be written after this.
  _done.store(true, std::memory_order_release);
}

// Looks only at the URL and the local interfaces and sends nothing, so true does not promise an
// answer. If the interfaces cannot be listed, the result is false.
bool InternetReachable(const std::string& url) {
  if (url.rfind("file:", 0) == 0) return true;
  for (const char* loopback : {"://localhost", "://127.", "://[::1]"}) {
    if (url.find(loopback) != std::string::npos) return true;
  }
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
    reachable = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace reelhall::platform::web
