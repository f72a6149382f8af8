// libFuzzer target: the save-file reader on arbitrary bytes, through both layers (the general
// record reader and the profile mapping), and the writer on whatever profile comes out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "state/NrbfReader.h"
#include "state/SaveFileReader.h"
#include "state/SaveFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  reelhall::nrbf::NrbfReader::Read(bytes);
  const reelhall::SaveFileReadResult profile = reelhall::SaveFileReader::Read(bytes);
  if (profile.data) {
    // Whatever loads must re-save and load back to the same bytes.
    const std::vector<uint8_t> saved = reelhall::SaveFileWriter::Write(*profile.data);
    const reelhall::SaveFileReadResult again = reelhall::SaveFileReader::Read(saved);
    if (!again.data || reelhall::SaveFileWriter::Write(*again.data) != saved) std::abort();
  }
  return 0;
}
