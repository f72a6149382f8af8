/*
 * Draws a progress line on stderr, which keeps stdout free for results. The clock starts at
 * construction; call Show as work proceeds and Finish once at the end.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

namespace reelhall::app {

// "[#########.....................]  30%  152.3M spins/s" redrawn in place on stderr.
class ProgressBar {
 public:
  ProgressBar(double total, std::string unit)
      : _total(total), _unit(std::move(unit)), _started(std::chrono::steady_clock::now()) {}

  // Expects `done` between 0 and the total. 50 of 200 fills 7 of the 30 cells (7.5 cut down) and
  // prints 25%; a total of 0 shows a full bar. The rate is the average since construction, in
  // millions.
  void Show(double done) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    const double fraction = _total > 0 ? done / _total : 1;
    constexpr int kWidth = 30;
    const int filled = static_cast<int>(fraction * kWidth);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %3d%%  %.1fM %s/s ", bar.c_str(), static_cast<int>(fraction * 100),
                 seconds > 0 ? done / seconds / 1e6 : 0.0, _unit.c_str());
    std::fflush(stderr);
  }
  // Show leaves the cursor on the bar's line, so this newline keeps later output off it.
  void Finish() { std::fputc('\n', stderr); }

 private:
  double _total;
  std::string _unit;
  std::chrono::steady_clock::time_point _started;
};

}  // namespace reelhall::app
