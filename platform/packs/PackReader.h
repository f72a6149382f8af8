#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reelhall::platform::packs {

// What a pack may hold. A pack is data: plain files and folders under relative names, of
// sizes a machine's scene data and art can reach.
struct PackLimits {
  size_t maxEntries = 4096;
  uint64_t maxEntryBytes = uint64_t{64} << 20;
  uint64_t maxTotalBytes = uint64_t{256} << 20;
  // Unpacked size over packed size, for entries past `ratioFreeBytes` (small text files
  // legitimately compress far better than this).
  uint64_t maxRatio = 200;
  uint64_t ratioFreeBytes = uint64_t{1} << 20;
};

struct PackEntry {
  std::string name;  // relative, '/'-separated; a folder's ends with '/'
  uint64_t size = 0;
  bool folder = false;
};

// A pack that passed every check: its scene path (the first entry) and its entries in order.
struct PackListing {
  std::string scenePath;
  std::vector<PackEntry> entries;
};

// Either a listing or why the pack is refused.
struct PackCheck {
  std::optional<PackListing> listing;
  std::string error;
  explicit operator bool() const { return listing.has_value(); }
};

// Reads content packs (zip files). Every entry is checked before anything is written: a name
// that is absolute, climbs out with "..", holds a backslash, a drive colon or a character
// outside the plain set, a link or other special file, an encrypted entry, an unknown
// compression, a duplicate, too many entries, an oversized entry or total, and a compression
// ratio only a bomb reaches are all refused. Unpacking counts the bytes it inflates as well, so
// an entry that lies about its size is caught while it is read.
class PackReader {
 public:
  static PackCheck Inspect(std::span<const uint8_t> bytes, const PackLimits& limits = {});
  static PackCheck InspectFile(const std::filesystem::path& pack, const PackLimits& limits = {});

  // Checks the pack, then unpacks it into `folder`, which must not exist yet and is removed
  // again when any step fails.
  static PackCheck Unpack(const std::filesystem::path& pack, const std::filesystem::path& folder,
                          const PackLimits& limits = {});

  // The scene name a scene path gives: its file name without extension.
  static std::string SceneNameOf(const std::string& scenePath);
};

}  // namespace reelhall::platform::packs
