#include <stdexcept>

#include "app/maths/MathsCommands.h"
#include "platform/base/Files.h"

namespace reelhall::app {

void WriteOutputFile(const std::filesystem::path& file, std::string_view text) {
  if (!platform::Files::WriteAtomically(file, text)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace reelhall::app
