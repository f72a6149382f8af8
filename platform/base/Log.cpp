/*
 * Passes log lines to one process-wide sink, holding a mutex that SetSink takes too, so a swap
 * waits for the current line.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

namespace reelhall::platform {
namespace {

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Built on first use, so logging during static initialisation works; callers hold sinkMutex.
Log::Sink& currentSink() {
  static Log::Sink sink = &Log::WriteToStderr;
  return sink;
}

void write(LogLevel level, std::string_view line) {
  // Simulation threads may log too; one line must never interleave with another.
  std::lock_guard lock(sinkMutex());
  // An empty sink drops the line. A sink must not log or call SetSink itself: the mutex is not
  // recursive.
  if (currentSink()) currentSink()(level, line);
}

}  // namespace

void Log::Info(std::string_view line) { write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { write(LogLevel::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(sinkMutex());
  Sink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

void Log::WriteToStderr(LogLevel level, std::string_view line) {
  std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
               static_cast<int>(line.size()), line.data());
}

}  // namespace reelhall::platform
