#pragma once

#include <vector>

namespace reelhall {

// A two-level table of flags, element [c, r] = l0[c].l1[r]. As a reel's enabled-symbol table it
// is indexed [weight entry index, reel column].
class Ko2DBoolArray {
 public:
  struct L2D {
    std::vector<bool> l1;
  };
  std::vector<L2D> l0;

  // Outside the table a flag reads false, so a short table disables rather than crashes.
  bool Get(int c, int r) const {
    if (c < 0 || r < 0 || c >= static_cast<int>(l0.size())) return false;
    const auto& row = l0[c].l1;
    return r < static_cast<int>(row.size()) && row[r];
  }
  // Grows the table as needed; negative indices are ignored.
  void Set(int c, int r, bool value) {
    if (c < 0 || r < 0) return;
    if (c >= static_cast<int>(l0.size())) l0.resize(c + 1);
    auto& row = l0[c].l1;
    if (r >= static_cast<int>(row.size())) row.resize(r + 1, false);
    row[r] = value;
  }
  bool operator()(int c, int r) const { return Get(c, r); }
};

}  // namespace reelhall
