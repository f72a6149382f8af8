/*
 * Serializes a KoGameData as one MS-NRBF message. GraphWriter emits the header, the library, the
 * root object with its member values, the timer table, its comparer and pairs, and last the timer
 * records. Objects held by reference are announced by id first and written later, so ids are
 * handed out in the order of the walk, not the order of the records. WritePairs queues the timers
 * that WriteTimerRecords then writes, and all steps share one output buffer and one id counter.
 */
#include "state/SaveFileWriter.h"

#include <array>

#include "state/NrbfWriter.h"
#include "state/SaveFileTypes.h"

namespace reelhall {
namespace {

using nrbf::BinaryType;
using nrbf::NrbfWriter;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// The formatter's id counter: one sequence for objects, strings and libraries, bumped on every
// look-up (a repeated string costs an id it does not use); nested structs take the negated value.
class IdCounter {
 public:
  int32_t Next() { return _next++; }
  // Negates the value before the bump: with the counter at 7 this returns -7 and leaves 8 for the
  // next look-up.
  int32_t NextStruct() { return -_next++; }
  void Skip() { ++_next; }

 private:
  int32_t _next = 1;
};

// Packs the kind into the top two bits above the ticks, the layout that ProfileMapper::Date takes
// apart. Ticks must be non-negative and below 2^62, or they would run into the kind.
uint64_t dateTimeBits(DateTime value) {
  return uint64_t(value.ticks()) | (uint64_t(value.kind()) << 62);
}

// One column of a class description; primitive matters only when type is Primitive and is None
// otherwise.
struct Member {
  const char* name;
  BinaryType type;
  PrimitiveType primitive;
};

// The order here is the order of the values in WriteGameData. Values carry no names or tags in the
// stream, so adding, removing or moving a row needs the same change there.
constexpr std::array<Member, 18> kGameDataMembers = {{
    {"sound", BinaryType::Primitive, PrimitiveType::Boolean},
    {"music", BinaryType::Primitive, PrimitiveType::Boolean},
    {"highscore", BinaryType::Primitive, PrimitiveType::Single},
    {"playcount", BinaryType::Primitive, PrimitiveType::UInt32},
    {"ads", BinaryType::Primitive, PrimitiveType::Boolean},
    {"coins", BinaryType::Primitive, PrimitiveType::Int64},
    {"installDate", BinaryType::Primitive, PrimitiveType::DateTime},
    {"timers", BinaryType::SystemClass, PrimitiveType::None},
    {"xp", BinaryType::Primitive, PrimitiveType::Single},
    {"level", BinaryType::Primitive, PrimitiveType::Int32},
    {"installDays", BinaryType::Primitive, PrimitiveType::Int32},
    {"selectedTheme", BinaryType::String, PrimitiveType::None},
    {"maxStep", BinaryType::Primitive, PrimitiveType::Int32},
    {"dirediruvoBetStep", BinaryType::Primitive, PrimitiveType::Int32},
    {"viredOradBetStep", BinaryType::Primitive, PrimitiveType::Int32},
    {"classicSevenBetStep", BinaryType::Primitive, PrimitiveType::Int32},
    {"volume", BinaryType::Primitive, PrimitiveType::Single},
    {"boostedSpins", BinaryType::Primitive, PrimitiveType::Int32},
}};

class GraphWriter {
 public:
  // The reserved size is only a starting capacity; larger profiles grow the buffer.
  explicit GraphWriter(const KoGameData& data) : _data(data) { _out.Reserve(1024); }

  // Good for one call per object, as it moves the buffer out and leaves the counter advanced. With
  // two timers the ids run: root 1, library 2, table 3, theme 4, comparer 5, pair array 6, then
  // pair -7, key 8, timer 9 and pair -10, key 11, timer 12.
  std::vector<uint8_t> Write() {
    const int32_t rootId = _ids.Next();
    _out.Header(rootId);
    const int32_t libraryId = _ids.Next();
    _out.Library(libraryId, savefile::kLibrary);
    WriteGameData(rootId, libraryId);
    WriteDictionary(libraryId);
    _out.Record(RecordType::MessageEnd);
    return _out.Take();
  }

 private:
  // The pointers refer into the profile being written, which must stay unchanged until the timer
  // records are out.
  struct PendingTimer {
    int32_t id;
    int32_t keyId;
    const std::string* dictionaryKey;
    const KoTimerData* data;
  };

  void WriteGameData(int32_t rootId, int32_t libraryId) {
    _out.Record(RecordType::ClassWithMembersAndTypes);
    _out.Int32(rootId);
    _out.String(savefile::kGameData);
    _out.Int32(int32_t(kGameDataMembers.size()));
    for (const Member& member : kGameDataMembers) _out.String(member.name);
    for (const Member& member : kGameDataMembers) _out.Type(member.type);
    // Type details follow in a third pass, and only for members that need them: a primitive its
    // type code, a system class its name, a string nothing.
    for (const Member& member : kGameDataMembers) {
      if (member.type == BinaryType::Primitive) _out.Type(member.primitive);
      if (member.type == BinaryType::SystemClass) _out.String(savefile::kDictionary);
    }
    _out.Int32(libraryId);

    _out.Boolean(_data.sound);
    _out.Boolean(_data.music);
    _out.Single(_data.highscore);
    _out.UInt32(_data.playcount);
    _out.Boolean(_data.ads);
    _out.Int64(_data.coins);
    _out.Int64(int64_t(dateTimeBits(_data.installDate)));
    // The id is taken at the table's place among the members, before the theme string takes its
    // own; WriteDictionary uses it later for the record itself.
    _dictionaryId = _ids.Next();
    _out.Reference(_dictionaryId);
    _out.Single(_data.xp);
    _out.Int32(_data.level);
    _out.Int32(_data.installDays);
    _out.InlineString(_ids.Next(), _data.selectedTheme);
    _out.Int32(_data.maxStep);
    _out.Int32(_data.dirediruvoBetStep);
    _out.Int32(_data.viredOradBetStep);
    _out.Int32(_data.classicSevenBetStep);
    _out.Single(_data.volume);
    _out.Int32(_data.boostedSpins);
  }

  // The table through its own serialization members; "KeyValuePairs" exists once the table
  // has been allocated, even when it is empty again.
  void WriteDictionary(int32_t libraryId) {
    // This flag decides the member count, the name, the type, the type detail and the value of the
    // fourth member. All of them must agree, or a reader would lose its place in the stream.
    const bool allocated = _data.timers.hashSize() > 0;
    _out.Record(RecordType::SystemClassWithMembersAndTypes);
    _out.Int32(_dictionaryId);
    _out.String(savefile::kDictionary);
    _out.Int32(allocated ? 4 : 3);
    _out.String("Version");
    _out.String("Comparer");
    _out.String("HashSize");
    if (allocated) _out.String("KeyValuePairs");
    _out.Type(BinaryType::Primitive);
    _out.Type(BinaryType::SystemClass);
    _out.Type(BinaryType::Primitive);
    if (allocated) _out.Type(BinaryType::SystemClass);
    _out.Type(PrimitiveType::Int32);
    _out.String(savefile::kComparer);
    _out.Type(PrimitiveType::Int32);
    if (allocated) _out.String(savefile::kPairArray);

    _out.Int32(_data.timers.version());
    const int32_t comparerId = _ids.Next();
    _out.Reference(comparerId);
    _out.Int32(_data.timers.hashSize());
    const int32_t pairsId = allocated ? _ids.Next() : 0;
    if (allocated) _out.Reference(pairsId);

    _out.Record(RecordType::SystemClassWithMembersAndTypes);
    _out.Int32(comparerId);
    // Local times are written with their ticks as they stand, so the comparer recorded here must
    // not be the one that makes SaveFileReader convert them from UTC.
    _out.String(savefile::kComparer);
    // The comparer has no members, so no names, types or values follow.
    _out.Int32(0);

    if (!allocated) return;
    WritePairs(pairsId, libraryId);
    WriteTimerRecords(libraryId);
  }

  // An allocated but empty table gives an array of length 0 with no pair records, and no timers
  // are queued.
  void WritePairs(int32_t pairsId, int32_t libraryId) {
    _out.Record(RecordType::BinaryArray);
    _out.Int32(pairsId);
    _out.Byte(uint8_t(nrbf::BinaryArrayType::Single));
    _out.Int32(1);
    _out.Int32(int32_t(_data.timers.size()));
    _out.Type(BinaryType::SystemClass);
    _out.String(savefile::kPair);

    // Zero can mark "no pair described yet" because the counter starts at 1 and so never yields
    // it. The first pair carries the full class description; later ones name its id and add only
    // their values.
    int32_t pairMetadataId = 0;
    _data.timers.ForEach([&](const std::string& key, const KoTimerData& timer) {
      const int32_t pairId = _ids.NextStruct();
      if (pairMetadataId == 0) {
        pairMetadataId = pairId;
        _out.Record(RecordType::SystemClassWithMembersAndTypes);
        _out.Int32(pairId);
        _out.String(savefile::kPair);
        _out.Int32(2);
        _out.String("key");
        _out.String("value");
        _out.Type(BinaryType::String);
        _out.Type(BinaryType::Class);
        _out.String(savefile::kTimerData);
        _out.Int32(libraryId);
      } else {
        _out.Record(RecordType::ClassWithId);
        _out.Int32(pairId);
        _out.Int32(pairMetadataId);
      }
      const int32_t keyId = _ids.Next();
      _out.InlineString(keyId, key);
      const int32_t timerId = _ids.Next();
      _out.Reference(timerId);
      // The pair is a struct and sits inside the array, but the timer is an object of its own, so
      // only its reference goes here. The addresses are used after ForEach returns, so it must
      // pass references to the stored elements, not to temporaries.
      _timers.push_back({timerId, keyId, &key, &timer});
    });
  }

  // Runs after all pairs, in the same order, and again describes the class only in the first
  // record.
  void WriteTimerRecords(int32_t libraryId) {
    int32_t timerMetadataId = 0;
    for (const PendingTimer& pending : _timers) {
      if (timerMetadataId == 0) {
        timerMetadataId = pending.id;
        _out.Record(RecordType::ClassWithMembersAndTypes);
        _out.Int32(pending.id);
        _out.String(savefile::kTimerData);
        _out.Int32(3);
        _out.String("startDate");
        _out.String("time");
        _out.String("key");
        _out.Type(BinaryType::Primitive);
        _out.Type(BinaryType::Primitive);
        _out.Type(BinaryType::String);
        _out.Type(PrimitiveType::DateTime);
        _out.Type(PrimitiveType::TimeSpan);
        _out.Int32(libraryId);
      } else {
        _out.Record(RecordType::ClassWithId);
        _out.Int32(pending.id);
        _out.Int32(timerMetadataId);
      }
      _out.Int64(int64_t(dateTimeBits(pending.data->startDate)));
      _out.Int64(pending.data->time.ticks());
      // A timer's record shares its key string with the table entry: written once, referenced.
      if (pending.data->key == *pending.dictionaryKey) {
        _ids.Skip();
        _out.Reference(pending.keyId);
      } else {
        _out.InlineString(_ids.Next(), pending.data->key);
      }
    }
  }

  const KoGameData& _data;
  NrbfWriter _out;
  IdCounter _ids;
  int32_t _dictionaryId = 0;
  std::vector<PendingTimer> _timers;
};

}  // namespace

std::vector<uint8_t> SaveFileWriter::Write(const KoGameData& data) { return GraphWriter(data).Write(); }

}  // namespace reelhall
