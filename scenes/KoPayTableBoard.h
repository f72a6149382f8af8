#pragma once

#include "maths/MachineLoader.h"
#include "platform/Node.h"
#include "scenes/KoScreenSettings.h"

namespace reelhall {

// The pay table on the information board: one of the board's eight cards per line symbol, the
// best paying first, each with its picture and what 5, 4 and 3 of it pay; below them one card per
// wild and scatter with its picture and the label the screen part ("info") gives under the
// symbol's name; a header and a footer line from the same part go above and below.
void FillPayTableBoard(platform::Node& board, const KoMachineDefinition& machine, const KoScreenSettings& settings);

}  // namespace reelhall
