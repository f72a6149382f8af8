/*
 * Builds an MS-NRBF byte stream by appending to one growing buffer, from single fields up to small
 * whole records. Nothing is checked or patched afterwards, so the caller must emit everything in
 * stream order, choose the ids itself and collect the result with Take().
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/NrbfFormat.h"

namespace reelhall::nrbf {

// Appends MS-NRBF building blocks (little-endian fields, length-prefixed strings) to a buffer.
class NrbfWriter {
 public:
  void Byte(uint8_t value) { _bytes.push_back(value); }
  void Record(RecordType type) { Byte(uint8_t(type)); }
  void Type(BinaryType type) { Byte(uint8_t(type)); }
  void Type(PrimitiveType type) { Byte(uint8_t(type)); }
  void Boolean(bool value) { Byte(value ? 1 : 0); }
  void Int32(int32_t value) { Little(uint32_t(value)); }
  void UInt32(uint32_t value) { Little(value); }
  void Int64(int64_t value) { Little(uint64_t(value)); }
  void Single(float value) { Little(std::bit_cast<uint32_t>(value)); }
  // A string prefixed by its UTF-8 length in 7-bit groups.
  void String(std::string_view text);

  // Root id, header id -1, then format version 1.0 as major and minor.
  void Header(int32_t rootId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
  }
  void Library(int32_t id, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
  }
  void InlineString(int32_t id, std::string_view text) {
    Record(RecordType::BinaryObjectString);
    Int32(id);
    String(text);
  }
  void Reference(int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
  }

  const std::vector<uint8_t>& bytes() const { return _bytes; }
  // Moves the buffer out, so this ends the writer's use for a message.
  std::vector<uint8_t> Take() { return std::move(_bytes); }
  void Reserve(size_t size) { _bytes.reserve(size); }

 private:
  template <class T>
  void Little(T value) {
    // Lowest byte first whatever the host's byte order: 300 as an Int32 gives 2C 01 00 00.
    for (size_t i = 0; i < sizeof(T); ++i) _bytes.push_back(uint8_t(value >> (8 * i)));
  }

  std::vector<uint8_t> _bytes;
};

inline void NrbfWriter::String(std::string_view text) {
  uint32_t length = uint32_t(text.size());
  // Low groups go first, with the high bit set while more follow: length 300 gives AC 02, and an
  // empty text a single 00.
  while (length >= 0x80) {
    Byte(uint8_t(length | 0x80));
    length >>= 7;
  }
  Byte(uint8_t(length));
  _bytes.insert(_bytes.end(), text.begin(), text.end());
}

}  // namespace reelhall::nrbf
