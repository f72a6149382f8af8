#pragma once

#include <cstdint>
#include <vector>

#include "state/KoGameData.h"

namespace reelhall {

// Serializes a profile to the bytes of "settings.dat": the same object graph, record for record
// and id for id, as the platform's binary formatter writes for a `KoGameData`.
class SaveFileWriter {
 public:
  static std::vector<uint8_t> Write(const KoGameData& data);
};

}  // namespace reelhall
