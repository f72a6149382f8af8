#pragma once

#include <functional>

namespace reelhall {

// Runs `work(worker)` for workers 0 .. count-1, each on a thread of its own, and returns when all
// are done. With `report`, the calling thread calls it about ten times a second while they run
// and once at the end; without, the calling thread is worker 0.
void RunWorkerThreads(int count, const std::function<void(int worker)>& work, const std::function<void()>& report);

}  // namespace reelhall
