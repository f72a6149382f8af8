/*
 * Computes and parses the hash that identifies a pack. Bytes in memory and files on disk go
 * through the same two helpers, NewSha256 and Finish, so both routes give the same text for the
 * same content. The digits come out in lower case, as they do from ParsePackHash, so hashes can be
 * compared as plain strings.
 */
#include "platform/packs/PackHash.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace reelhall::platform::packs {
namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string HexOfFirst128Bits(const unsigned char* digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(kPackHashDigits);
  for (size_t i = 0; i < kPackHashDigits / 2; ++i) {
    hex.push_back(kDigits[digest[i] >> 4]);
    hex.push_back(kDigits[digest[i] & 0xF]);
  }
  return hex;
}

DigestContext NewSha256() {
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // A context that fails to initialise is dropped here, so callers need only test for null.
  if (context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) context.reset();
  return context;
}

std::optional<std::string> Finish(EVP_MD_CTX* context) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context, digest.data(), &length) != 1 || length < kPackHashDigits / 2) return std::nullopt;
  return HexOfFirst128Bits(digest.data());
}

}  // namespace

// Failure gives an empty string, which ParsePackHash never returns, so it cannot equal a parsed
// hash.
std::string PackHashOf(std::span<const uint8_t> bytes) {
  DigestContext context = NewSha256();
  if (!context || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) return {};
  return Finish(context.get()).value_or(std::string());
}

std::optional<std::string> PackHashOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  DigestContext context = NewSha256();
  if (!in || !context) return std::nullopt;
  std::array<char, 1 << 16> buffer{};
  while (in) {
    in.read(buffer.data(), buffer.size());
    // The last read usually comes up short and sets the fail state, yet its bytes still count:
    // 100000 bytes arrive as 65536 and then 34464. So gcount decides what is hashed, not the
    // stream state.
    if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(in.gcount())) != 1) {
      return std::nullopt;
    }
  }
  if (in.bad()) return std::nullopt;
  return Finish(context.get());
}

std::optional<std::string> ParsePackHash(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  // Blank text stops here, so the search for the last character below always finds one.
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (text.size() != kPackHashDigits) return std::nullopt;
  std::string hash;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      hash.push_back(c);
    } else if (c >= 'a' && c <= 'f') {
      hash.push_back(c);
    } else if (c >= 'A' && c <= 'F') {
      hash.push_back(static_cast<char>(c - 'A' + 'a'));
    } else {
      return std::nullopt;
    }
  }
  return hash;
}

}  // namespace reelhall::platform::packs
