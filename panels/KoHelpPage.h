#pragma once

#include <span>
#include <string>
#include <vector>

#include "maths/KoLine.h"
#include "platform/Node.h"

namespace reelhall {

// Fills the information pop-up's help page: under a heading, one small grid of the machine's
// columns x rows per pay line ("Pattern_<number>", its cells "Cell_<column>_<row>", the line's
// own cells marked) with the line's number beside it, in line order and scaled to fit; under
// them the machine's feature rules, one paragraph each. Without pay lines (a ways machine) the
// rules take the whole page.
void FillHelpPage(platform::Node& page, std::span<const KoLine> lines, int columns, int rows,
                  const std::vector<std::string>& rules);

}  // namespace reelhall
