/*
 * Lets a command take a --threads count from 1 to 1024.
 */
#include <algorithm>
#include <thread>

#include "app/cli/WholeNumber.h"
#include "app/maths/MathsCommands.h"

namespace reelhall::app {

// hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
int AllCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void AddThreadsOption(CLI::App& command, int& threads) {
  command.add_option("--threads", threads, "Worker threads (default: all cores)")->check(WholeNumber(1, 1024));
}

}  // namespace reelhall::app
