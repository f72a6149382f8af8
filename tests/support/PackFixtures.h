#pragma once

#include <zip.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace reelhall::testing {

// One entry of a hand-made zip: its raw name, bytes, and optionally a Unix mode (a link's
// S_IFLNK) and stored instead of deflated.
struct ZipEntry {
  ZipEntry(std::string entryName, std::string entryBytes, std::optional<unsigned> mode = std::nullopt)
      : name(std::move(entryName)), bytes(std::move(entryBytes)), unixMode(mode) {}
  std::string name;
  std::string bytes;
  std::optional<unsigned> unixMode;
};

// Writes a zip with exactly these entries, in this order, whatever their names: the packs a
// hostile server could send.
inline void WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
  std::filesystem::remove(file);
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
  if (!archive) throw std::runtime_error("cannot create " + file.string());
  for (const ZipEntry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = entry.name.back() == '/' ? zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW)
                                                       : zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
    if (index < 0) throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
    if (entry.name.back() == '/') zip_source_free(source);
    if (entry.unixMode) {
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, *entry.unixMode << 16);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace reelhall::testing
