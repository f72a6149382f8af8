/*
 * Validates zip files through libzip and unpacks them to disk. Inspect, InspectFile and Unpack
 * open the archive from memory or a file, then hand it to Check, which reads only the entries'
 * metadata and returns either a full listing or the first reason for refusal. Unpack goes on with
 * the same open archive and writes the listed entries in order, so entry i of the listing must
 * stay entry i of the archive. Failures come back as text in PackCheck.
 */
#include "platform/packs/PackReader.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

namespace reelhall::platform::packs {
namespace {

constexpr size_t kLongestName = 1024;
constexpr size_t kLongestPart = 255;

// Discards rather than closes, since the archive is only read and has no changes to save.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryStream = std::unique_ptr<zip_file_t, EntryCloser>;

struct Opened {
  Archive archive;
  std::string error;
};

Opened OpenFromSource(zip_source_t* source, zip_error_t* sourceError) {
  if (!source) return {nullptr, std::string("cannot read the pack: ") + zip_error_strerror(sourceError)};
  zip_error_t error;
  zip_error_init(&error);
  Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    // zip_open_from_source takes over the source only when it succeeds; after a failure it is
    // still ours to free.
    zip_source_free(source);
    std::string text = std::string("not a readable zip file: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    return {nullptr, text};
  }
  zip_error_fini(&error);
  return {std::move(archive), {}};
}

Opened OpenBytes(std::span<const uint8_t> bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller, so they must outlive the opened archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  Opened opened = OpenFromSource(source, &error);
  zip_error_fini(&error);
  return opened;
}

Opened OpenFile(const std::filesystem::path& pack) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_file_create(pack.c_str(), 0, -1, &error);
  Opened opened = OpenFromSource(source, &error);
  zip_error_fini(&error);
  return opened;
}

// Bytes outside ASCII match none of these ranges, so names with accented letters are refused, as
// are backslash and colon.
bool IsPlainCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-' || c == ' ' || c == '+' || c == '(' || c == ')';
}

// Why `name` cannot be unpacked under a folder, or nothing.
std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return "an entry without a name";
  if (name.size() > kLongestName) return "an entry name longer than " + std::to_string(kLongestName) + " characters";
  if (name.front() == '/') return "an absolute path";
  // One trailing slash marks a folder and is dropped. In "art//" a second one remains and gives an
  // empty last part, which is refused.
  std::string_view rest = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
  if (rest.empty()) return "an absolute path";
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty()) return "an empty path component";
    if (part == "." || part == "..") return "a path that leaves the pack";
    if (part.size() > kLongestPart) return "a path component longer than " + std::to_string(kLongestPart) + " characters";
    for (char c : part) {
      if (!IsPlainCharacter(c)) return "a character outside letters, digits and . _ - + ( ) space";
    }
    if (slash == std::string_view::npos) return std::nullopt;
    rest = rest.substr(slash + 1);
  }
}

// The folders a file name implies ("a/b/c" -> "a/", "a/b/").
void AddParentFolders(const std::string& name, std::set<std::string>& folders) {
  for (size_t slash = name.find('/'); slash != std::string::npos && slash + 1 < name.size();
       slash = name.find('/', slash + 1)) {
    folders.insert(name.substr(0, slash + 1));
  }
}

PackCheck Refuse(zip_uint64_t index, const std::string& name, const std::string& why) {
  return {std::nullopt, "entry " + std::to_string(index) + " (\"" + name + "\"): " + why};
}

PackCheck Check(zip_t* archive, const PackLimits& limits) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count <= 0) return {std::nullopt, "the pack is empty"};
  if (static_cast<uint64_t>(count) > limits.maxEntries) {
    return {std::nullopt, "the pack has " + std::to_string(count) + " entries, more than " +
                              std::to_string(limits.maxEntries)};
  }
  PackListing listing;
  std::set<std::string> files, folders, impliedFolders;
  uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The name is taken as stored, without conversion, so NameProblem judges the archive's own
    // bytes. A field not marked valid was not filled in, and the checks below need all four.
    if (zip_stat_index(archive, i, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE) || !(stat.valid & ZIP_STAT_COMP_METHOD)) {
      return {std::nullopt, "entry " + std::to_string(i) + " cannot be read"};
    }
    const std::string name = stat.name;
    if (const auto problem = NameProblem(name)) return Refuse(i, name, *problem);
    const bool folder = name.back() == '/';
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) != 0) {
      return Refuse(i, name, "its attributes cannot be read");
    }
    if (system == ZIP_OPSYS_UNIX) {
      // Unix archives keep the file mode in the upper 16 bits. A symbolic link with mode 0120777
      // gives type 0120000, which matches neither a file nor a folder. Type 0 means no type was
      // recorded and is let through.
      const zip_uint32_t type = (attributes >> 16) & 0170000;
      const zip_uint32_t expected = folder ? 0040000 : 0100000;
      if (type != 0 && type != expected) return Refuse(i, name, "a link or special file, not plain data");
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
      return Refuse(i, name, "an encrypted entry");
    }
    if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) {
      return Refuse(i, name, "a compression method other than store or deflate");
    }
    if (folder && stat.size != 0) return Refuse(i, name, "a folder entry with content");
    if (stat.size > limits.maxEntryBytes) {
      return Refuse(i, name, std::to_string(stat.size) + " bytes, more than " + std::to_string(limits.maxEntryBytes));
    }
    // The entry is already limited to maxEntryBytes and the earlier total to maxTotalBytes, so
    // with the default limits this sum cannot overflow.
    total += stat.size;
    if (total > limits.maxTotalBytes) {
      return Refuse(i, name, "the pack unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes");
    }
    // The division drops the fraction: with the default limits, 2097152 bytes packed into 10000
    // give 209 and are refused, while 10450 packed bytes give 200 and pass. A packed size of 0
    // counts as 1 to avoid dividing by zero.
    if (stat.size > limits.ratioFreeBytes && stat.size / std::max<zip_uint64_t>(stat.comp_size, 1) > limits.maxRatio) {
      return Refuse(i, name, "a compression ratio over " + std::to_string(limits.maxRatio) + " (a decompression bomb)");
    }
    if (i == 0 && folder) return Refuse(i, name, "the first entry must be the scene, not a folder");
    const bool fresh = folder ? folders.insert(name).second : files.insert(name).second;
    if (!fresh) return Refuse(i, name, "a duplicate name");
    if (!folder) AddParentFolders(name, impliedFolders);
    listing.entries.push_back({name, stat.size, folder});
  }
  // A name used both as a file and as a folder ("a" and "a/b") cannot be unpacked.
  for (const std::string& folder : impliedFolders) {
    if (files.contains(folder.substr(0, folder.size() - 1))) return {std::nullopt, "\"" + folder + "\" is a file and a folder"};
  }
  // The implied folders come only from file names, so explicit folder entries need a pass of their
  // own, which refuses a file "a" beside an entry "a/". Both passes wait until all names are
  // known, so the order of entries does not matter.
  for (const std::string& folder : folders) {
    if (files.contains(folder.substr(0, folder.size() - 1))) return {std::nullopt, "\"" + folder + "\" is a file and a folder"};
  }
  listing.scenePath = listing.entries.front().name;
  return {std::move(listing), {}};
}

class UniqueFd {
 public:
  explicit UniqueFd(int fd) : _fd(fd) {}
  ~UniqueFd() {
    if (_fd >= 0) ::close(_fd);
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  int get() const { return _fd; }
  // Closes early so the caller learns of an error, which the destructor ignores. The descriptor is
  // forgotten first, so the destructor does not close it a second time.
  bool Close() {
    const int fd = _fd;
    _fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int _fd;
};

// A write may take only part of the data, so the loop continues from where it stopped; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Inflates one entry into `file`, never past its declared size.
std::optional<std::string> UnpackEntry(zip_t* archive, zip_uint64_t index, const PackEntry& entry,
                                       const std::filesystem::path& file) {
  EntryStream stream(zip_fopen_index(archive, index, 0));
  if (!stream) return "cannot open: " + std::string(zip_strerror(archive));
  // O_EXCL demands a new file: an existing file or link at this path is an error, not something to
  // overwrite or follow.
  UniqueFd out(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (out.get() < 0) return "cannot create " + file.string() + ": " + std::error_code(errno, std::generic_category()).message();
  std::array<char, 1 << 16> buffer{};
  uint64_t written = 0;
  while (true) {
    const zip_int64_t got = zip_fread(stream.get(), buffer.data(), buffer.size());
    if (got < 0) return "cannot inflate: " + std::string(zip_file_strerror(stream.get()));
    if (got == 0) break;
    written += static_cast<uint64_t>(got);
    // Tested before the write, so at most the declared size, which Check has limited, reaches the
    // disk.
    if (written > entry.size) return "inflates past its declared " + std::to_string(entry.size) + " bytes";
    if (!WriteAll(out.get(), buffer.data(), static_cast<size_t>(got))) return "cannot write " + file.string();
  }
  // Too few bytes are an error as well, so an accepted file has exactly its listed size.
  if (written != entry.size) return "inflates to " + std::to_string(written) + " of its declared " + std::to_string(entry.size) + " bytes";
  // Both results are tested because a write error may surface only at the flush or the close.
  if (::fsync(out.get()) != 0 || !out.Close()) return "cannot write " + file.string();
  return std::nullopt;
}

}  // namespace

PackCheck PackReader::Inspect(std::span<const uint8_t> bytes, const PackLimits& limits) {
  Opened opened = OpenBytes(bytes);
  if (!opened.archive) return {std::nullopt, opened.error};
  return Check(opened.archive.get(), limits);
}

PackCheck PackReader::InspectFile(const std::filesystem::path& pack, const PackLimits& limits) {
  Opened opened = OpenFile(pack);
  if (!opened.archive) return {std::nullopt, opened.error};
  return Check(opened.archive.get(), limits);
}

PackCheck PackReader::Unpack(const std::filesystem::path& pack, const std::filesystem::path& folder,
                             const PackLimits& limits) {
  Opened opened = OpenFile(pack);
  if (!opened.archive) return {std::nullopt, opened.error};
  PackCheck check = Check(opened.archive.get(), limits);
  if (!check) return check;
  std::error_code error;
  // create_directory returns false without an error when the folder exists. That case returns
  // before `fail` is available, so a folder that was there before is not deleted. The parent must
  // already exist.
  if (!std::filesystem::create_directory(folder, error)) {
    return {std::nullopt, "cannot create the folder " + folder.string() + (error ? ": " + error.message() : ": it exists")};
  }
  auto fail = [&](const std::string& why) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return PackCheck{std::nullopt, why};
  };
  const std::vector<PackEntry>& entries = check.listing->entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    const PackEntry& entry = entries[i];
    const std::filesystem::path target = folder / entry.name;
    // A pack may list "a/b" without an entry for "a/", so parents are made on demand. A false
    // result can just mean the folder is there, so only `error` is tested.
    std::filesystem::create_directories(entry.folder ? target : target.parent_path(), error);
    if (error) return fail("cannot create the folder for \"" + entry.name + "\": " + error.message());
    if (entry.folder) continue;
    if (const auto problem = UnpackEntry(opened.archive.get(), i, entry, target)) {
      return fail("entry " + std::to_string(i) + " (\"" + entry.name + "\"): " + *problem);
    }
  }
  return check;
}

// Drops the folders and the last extension only: "scenes/lobby.v2.json" gives "lobby.v2".
std::string PackReader::SceneNameOf(const std::string& scenePath) {
  return std::filesystem::path(scenePath).stem().string();
}

}  // namespace reelhall::platform::packs
