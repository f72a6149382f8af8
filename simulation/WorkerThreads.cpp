/*
 * Runs the workers, counts down an atomic as each finishes, and joins all threads before
 * returning, so their references to locals stay valid.
 */
#include "simulation/WorkerThreads.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace reelhall {

void RunWorkerThreads(int count, const std::function<void(int worker)>& work, const std::function<void()>& report) {
  std::atomic<int> running{count};
  auto run = [&](int worker) {
    work(worker);
    --running;
  };
  std::vector<std::thread> threads;
  for (int worker = report ? 0 : 1; worker < count; ++worker) threads.emplace_back(run, worker);
  if (report) {
    // The sleep means the return can lag the last worker by about 100 ms.
    while (running > 0) {
      report();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    report();
  } else if (count > 0) {
    run(0);
  }
  for (auto& thread : threads) thread.join();
}

}  // namespace reelhall
