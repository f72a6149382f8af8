#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reelhall::platform {

// File helpers for the data folder. Failures are reported by return value; callers log them.
class Files {
 public:
  static bool Exists(const std::filesystem::path& file);
  static bool Delete(const std::filesystem::path& file);
  // The data folder's files are a few KB; anything larger is not one of ours.
  static constexpr size_t kLargestFile = 1 << 20;

  // A whole regular file of at most `kLargestFile` bytes. None for anything else (missing, a
  // folder, a FIFO, a device, too large), so a planted file can neither hang a read nor fill
  // memory.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& file);
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& file);

  // Replaces `file` whole: writes a temporary file in the same folder, flushes it to disk, then
  // renames it over the target, so a crash or a full disk leaves either the old or the new file,
  // never a torn one. Returns false (and leaves the old file) when any step fails.
  // A symlink is followed and its target written; the link stays. A new file gets 0666 less the
  // umask, an old one keeps its mode. A character device or a FIFO (/dev/null, a pipe) is written
  // in place, not replaced; anything else that is not a regular file (a folder, a socket, a block
  // device) is refused.
  static bool WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);
  static bool WriteAtomically(const std::filesystem::path& file, std::string_view text);

  // Why WriteAtomically would refuse or fail on `file` now, or nothing when it can write it:
  // lets a long job check its outputs before it starts rather than after.
  static std::optional<std::string> WriteProblem(const std::filesystem::path& file);
};

}  // namespace reelhall::platform
