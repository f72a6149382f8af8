/*
 * Builds a zip file from files on disk through libzip. Write queues the scene and then the sorted
 * others with AddEntry, which loads each file into memory and fixes its metadata. The archive
 * itself is written by zip_close, so the loaded bytes must stay alive until then. Only after a
 * successful close does the rename touch the target; an earlier error returns with the old pack
 * still in place.
 */
#include "platform/packs/PackWriter.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace reelhall::platform::packs {
namespace {

// 1980-01-01 00:00:00, the first time a zip entry can hold, in its own (MS-DOS) form.
constexpr zip_uint16_t kFixedDosTime = 0;
// The year since 1980 starts at bit 9, the month at bit 5 and the day at bit 0, so 0, 1 and 1 give
// 33.
constexpr zip_uint16_t kFixedDosDate = (0 << 9) | (1 << 5) | 1;
// A regular file with permissions 0644, in the upper half where PackReader's Check looks for the
// type.
constexpr zip_uint32_t kPlainFileAttributes = 0100644u << 16;

struct ArchiveDiscarder {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

std::optional<std::string> AddEntry(zip_t* archive, const PackSource& source,
                                    std::vector<std::vector<uint8_t>>& keepAlive) {
  // Art can be larger than the data folder's small-file limit, so no Files::ReadAllBytes here.
  std::ifstream in(source.file, std::ios::binary);
  std::error_code error;
  if (!in || !std::filesystem::is_regular_file(source.file, error)) return "cannot read " + source.file.string();
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return "cannot read " + source.file.string();
  // libzip gets a pointer, not a copy. If keepAlive grew, its inner vectors would move but their
  // bytes would stay where they are.
  keepAlive.push_back(std::move(bytes));
  const std::vector<uint8_t>& held = keepAlive.back();
  zip_source_t* data = zip_source_buffer(archive, held.data(), held.size(), 0);
  if (!data) return "cannot add " + source.name + ": " + zip_strerror(archive);
  // Without ZIP_FL_OVERWRITE a name already in the archive is an error. The archive owns the
  // source only once this call succeeds, hence the free below.
  const zip_int64_t index = zip_file_add(archive, source.name.c_str(), data, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(data);
    return "cannot add " + source.name + ": " + zip_strerror(archive);
  }
  const auto entry = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9) != 0 ||
      zip_file_set_dostime(archive, entry, kFixedDosTime, kFixedDosDate, 0) != 0 ||
      zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, kPlainFileAttributes) != 0) {
    return "cannot set up " + source.name + ": " + zip_strerror(archive);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PackWriter::Write(const std::filesystem::path& pack, const PackSource& scene,
                                             std::vector<PackSource> others) {
  std::sort(others.begin(), others.end(), [](const PackSource& a, const PackSource& b) { return a.name < b.name; });
  std::error_code error;
  std::filesystem::create_directories(pack.parent_path(), error);
  // Written beside the target and renamed over it, so a reader never sees half a pack.
  const std::filesystem::path temporary = pack.string() + ".writing";
  // ZIP_EXCL below refuses an existing file, so one left by an interrupted run has to go first.
  std::filesystem::remove(temporary, error);
  int zipError = 0;
  std::unique_ptr<zip_t, ArchiveDiscarder> archive(zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &zipError));
  if (!archive) return "cannot create " + temporary.string();
  std::vector<std::vector<uint8_t>> keepAlive;
  keepAlive.reserve(others.size() + 1);
  if (auto problem = AddEntry(archive.get(), scene, keepAlive)) return problem;
  for (const PackSource& source : others) {
    // The scene is already the first entry, and a second one of its name would make zip_file_add
    // fail.
    if (source.name == scene.name) continue;
    if (auto problem = AddEntry(archive.get(), source, keepAlive)) return problem;
  }
  if (zip_close(archive.get()) != 0) {
    std::string why = "cannot write " + temporary.string() + ": " + zip_strerror(archive.get());
    std::filesystem::remove(temporary, error);
    return why;
  }
  // A successful zip_close has freed the archive, so the pointer is released to keep
  // ArchiveDiscarder from freeing it again.
  archive.release();
  std::filesystem::rename(temporary, pack, error);
  if (error) return "cannot replace " + pack.string() + ": " + error.message();
  return std::nullopt;
}

}  // namespace reelhall::platform::packs
