/*
 * Parses a .NET binary-formatter message into a flat list of objects that refer to each other by
 * index. Read runs a one-shot Parser and turns its exceptions into an error text. Parser::Run
 * takes one record or value at a time: ReadObjectRecord creates an object and pushes a frame for
 * its values, and ReadNextValue fills the innermost open frame. References are collected on the
 * way and linked after the end record, when all ids are known. Counts are checked against the
 * remaining bytes or a total budget before storage is set aside for them.
 */
#include "state/NrbfReader.h"

#include <bit>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "state/DateTime.h"

namespace reelhall::nrbf {

const Value* Object::Member(std::string_view name) const {
  // Strings and arrays have no named members and give null, as does an unknown name.
  if (kind != Kind::Class || !layout) return nullptr;
  for (size_t i = 0; i < layout->memberNames.size() && i < values.size(); ++i) {
    if (layout->memberNames[i] == name) return &values[i];
  }
  return nullptr;
}

namespace {

// Thrown inside the parser only; Read turns it into an error result.
struct Malformed {
  std::string message;
};

[[noreturn]] void fail(std::string message) { throw Malformed{std::move(message)}; }

// Code 4 is unassigned in the format, and the codes above 16 stand for null and string, which have
// records of their own.
bool validPrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(const uint8_t* p, size_t size) {
  size_t i = 0;
  while (i < size) {
    const uint8_t c = p[i];
    // The number of continuation bytes; `code` starts with the payload bits of the lead byte.
    size_t extra = 0;
    uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, code = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra and must lie inside the text.
    if (i + extra >= size) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
      code = (code << 6) | (p[i + k] & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // The minimum catches overlong forms: C0 80 decodes to 0, which is below the 0x80 that two
    // bytes must reach.
    if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// One object whose members or elements are still being read.
struct Frame {
  // An index, since the object list moves its elements when it grows.
  size_t object;
  size_t count;  // values the object must end up with
};

// Holds the read position, the growing document and a stack of unfinished objects. The stack is a
// vector rather than recursion, so deeply nested input uses heap memory and not call stack. Run
// moves the document out, so a parser serves for one message.
class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : _bytes(bytes) {}

  Document Run() {
    if (ReadByte() != uint8_t(RecordType::SerializedStreamHeader)) fail("the message does not start with a header");
    const int32_t rootId = ReadInt32();
    ReadInt32();  // header id: no header objects in a serialized graph
    if (ReadInt32() != 1 || ReadInt32() != 0) fail("unsupported format version");
    if (rootId == 0) fail("the header names no root object");

    while (true) {
      // With no object open, the next byte starts a top-level record; otherwise it belongs to the
      // innermost open object. The end record is therefore accepted only when every object is
      // complete.
      if (_frames.empty()) {
        const uint8_t type = ReadByte();
        if (type == uint8_t(RecordType::MessageEnd)) break;
        if (type == uint8_t(RecordType::BinaryLibrary)) {
          ReadLibrary();
          continue;
        }
        if (!IsObjectRecord(type) && type != uint8_t(RecordType::BinaryObjectString)) {
          fail("record type " + std::to_string(type) + " cannot stand at the top level");
        }
        ReadObjectRecord(type);
        continue;
      }
      ReadNextValue();
    }

    // Has to wait for the end record, because a reference may name an object that comes later in
    // the message.
    ResolveReferences();
    const auto root = _indexOfId.find(rootId);
    if (root == _indexOfId.end()) fail("the root object is missing");
    _document.root = root->second;
    return std::move(_document);
  }

 private:
  struct PendingReference {
    // Both are indices, so they stay good while the lists grow; the slot type is kept to check the
    // target's kind later.
    size_t object;
    size_t value;
    int32_t id;
    BinaryType slot;
  };

  // Strings are left out on purpose: callers admit them by a separate test, as they fit other
  // slots than classes and arrays do.
  static bool IsObjectRecord(uint8_t type) {
    switch (RecordType(type)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // --- raw reads ---
  size_t Left() const { return _bytes.size() - _pos; }
  void Need(size_t n) const {
    // Comparing with what is left avoids the overflow that adding `n` to the position could cause.
    if (Left() < n) fail("the message ends early");
  }
  uint8_t ReadByte() {
    Need(1);
    return _bytes[_pos++];
  }
  template <class T>
  T ReadRaw() {
    Need(sizeof(T));
    // Little-endian on every host.
    std::make_unsigned_t<T> bits = 0;
    // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x100 = 300. Working in the unsigned
    // type keeps sign bits out of the shifts.
    for (size_t i = 0; i < sizeof(T); ++i) bits |= std::make_unsigned_t<T>(_bytes[_pos + i]) << (8 * i);
    _pos += sizeof(T);
    return T(bits);
  }
  int32_t ReadInt32() { return ReadRaw<int32_t>(); }
  int32_t ReadCount(const char* what) {
    const int32_t count = ReadInt32();
    // Callers convert the count to size_t, where a negative number would become a huge one.
    if (count < 0) fail(std::string("negative ") + what);
    return count;
  }

  // The length comes in groups of seven bits, lowest first, with the high bit meaning that another
  // byte follows. AC 02 gives 44 + 2 x 128 = 300.
  std::string ReadString() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t byte = ReadByte();
      // Four bytes have supplied 28 bits, so the fifth may add three. The test also rejects its
      // continuation bit, which ends the loop here at the latest.
      if (shift == 28 && byte > 0x07) fail("a string length does not fit 31 bits");
      length |= uint32_t(byte & 0x7F) << shift;
      if (!(byte & 0x80)) break;
    }
    // Checked before the text is validated or copied, so a false length allocates nothing.
    Need(length);
    const uint8_t* start = _bytes.data() + _pos;
    if (!validUtf8(start, length)) fail("a string is not valid UTF-8");
    _pos += length;
    return std::string(reinterpret_cast<const char*>(start), length);
  }

  Primitive ReadPrimitive(PrimitiveType type) {
    Primitive value;
    value.type = type;
    switch (type) {
      case PrimitiveType::Boolean: value.bits = ReadByte() != 0; break;
      case PrimitiveType::Byte: value.bits = ReadByte(); break;
      // Widened through int64_t to carry the sign: the byte FF is stored as 64 one bits and reads
      // back as -1.
      case PrimitiveType::SByte: value.bits = uint64_t(int64_t(int8_t(ReadByte()))); break;
      case PrimitiveType::Int16: value.bits = uint64_t(int64_t(ReadRaw<int16_t>())); break;
      case PrimitiveType::UInt16: value.bits = ReadRaw<uint16_t>(); break;
      case PrimitiveType::Int32: value.bits = uint64_t(int64_t(ReadRaw<int32_t>())); break;
      case PrimitiveType::UInt32: value.bits = ReadRaw<uint32_t>(); break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan: value.bits = ReadRaw<uint64_t>(); break;
      case PrimitiveType::DateTime:
        value.bits = ReadRaw<uint64_t>();
        // The top two bits hold the kind, so they are masked off before the ticks are compared;
        // `bits` keeps all 64.
        if (int64_t(value.bits & 0x3FFF'FFFF'FFFF'FFFFULL) > DateTime::kMaxTicks) fail("a DateTime is out of range");
        break;
      case PrimitiveType::Single: value.real = std::bit_cast<float>(ReadRaw<uint32_t>()); break;
      case PrimitiveType::Double: value.real = std::bit_cast<double>(ReadRaw<uint64_t>()); break;
      case PrimitiveType::Decimal: value.text = ReadString(); break;
      case PrimitiveType::Char: value.text = ReadChar(); break;
      case PrimitiveType::None: fail("a value has no primitive type");
    }
    return value;
  }

  // A Char has no length prefix, so its size of one to four bytes follows from the lead byte.
  std::string ReadChar() {
    const uint8_t lead = ReadByte();
    const size_t size = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (size == 0) fail("a Char is not valid UTF-8");
    Need(size - 1);
    // Steps back to the lead byte, which has already been consumed.
    const uint8_t* start = _bytes.data() + _pos - 1;
    if (!validUtf8(start, size)) fail("a Char is not valid UTF-8");
    _pos += size - 1;
    return std::string(reinterpret_cast<const char*>(start), size);
  }

  PrimitiveType ReadPrimitiveType() {
    const uint8_t code = ReadByte();
    if (!validPrimitive(code)) fail("primitive type " + std::to_string(code) + " is not allowed here");
    return PrimitiveType(code);
  }

  // --- ids and objects ---
  void ClaimId(int32_t id) {
    if (id == 0) fail("an object has id 0");
    // Objects and libraries share one set of ids, so a library cannot reuse the id of an object.
    if (!_ids.insert(id).second) fail("id " + std::to_string(id) + " is used twice");
  }

  // Registers the object before its values are read, so its id and layout are available to records
  // nested inside it. The push may move all stored objects: references to them taken before this
  // call must not be used after it.
  size_t NewObject(Object::Kind kind, int32_t id) {
    ClaimId(id);
    if (_document.objects.size() >= NrbfReader::kMaxValues) fail("too many objects");
    Object object;
    object.kind = kind;
    object.id = id;
    _document.objects.push_back(std::move(object));
    const size_t index = _document.objects.size() - 1;
    _indexOfId.emplace(id, index);
    return index;
  }

  void Spend(size_t values) {
    // Written as a subtraction because the sum could overflow; the amount spent stays within the
    // limit, so the difference cannot go below zero. The budget covers the whole message, since a
    // run of nulls can claim many slots with a few bytes.
    if (values > NrbfReader::kMaxValues - _valuesSpent) fail("the message holds too many values");
    _valuesSpent += values;
  }

  void ReadLibrary() {
    const int32_t id = ReadInt32();
    ClaimId(id);
    _libraries.emplace(id, ReadString());
  }

  std::shared_ptr<ClassLayout> ReadClassInfo(int32_t& id) {
    id = ReadInt32();
    auto layout = std::make_shared<ClassLayout>();
    layout->name = ReadString();
    const int32_t count = ReadCount("member count");
    // Each name takes at least its length byte, so a larger count cannot be met; this bounds the
    // lists below.
    if (size_t(count) > Left()) fail("a member count exceeds the message");
    std::unordered_set<std::string> seen;
    for (int32_t i = 0; i < count; ++i) {
      std::string name = ReadString();
      // Unique names make the lookup in Object::Member unambiguous.
      if (!seen.insert(name).second) fail("member " + name + " appears twice");
      layout->memberNames.push_back(std::move(name));
    }
    // The untyped record forms keep these defaults, which make each member start with a record
    // byte; ReadMemberTypes overwrites them for the typed forms.
    layout->memberTypes.assign(size_t(count), BinaryType::Object);
    layout->memberPrimitives.assign(size_t(count), PrimitiveType::None);
    return layout;
  }

  BinaryType ReadBinaryType() {
    const uint8_t code = ReadByte();
    if (code > 7) fail("member type " + std::to_string(code) + " is unknown");
    return BinaryType(code);
  }

  // The additional information after a BinaryTypeEnum; returns the class name it names.
  std::string ReadAdditionalInfo(BinaryType type, PrimitiveType& primitive) {
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: primitive = ReadPrimitiveType(); return {};
      case BinaryType::SystemClass: return ReadString();
      case BinaryType::Class: {
        std::string name = ReadString();
        // Called for its check alone: the library must have been declared earlier. The name is not
        // kept for members or elements.
        LibraryName(ReadInt32());
        return name;
      }
      default: return {};
    }
  }

  void ReadMemberTypes(ClassLayout& layout) {
    // Two passes, because the message stores the type codes of all members first and their extra
    // information afterwards.
    for (auto& type : layout.memberTypes) type = ReadBinaryType();
    for (size_t i = 0; i < layout.memberTypes.size(); ++i) ReadAdditionalInfo(layout.memberTypes[i], layout.memberPrimitives[i]);
  }

  const std::string& LibraryName(int32_t id) {
    const auto library = _libraries.find(id);
    if (library == _libraries.end()) fail("library " + std::to_string(id) + " is not declared");
    return library->second;
  }

  // Reads an object record whose type byte has been read; returns the new object's index.
  size_t ReadObjectRecord(uint8_t type) {
    switch (RecordType(type)) {
      case RecordType::ClassWithId: {
        const int32_t id = ReadInt32();
        const int32_t metadataId = ReadInt32();
        const auto source = _indexOfId.find(metadataId);
        if (source == _indexOfId.end() || _document.objects[source->second].kind != Object::Kind::Class) {
          fail("a ClassWithId names no earlier class");
        }
        // Copies the shared pointer first, since storing the new object may move the one it is
        // taken from.
        auto layout = _document.objects[source->second].layout;
        return StartClass(id, std::move(layout));
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        int32_t id = 0;
        auto layout = ReadClassInfo(id);
        const bool typed = type == uint8_t(RecordType::SystemClassWithMembersAndTypes) ||
                           type == uint8_t(RecordType::ClassWithMembersAndTypes);
        if (typed) ReadMemberTypes(*layout);
        if (type == uint8_t(RecordType::ClassWithMembers) || type == uint8_t(RecordType::ClassWithMembersAndTypes)) {
          // The library id stands after the member types, so it can be read only once those have
          // been consumed.
          layout->library = LibraryName(ReadInt32());
        }
        return StartClass(id, std::move(layout));
      }
      case RecordType::BinaryObjectString: {
        const int32_t id = ReadInt32();
        const size_t index = NewObject(Object::Kind::String, id);
        _document.objects[index].text = ReadString();
        return index;
      }
      case RecordType::BinaryArray: return ReadBinaryArray();
      case RecordType::ArraySinglePrimitive: {
        const int32_t id = ReadInt32();
        const int32_t length = ReadCount("array length");
        const PrimitiveType element = ReadPrimitiveType();
        // Every primitive takes at least one byte, so a longer array cannot fit in the message.
        if (size_t(length) > Left()) fail("an array length exceeds the message");
        const size_t index = NewObject(Object::Kind::Array, id);
        Object& array = _document.objects[index];
        array.lengths = {length};
        array.elementType = BinaryType::Primitive;
        array.elementPrimitive = element;
        return StartValues(index, size_t(length));
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const int32_t id = ReadInt32();
        const int32_t length = ReadCount("array length");
        const size_t index = NewObject(Object::Kind::Array, id);
        Object& array = _document.objects[index];
        array.lengths = {length};
        array.elementType = type == uint8_t(RecordType::ArraySingleString) ? BinaryType::String : BinaryType::Object;
        // There is no check against the bytes left here, as one short record can fill many slots
        // with null; the value budget sets the limit instead.
        return StartValues(index, size_t(length));
      }
      default: fail("record type " + std::to_string(type) + " is not an object");
    }
  }

  size_t StartClass(int32_t id, std::shared_ptr<const ClassLayout> layout) {
    // Taken before the layout is moved away below.
    const size_t count = layout->memberNames.size();
    const size_t index = NewObject(Object::Kind::Class, id);
    _document.objects[index].layout = std::move(layout);
    return StartValues(index, count);
  }

  size_t StartValues(size_t index, size_t count) {
    Spend(count);
    // An object without values is complete at once and needs no frame. The values of others are
    // read later by ReadNextValue, so the returned index may name an object that is still empty.
    if (count > 0) _frames.push_back({index, count});
    return index;
  }

  size_t ReadBinaryArray() {
    const int32_t id = ReadInt32();
    const uint8_t shape = ReadByte();
    if (shape > 5) fail("array shape " + std::to_string(shape) + " is unknown");
    const int32_t rank = ReadCount("array rank");
    if (rank < 1 || rank > 32) fail("an array rank is out of range");
    const bool single = shape == uint8_t(BinaryArrayType::Single) || shape == uint8_t(BinaryArrayType::Jagged) ||
                        shape == uint8_t(BinaryArrayType::SingleOffset) || shape == uint8_t(BinaryArrayType::JaggedOffset);
    if (single && rank != 1) fail("a single-dimension array has rank " + std::to_string(rank));
    std::vector<int32_t> lengths;
    size_t total = 1;
    for (int32_t i = 0; i < rank; ++i) {
      const int32_t length = ReadCount("array length");
      lengths.push_back(length);
      // Dividing the limit tests the product before it is formed, so the multiplication cannot
      // overflow. A length of zero is exempt from the division and makes the total zero.
      if (length != 0 && total > NrbfReader::kMaxValues / size_t(length)) fail("an array is too large");
      total *= size_t(length);
    }
    if (shape >= uint8_t(BinaryArrayType::SingleOffset)) {
      // Read only to move past them; elements are stored by position, whatever the lower bound.
      for (int32_t i = 0; i < rank; ++i) ReadInt32();  // lower bounds
    }
    const BinaryType element = ReadBinaryType();
    PrimitiveType primitive = PrimitiveType::None;
    std::string elementName = ReadAdditionalInfo(element, primitive);
    // Limited to primitives, because elements of other types can come as runs of nulls that take
    // less than one byte each.
    if (element == BinaryType::Primitive && total > Left()) fail("an array length exceeds the message");
    const size_t index = NewObject(Object::Kind::Array, id);
    Object& array = _document.objects[index];
    array.lengths = std::move(lengths);
    array.elementType = element;
    array.elementPrimitive = primitive;
    array.elementTypeName = std::move(elementName);
    return StartValues(index, total);
  }

  // --- values ---
  void ReadNextValue() {
    // A copy, because reading a nested object can push a frame and move the stack.
    const Frame frame = _frames.back();
    Object& owner = _document.objects[frame.object];
    // The number of values stored so far is also the index of the slot to fill next.
    const size_t slot = owner.values.size();
    // A full object is closed on the visit after its last value. If that value was an object with
    // values of its own, its frame lies on top and is finished first.
    if (slot == frame.count) {
      _frames.pop_back();
      return;
    }
    const bool isArray = owner.kind == Object::Kind::Array;
    const BinaryType slotType = isArray ? owner.elementType : owner.layout->memberTypes[slot];
    // Slots of a primitive type hold the bare value; all others begin with a record byte.
    if (slotType == BinaryType::Primitive) {
      const PrimitiveType primitive = isArray ? owner.elementPrimitive : owner.layout->memberPrimitives[slot];
      Value value;
      value.kind = Value::Kind::Primitive;
      value.primitive = ReadPrimitive(primitive);
      owner.values.push_back(std::move(value));
      return;
    }

    const uint8_t type = ReadByte();
    switch (RecordType(type)) {
      // Fills no slot, so the next call comes back to this one.
      case RecordType::BinaryLibrary: ReadLibrary(); return;
      case RecordType::ObjectNull: owner.values.emplace_back(); return;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        if (!isArray) fail("a run of nulls outside an array");
        const size_t run = type == uint8_t(RecordType::ObjectNullMultiple256) ? ReadByte() : size_t(ReadCount("null run"));
        // With five slots and two filled, a run may cover one to three. An empty run is refused
        // because it would fill nothing.
        if (run == 0 || run > frame.count - slot) fail("a run of nulls does not fit its array");
        _document.objects[frame.object].values.resize(slot + run);
        return;
      }
      case RecordType::MemberReference: {
        const int32_t id = ReadInt32();
        // The slot is stored as null for now, which keeps later values in their places until
        // ResolveReferences fills it in.
        _pending.push_back({frame.object, slot, id, slotType});
        owner.values.emplace_back();
        return;
      }
      case RecordType::MemberPrimitiveTyped: {
        // An Object slot does not say what it holds, so the value brings its own type code.
        if (slotType != BinaryType::Object) fail("a typed primitive in a slot that is not of type Object");
        Value value;
        value.kind = Value::Kind::Primitive;
        value.primitive = ReadPrimitive(ReadPrimitiveType());
        owner.values.push_back(std::move(value));
        return;
      }
      case RecordType::BinaryObjectString:
        if (slotType != BinaryType::String && slotType != BinaryType::Object) fail("a string in a slot of another type");
        break;
      default:
        if (!IsObjectRecord(type)) fail("record type " + std::to_string(type) + " is not allowed here");
        if (slotType == BinaryType::String) fail("an object in a string slot");
        break;
    }
    // The owner may move when the new object is stored: keep only indices across the call.
    const size_t child = ReadObjectRecord(type);
    Value value;
    value.kind = Value::Kind::Object;
    value.object = child;
    std::vector<Value>& values = _document.objects[frame.object].values;
    // The child's frame (if any) was pushed above the owner's; the owner's slot is filled now.
    values.push_back(std::move(value));
  }

  // Turns the collected ids into object indices. As the links are plain indices, objects may refer
  // to themselves or to each other in a circle, and code that walks the document has to allow for
  // that.
  void ResolveReferences() {
    for (const PendingReference& reference : _pending) {
      const auto target = _indexOfId.find(reference.id);
      if (target == _indexOfId.end()) fail("reference to missing object " + std::to_string(reference.id));
      const Object::Kind kind = _document.objects[target->second].kind;
      bool fits = true;
      switch (reference.slot) {
        case BinaryType::String: fits = kind == Object::Kind::String; break;
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray: fits = kind == Object::Kind::Array; break;
        case BinaryType::Class:
        // A class slot takes arrays as well as class objects; only strings are turned away.
        case BinaryType::SystemClass: fits = kind != Object::Kind::String; break;
        // Slots of type Object accept any kind.
        default: break;
      }
      if (!fits) fail("reference to object " + std::to_string(reference.id) + " of the wrong kind");
      Value& value = _document.objects[reference.object].values[reference.value];
      value.kind = Value::Kind::Object;
      value.object = target->second;
    }
  }

  // Borrowed: the caller's bytes must stay alive while Run works; names and texts are copied out.
  std::span<const uint8_t> _bytes;
  size_t _pos = 0;
  Document _document;
  // The innermost open object is last.
  std::vector<Frame> _frames;
  std::vector<PendingReference> _pending;
  // Objects only, so a reference or a root id that names a library is reported as missing.
  std::unordered_map<int32_t, size_t> _indexOfId;
  std::unordered_map<int32_t, std::string> _libraries;
  std::unordered_set<int32_t> _ids;
  size_t _valuesSpent = 0;
};

}  // namespace

ReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
  ReadResult result;
  try {
    // The document is set only after Run has returned, so a failed read leaves no half-built one
    // in the result.
    result.document = Parser(bytes).Run();
  } catch (const Malformed& error) {
    result.error = error.message;
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

}  // namespace reelhall::nrbf
