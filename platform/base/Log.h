#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace reelhall::platform {

enum class LogLevel { Info, Error };

// The game's log: plain text lines at information or error level. Lines go to stderr by default;
// tests and tools install their own sink to capture or silence them.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line);
  static void Error(std::string_view line);

  // Replaces the sink and returns the previous one, so a scope can restore it.
  static Sink SetSink(Sink sink);
  static void WriteToStderr(LogLevel level, std::string_view line);
};

// Restores the previous sink when it goes out of scope.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(Log::Sink sink) : _previous(Log::SetSink(std::move(sink))) {}
  ~ScopedLogSink() { Log::SetSink(std::move(_previous)); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  Log::Sink _previous;
};

}  // namespace reelhall::platform
