#include "support/SaveFaults.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reelhall::testing {

std::vector<SaveFault> DiskSaveFaults() {
  std::vector<SaveFault> faults = {
      {"a file-size limit", [](const std::filesystem::path&) {
         // Without the signal ignored, the write past the limit would kill the child instead of failing.
         std::signal(SIGXFSZ, SIG_IGN);
         // Under a profile (about 1 KB), over what a test captures from stderr.
         const rlimit limit{512, 512};
         setrlimit(RLIMIT_FSIZE, &limit);
       }},
  };
  if (geteuid() != 0) {
    faults.push_back({"an unwritable folder", [](const std::filesystem::path& folder) {
                        std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_exec);
                      }});
  }
  return faults;
}

ChildOutcome RunUnderFault(const SaveFault& fault, const std::filesystem::path& folder,
                           const std::function<std::pair<int, std::string>()>& run) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(pipeEnds[0]);
    fault.impose(folder);
    const auto [code, message] = run();
    (void)!write(pipeEnds[1], message.data(), message.size());
    _exit(code);
  }
  close(pipeEnds[1]);
  ChildOutcome outcome;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.message.append(buffer, size_t(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  // The parent's temporary folder must stay removable.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  return outcome;
}

}  // namespace reelhall::testing
