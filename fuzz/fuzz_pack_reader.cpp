// libFuzzer target: the content-pack reader on arbitrary bytes. Whatever passes the checks is
// unpacked into a fresh folder, and must land there whole: each entry where its name says, of
// the size it declared.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/packs/PackReader.h"

namespace {

const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("fuzz_pack_reader-" + std::to_string(::getpid()));
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using reelhall::platform::packs::PackReader;
  // Small limits keep each run quick; the checks are the same at any size.
  const reelhall::platform::packs::PackLimits limits{
      .maxEntries = 64, .maxEntryBytes = 1 << 16, .maxTotalBytes = 1 << 18, .maxRatio = 200, .ratioFreeBytes = 1 << 12};
  const auto inspected = PackReader::Inspect(std::span<const uint8_t>(data, size), limits);
  if (!inspected) return 0;

  const std::filesystem::path& work = WorkFolder();
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::filesystem::path pack = work / "pack.zip";
  std::ofstream(pack, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const std::filesystem::path out = work / "out";
  const auto unpacked = PackReader::Unpack(pack, out, limits);
  if (unpacked) {
    for (const auto& entry : unpacked.listing->entries) {
      const std::filesystem::path target = out / entry.name;
      if (entry.folder ? !std::filesystem::is_directory(target)
                       : !std::filesystem::is_regular_file(target) || std::filesystem::file_size(target) != entry.size) {
        std::abort();
      }
    }
  } else if (std::filesystem::exists(out)) {
    std::abort();  // a refused pack leaves nothing behind
  }
  // Nothing may appear beside the two.
  for (const auto& item : std::filesystem::directory_iterator(work)) {
    if (item.path() != pack && item.path() != out) std::abort();
  }
  std::filesystem::remove_all(work);
  return 0;
}
