#pragma once

#include <string>
#include <vector>

#include "maths/KoCell.h"

namespace reelhall {

// A pay line of a machine: its number (1 for the first line; the presentation finds the line's
// picture by it) and the cells in the order they are counted.
struct KoLine {
  int number = 0;
  std::string sprite;
  std::vector<KoCell> line;

  int count() const { return static_cast<int>(line.size()); }
  KoCell operator[](int index) const { return line[index]; }
  KoCell& operator[](int index) { return line[index]; }
};

}  // namespace reelhall
