#pragma once

#include <string>

namespace reelhall::platform {

// Hands a URL or file to the desktop's opener program (xdg-open) without waiting for it. The
// URL travels as one argument of an argument vector, never through a shell.
class UrlOpener {
 public:
  explicit UrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
  // False when the URL is refused (empty, or would read as an option) or no process started.
  bool Open(const std::string& url) const;

 private:
  std::string _program;
};

}  // namespace reelhall::platform
