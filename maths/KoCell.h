#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/base/Geometry.h"

namespace reelhall {

// A grid coordinate: column from 0 at the left (the reel index), row from 0 at the bottom.
// A plain value: two cells with the same column and row are equal.
struct KoCell {
  int column = 0;
  int row = 0;

  constexpr KoCell() = default;
  constexpr KoCell(int column, int row) : column(column), row(row) {}

  static constexpr KoCell Zero() { return {0, 0}; }
  static constexpr KoCell One() { return {1, 1}; }
  static constexpr KoCell Up() { return {0, 1}; }
  static constexpr KoCell Down() { return {0, -1}; }
  static constexpr KoCell Right() { return {1, 0}; }
  static constexpr KoCell Left() { return {-1, 0}; }

  constexpr KoCell NextColumn() const { return {column + 1, row}; }
  constexpr KoCell NextRow() const { return {column, row + 1}; }
  constexpr KoCell PreviousColumn() const { return {column - 1, row}; }
  constexpr KoCell PreviousRow() const { return {column, row - 1}; }

  friend constexpr KoCell operator+(KoCell a, KoCell b) { return {a.column + b.column, a.row + b.row}; }
  friend constexpr KoCell operator-(KoCell a, KoCell b) { return {a.column - b.column, a.row - b.row}; }
  friend constexpr bool operator==(KoCell a, KoCell b) = default;
  constexpr bool Equals(KoCell other) const { return *this == other; }

  // Every cell hashes alike: equal cells must hash alike and nothing more was ever promised.
  // Our own containers use KoCellHash instead.
  static constexpr int GetHashCode() { return 0; }

  // "2, 1"
  std::string ToString() const { return std::to_string(column) + ", " + std::to_string(row); }
};

// Scales a position by a cell, component by component; the depth of the result is always 0,
// so a 2D vector carries it whole.
constexpr platform::Vec2 operator*(platform::Vec2 v, KoCell c) { return {v.x * c.column, v.y * c.row}; }

struct KoCellHash {
  size_t operator()(KoCell cell) const noexcept {
    return std::hash<long long>{}((static_cast<long long>(cell.column) << 32) ^ static_cast<unsigned>(cell.row));
  }
};

}  // namespace reelhall

template <>
struct std::hash<reelhall::KoCell> : reelhall::KoCellHash {};
