#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"

namespace reelhall {

// Keeps the shown rows of a board one under another from the node's top edge, so a row that
// shows only once something is won leaves no hole; the node's height follows the shown rows.
// The owner calls Arrange after it shows or hides a row.
class KoLFRowStack : public platform::Component {
 public:
  float spacing = 0;  // between two shown rows
  float padding = 0;  // above the first shown row and below the last

  // Adds `row` (a child of this node) under the rows added before it.
  void AddRow(platform::Node& row);
  void Arrange();

 private:
  std::vector<platform::Node*> _rows;
};

}  // namespace reelhall
