#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/NrbfFormat.h"

namespace reelhall::nrbf {

// A primitive value as stored: integers and the raw 64 bits of DateTime/TimeSpan in `bits`
// (sign-extended for signed types), floating point in `real`, Char and Decimal as text.
struct Primitive {
  PrimitiveType type = PrimitiveType::None;
  uint64_t bits = 0;
  double real = 0;
  std::string text;
};

// One member or array slot. `object` indexes NrbfDocument::objects once references are resolved.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Object };
  Kind kind = Kind::Null;
  Primitive primitive;
  size_t object = 0;
};

// The layout shared by every object of one class record (ClassWithId reuses it).
struct ClassLayout {
  std::string name;
  std::string library;  // the library's name; empty for system classes
  std::vector<std::string> memberNames;
  std::vector<BinaryType> memberTypes;  // Object for the untyped record forms
  std::vector<PrimitiveType> memberPrimitives;
};

struct Object {
  enum class Kind : uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  int32_t id = 0;
  std::shared_ptr<const ClassLayout> layout;  // classes
  std::string text;                           // strings
  std::vector<Value> values;                  // members in record order, or array elements in row-major order
  std::vector<int32_t> lengths;               // arrays: the length of each dimension
  BinaryType elementType = BinaryType::Object;  // arrays
  PrimitiveType elementPrimitive = PrimitiveType::None;
  std::string elementTypeName;                // arrays of (system) classes

  // The member named `name`, or none.
  const Value* Member(std::string_view name) const;
};

// A whole message: every object by index, the root among them.
struct Document {
  std::vector<Object> objects;
  size_t root = 0;

  const Object& At(const Value& value) const { return objects[value.object]; }
};

}  // namespace reelhall::nrbf
