#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace reelhall::platform::packs {

// A pack's version hash: SHA-256 of its bytes cut to the first 128 bits, written as 32
// lower-case hexadecimal digits. The hash names a pack's version on the server and in the cache,
// and a download must match it before it is used.
inline constexpr size_t kPackHashDigits = 32;

std::string PackHashOf(std::span<const uint8_t> bytes);
// None when the file cannot be read.
std::optional<std::string> PackHashOfFile(const std::filesystem::path& file);

// The hash a hash file holds: 32 hexadecimal digits, surrounding white space allowed, upper
// case accepted and given back lower case. None for anything else.
std::optional<std::string> ParsePackHash(std::string_view text);

}  // namespace reelhall::platform::packs
