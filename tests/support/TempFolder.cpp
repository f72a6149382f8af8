/*
 * Gives a test a folder of its own, named from the process id, a counter and a random number.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

namespace reelhall::testing {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device device;
  _path = std::filesystem::temp_directory_path() /
          ("reelhall-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(device()));
  std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
  // With an error code passed in, a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace reelhall::testing
