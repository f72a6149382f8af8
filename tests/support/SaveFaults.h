#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace reelhall::testing {

// A way a write to the data folder fails on a real disk. Imposed in a child process only, since
// it would break every later write of the test program.
struct SaveFault {
  const char* what;
  std::function<void(const std::filesystem::path& folder)> impose;
};

// The faults this machine can stage: a file-size limit always, an unwritable folder only when
// not root (root writes there anyway).
std::vector<SaveFault> DiskSaveFaults();

struct ChildOutcome {
  int exitCode = -1;    // -1 when the child did not exit by itself
  std::string message;  // what `run` returned as its message
};

// Forks, imposes `fault` on `folder` in the child and runs `run` there; the child's exit code is
// `run`'s code, its message comes back through a pipe.
ChildOutcome RunUnderFault(const SaveFault& fault, const std::filesystem::path& folder,
                           const std::function<std::pair<int, std::string>()>& run);

}  // namespace reelhall::testing
