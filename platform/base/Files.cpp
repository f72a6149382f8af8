#include "platform/base/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace reelhall::platform {
namespace {

bool writeAll(int fd, const uint8_t* data, size_t size) {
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

// Makes the rename itself durable: the folder's entry must reach the disk too.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Reads one byte past the limit so a file that grows while it is read is caught as well.
std::optional<std::vector<uint8_t>> readRegularFile(int fd, size_t limit) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || size_t(info.st_size) > limit) return std::nullopt;
  std::vector<uint8_t> bytes(size_t(info.st_size) + 1);
  size_t size = 0;
  while (size < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    size += size_t(got);
    if (size > limit) return std::nullopt;
    if (size == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit + 1));
  }
  bytes.resize(size);
  return bytes;
}

// A symlink's target, however many links lead there; a dangling link gives the file it would create.
std::filesystem::path FollowLinks(std::filesystem::path file) {
  constexpr int kMaxHops = 40;  // as the kernel's own limit, so a loop ends
  for (int hop = 0; hop < kMaxHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) break;
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

struct Target {
  std::filesystem::path path;
  std::optional<mode_t> mode;  // none when nothing is there yet, or it cannot be told
  int error = 0;
};

// Where a write to `file` lands. The kernel follows the links of an existing file (the /proc
// links behind `>(command)` too); a dangling link is followed here to the file it would create.
Target Resolve(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return {errno == ENOENT ? FollowLinks(file) : file, std::nullopt, errno};
  if (!S_ISREG(status.st_mode)) return {file, status.st_mode};
  // The temporary file must sit beside the real file for the rename to replace it.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(file, error);
  return {error ? file : real, status.st_mode};
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// Devices and FIFOs are written in place: replacing them would swap the device for a plain file.
bool IsWrittenInPlace(mode_t mode) { return S_ISCHR(mode) || S_ISFIFO(mode); }

bool WriteInPlace(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = writeAll(fd, bytes.data(), bytes.size());
  return ::close(fd) == 0 && written;
}

// Created with 0666 so the umask decides, as for any other program's new file.
int CreateTemporary(const std::filesystem::path& file, std::string& temp) {
  static std::atomic<uint64_t> counter{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = (FolderOf(file) / ("." + file.filename().string() + ".tmp-" + std::to_string(counter++))).string();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool ReplaceWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                  std::optional<mode_t> keptMode) {
  std::string temp;
  const int fd = CreateTemporary(file, temp);
  if (fd < 0) return false;
  const bool moded = !keptMode || ::fchmod(fd, *keptMode & 07777) == 0;
  const bool written = moded && writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(FolderOf(file));
  return true;
}

}  // namespace

std::optional<std::string> Files::WriteProblem(const std::filesystem::path& file) {
  const Target target = Resolve(file);
  if (const auto mode = target.mode) {
    if (S_ISDIR(*mode)) return "it is a folder";
    if (!S_ISREG(*mode) && !IsWrittenInPlace(*mode)) return "it is neither a file, a character device nor a FIFO";
    // A regular file is replaced through its folder; a device or FIFO is opened itself.
    const bool writable = S_ISREG(*mode) ? ::access(FolderOf(target.path).c_str(), W_OK | X_OK) == 0
                                         : ::access(target.path.c_str(), W_OK) == 0;
    if (!writable) return std::strerror(errno);
    return std::nullopt;
  }
  if (target.error != ENOENT) return std::strerror(target.error);
  const std::filesystem::path folder = FolderOf(target.path);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return "the folder " + folder.string() + " does not exist";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + folder.string() + ": " + std::strerror(errno);
  return std::nullopt;
}

bool Files::Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

bool Files::Delete(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::remove(file, error);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::filesystem::path& file) {
  // Non-blocking, so opening a FIFO without a writer returns at once; the type check follows.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes = readRegularFile(fd, kLargestFile);
  ::close(fd);
  return bytes;
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& file) {
  const std::optional<std::vector<uint8_t>> bytes = ReadAllBytes(file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  const Target target = Resolve(file);
  if (!target.mode) return target.error == ENOENT && ReplaceWhole(target.path, bytes, std::nullopt);
  if (IsWrittenInPlace(*target.mode)) return WriteInPlace(target.path, bytes);
  return S_ISREG(*target.mode) && ReplaceWhole(target.path, bytes, target.mode);
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::string_view text) {
  return WriteAtomically(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace reelhall::platform
