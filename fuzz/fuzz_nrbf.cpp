// libFuzzer target: the save-file reader on arbitrary bytes, through both layers (the general
// record reader and the profile mapping), the timer arithmetic the game and `profile show` do on a
// loaded profile, and the writer on whatever profile comes out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "state/KoTimer.h"
#include "state/NrbfReader.h"
#include "state/SaveFileReader.h"
#include "state/SaveFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  reelhall::nrbf::NrbfReader::Read(bytes);
  const reelhall::SaveFileReadResult profile = reelhall::SaveFileReader::Read(bytes);
  if (profile.data) {
    // Every timer's end and time left, as the timers and the profile command work them out.
    profile.data->timers.ForEach([](const std::string&, const reelhall::KoTimerData& data) {
      const reelhall::KoTimer timer(data);
      (void)timer.DeltaNow().TotalSeconds();
      (void)(data.startDate + data.time).ToIsoString();
    });
    (void)profile.data->TotalInstallDays();
    // Whatever loads must re-save and load back to the same bytes.
    const std::vector<uint8_t> saved = reelhall::SaveFileWriter::Write(*profile.data);
    const reelhall::SaveFileReadResult again = reelhall::SaveFileReader::Read(saved);
    if (!again.data || reelhall::SaveFileWriter::Write(*again.data) != saved) std::abort();
  }
  return 0;
}
