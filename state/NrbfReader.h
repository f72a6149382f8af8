#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/NrbfDocument.h"

namespace reelhall::nrbf {

struct ReadResult {
  std::optional<Document> document;
  std::string error;  // why the bytes are not a message, when `document` is empty
};

// Reads one MS-NRBF message into an object graph. Hardened against hostile input: every length
// and count is checked against the bytes left and a value budget before anything is stored, ids
// must be unique and every reference must land on an object of a fitting kind, nesting is kept
// on an explicit stack (no recursion), and anything unexpected ends the read with an error.
// Bytes after the message end are ignored.
class NrbfReader {
 public:
  // At most this many member and array values in one message; a profile holds a few dozen.
  static constexpr size_t kMaxValues = 1'000'000;

  static ReadResult Read(std::span<const uint8_t> bytes);
};

}  // namespace reelhall::nrbf
