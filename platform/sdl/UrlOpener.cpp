#include "platform/sdl/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/Log.h"

namespace reelhall::platform {

bool UrlOpener::Open(const std::string& url) const {
  if (url.empty() || url.front() == '-') {
    Log::Error("OpenUrl: refused \"" + url + "\"");
    return false;
  }
  // Built before forking: the child may only call async-signal-safe functions.
  char* const arguments[] = {const_cast<char*>(_program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    Log::Error("OpenUrl: cannot start " + _program);
    return false;
  }
  if (child == 0) {
    // Fork again and let the middle process exit at once: the opener becomes init's child and
    // is reaped there, so the game neither waits for it nor leaves a zombie behind.
    if (fork() == 0) {
      setsid();
      execvp(arguments[0], arguments);
      _exit(127);
    }
    _exit(0);
  }
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  Log::Info("OpenUrl: " + url);
  return true;
}

}  // namespace reelhall::platform
