/*
 * Checks and writes the output files of subcommands, turning failures into exceptions with one
 * shared wording.
 */
#include <stdexcept>

#include "app/maths/MathsCommands.h"
#include "platform/base/Files.h"

namespace reelhall::app {

// Asks for the problem anew, so after a failed write the message may end at the path if no reason
// is found.
std::runtime_error CannotWrite(const std::filesystem::path& file) {
  const auto problem = platform::Files::WriteProblem(file);
  return std::runtime_error("cannot write " + file.string() + (problem ? ": " + *problem : ""));
}

void CheckOutputFile(const std::filesystem::path& file) {
  if (platform::Files::WriteProblem(file)) throw CannotWrite(file);
}

void WriteOutputFile(const std::filesystem::path& file, std::string_view text) {
  if (!platform::Files::WriteAtomically(file, text)) throw CannotWrite(file);
}

}  // namespace reelhall::app
