#include "state/SaveFileReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <unordered_set>

#include "maths/KoBetLadder.h"
#include "state/ClrTypeName.h"
#include "state/KoTime.h"
#include "state/NrbfReader.h"
#include "state/SaveFileTypes.h"

namespace reelhall {
namespace {

using nrbf::Document;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

// Carries the reason from any depth of the mapping to SaveFileReader::Read, so the helpers can
// return plain values instead of passing errors upward.
struct Refused {
  std::string message;
};

[[noreturn]] void refuse(std::string message) { throw Refused{std::move(message)}; }

class ProfileMapper {
 public:
  // Only borrows the document, which must outlive the mapper; the helpers hand out references into
  // it.
  explicit ProfileMapper(const Document& document) : _document(document) {}

  KoGameData Map() {
    const Object& root = _document.objects[_document.root];
    if (root.kind != Object::Kind::Class || root.layout->name != savefile::kGameData) {
      refuse("the root object is not a " + std::string(savefile::kGameData));
    }
    // The table decides how local times were written, so it is read before the dates.
    const Object& table = ClassMember(root, "timers");
    _utcLocalTimes = WritesLocalTimesAsUtc(table);

    KoGameData data;
    data.sound = Boolean(root, "sound");
    data.music = Boolean(root, "music");
    data.highscore = Single(root, "highscore");
    data.playcount = uint32_t(Primitive(root, "playcount", PrimitiveType::UInt32).bits);
    data.ads = Boolean(root, "ads");
    data.coins = int64_t(Primitive(root, "coins", PrimitiveType::Int64).bits);
    data.installDate = Date(root, "installDate");
    data.xp = Single(root, "xp");
    data.level = Int32(root, "level");
    data.installDays = Int32(root, "installDays");
    data.selectedTheme = String(root, "selectedTheme");
    data.maxStep = Int32(root, "maxStep");
    data.dirediruvoBetStep = Int32(root, "dirediruvoBetStep");
    data.viredOradBetStep = Int32(root, "viredOradBetStep");
    data.classicSevenBetStep = Int32(root, "classicSevenBetStep");
    data.volume = Single(root, "volume");
    data.boostedSpins = Int32(root, "boostedSpins");
    ReadTimers(table, data.timers);
    return data;
  }

 private:
  // The owner must be a class object, since its layout is used for the message. A missing member
  // is refused here, while a null one is returned for the caller to judge.
  const Value& Member(const Object& owner, const char* name) {
    const Value* value = owner.Member(name);
    if (!value) refuse(owner.layout->name + " has no member " + name);
    return *value;
  }

  // The recorded type must match exactly, with no widening: a "coins" stored as Int32 is refused
  // even though the number would fit.
  const nrbf::Primitive& Primitive(const Object& owner, const char* name, PrimitiveType type) {
    const Value& value = Member(owner, name);
    if (value.kind != Value::Kind::Primitive || value.primitive.type != type) {
      refuse(std::string("member ") + name + " has the wrong type");
    }
    return value.primitive;
  }
  bool Boolean(const Object& owner, const char* name) { return Primitive(owner, name, PrimitiveType::Boolean).bits != 0; }
  float Single(const Object& owner, const char* name) {
    return float(Primitive(owner, name, PrimitiveType::Single).real);
  }
  int32_t Int32(const Object& owner, const char* name) {
    return int32_t(Primitive(owner, name, PrimitiveType::Int32).bits);
  }

  // The top two bits hold the kind and the lower 62 the ticks: 0x8000'0000'0000'000A splits into
  // kind 2 and 10 ticks. Both local kinds are converted when the table's comparer showed that
  // local times were stored as UTC; other dates keep their ticks and kind.
  DateTime Date(const Object& owner, const char* name) {
    const uint64_t bits = Primitive(owner, name, PrimitiveType::DateTime).bits;
    const int64_t ticks = int64_t(bits & 0x3FFF'FFFF'FFFF'FFFFULL);
    const auto kind = DateTimeKind(bits >> 62);
    const bool local = kind == DateTimeKind::Local || kind == DateTimeKind::LocalAmbiguousDst;
    if (local && _utcLocalTimes) return KoTime::LocalFromUtcTicks(ticks);
    return DateTime(ticks, kind);
  }

  // A string member; an absent (null) string reads as empty.
  std::string String(const Object& owner, const char* name) {
    const Value& value = Member(owner, name);
    if (value.kind == Value::Kind::Null) return {};
    if (value.kind != Value::Kind::Object || _document.At(value).kind != Object::Kind::String) {
      refuse(std::string("member ") + name + " is not a string");
    }
    return _document.At(value).text;
  }

  // Refuses null as well as strings and arrays, so callers can use the result's layout without a
  // further check.
  const Object& ClassMember(const Object& owner, const char* name) {
    const Value& value = Member(owner, name);
    if (value.kind != Value::Kind::Object || _document.At(value).kind != Object::Kind::Class) {
      refuse(std::string("member ") + name + " is not an object");
    }
    return _document.At(value);
  }

  // Compares the generic name and its two type arguments, so the same check serves the dictionary
  // and its pairs.
  static bool NamesTimerTable(const ClrTypeName& type, std::string_view name) {
    return type.Is(name, {savefile::kStringName, savefile::kTimerData});
  }

  // Also validates the table's own type, so it has to succeed before ReadTimers relies on the
  // table. A comparer whose type name cannot be parsed does not fail the read; it just means local
  // times are taken as written.
  bool WritesLocalTimesAsUtc(const Object& table) {
    const auto type = ClrTypeName::Parse(table.layout->name);
    if (!type || type->arrayRank != 0 || !NamesTimerTable(*type, savefile::kDictionaryName)) {
      refuse("timers is not a table of " + std::string(savefile::kTimerData));
    }
    const Object& comparer = ClassMember(table, "Comparer");
    const auto comparerType = ClrTypeName::Parse(comparer.layout->name);
    return comparerType && comparerType->name == savefile::kUtcLocalTimeComparer;
  }

  void ReadTimers(const Object& table, ClrDictionary<KoTimerData>& timers) {
    const int32_t version = Int32(table, "Version");
    const int32_t hashSize = Int32(table, "HashSize");
    if (hashSize < 0) refuse("the timer table has a negative size");
    std::vector<std::pair<std::string, KoTimerData>> entries;
    // Looked up directly instead of through Member(), because a table that was never allocated has
    // no such member and that is legal when the size is 0.
    const Value* pairs = table.Member("KeyValuePairs");
    if (hashSize > 0 && (!pairs || pairs->kind != Value::Kind::Object)) refuse("the timer table has no entries member");
    if (pairs && pairs->kind == Value::Kind::Object) {
      const Object& array = _document.At(*pairs);
      if (array.kind != Object::Kind::Array || array.lengths.size() != 1) refuse("the timer entries are not a list");
      // An empty array with size 0 is still accepted; only actual entries contradict the size.
      if (hashSize == 0 && !array.values.empty()) refuse("the timer table has entries but no size");
      for (const Value& element : array.values) entries.push_back(Entry(element));
    }
    // The views point into the strings held by entries, so that vector must not change while
    // duplicates are being looked for.
    std::unordered_set<std::string_view> keys;
    for (const auto& entry : entries) {
      if (!keys.insert(entry.first).second) refuse("timer key " + entry.first + " appears twice");
    }
    timers.Restore(hashSize, version, std::move(entries));
  }

  // Maps one key and value pair. A null array element is refused, not skipped, so the entry count
  // stays that of the array.
  std::pair<std::string, KoTimerData> Entry(const Value& element) {
    if (element.kind != Value::Kind::Object || _document.At(element).kind != Object::Kind::Class) {
      refuse("a timer entry is empty");
    }
    const Object& pair = _document.At(element);
    const auto type = ClrTypeName::Parse(pair.layout->name);
    if (!type || type->arrayRank != 0 || !NamesTimerTable(*type, savefile::kPairName)) refuse("a timer entry is not a pair");
    const Value& key = Member(pair, "key");
    if (key.kind != Value::Kind::Object || _document.At(key).kind != Object::Kind::String) refuse("a timer key is not a string");
    const Object& record = ClassMember(pair, "value");
    if (record.layout->name != savefile::kTimerData) refuse("a timer entry holds no " + std::string(savefile::kTimerData));
    KoTimerData timer;
    timer.startDate = Date(record, "startDate");
    timer.time = TimeSpan(int64_t(Primitive(record, "time", PrimitiveType::TimeSpan).bits));
    // The record carries a key of its own beside the table's. Both are kept and may differ, so
    // neither can be derived from the other here.
    const Value& recordKey = Member(record, "key");
    if (recordKey.kind != Value::Kind::Object || _document.At(recordKey).kind != Object::Kind::String) {
      refuse("a timer record has no key");
    }
    timer.key = _document.At(recordKey).text;
    return {_document.At(key).text, std::move(timer)};
  }

  const Document& _document;
  bool _utcLocalTimes = false;
};

// Holds a mapped profile to what the game can have written, field by field.
//
// The balance and the level are what the player has earned: a value the game never writes there
// has no nearest honest one, and a clamp would overwrite what is left of it with the next save.
// Such a file is refused, so it is kept aside whole and a new profile starts.
//
// Everything else is clamped, because its nearest honest value costs the player next to
// nothing: the preferences (bet steps, volume), the top step (worked out from the level again,
// as the game always writes it), the progress within one level (xp), the record (highscore), the
// day of the last daily reward (at worst one reward more), the start-up boosts (only ever
// counted down from their first number) and the countdowns to free rewards (one the game cannot
// set ends at once).
class ValueBounds {
 public:
  explicit ValueBounds(std::vector<std::string>& corrections) : _corrections(corrections) {}

  void Hold(KoGameData& data) {
    if (data.coins < 0) refuse("the balance is negative (" + std::to_string(data.coins) + " coins)");
    if (data.level < KoGameData::kFirstLevel || data.level > KoGameData::kLastLevel) {
      refuse("level " + std::to_string(data.level) + " is outside " + std::to_string(KoGameData::kFirstLevel) +
             " to " + std::to_string(KoGameData::kLastLevel));
    }
    constexpr int32_t kTopStep = KoBetLadder::kSteps - 1;
    if (data.maxStep < 0 || data.maxStep > kTopStep) {
      const int32_t fromLevel = KoBetLadder::MaxStepForLevel(KoBetLadder::kMaxEntryLevelUnlocksAt, data.level);
      Note("maxStep", std::to_string(data.maxStep), std::to_string(fromLevel) + ", from the level");
      data.maxStep = fromLevel;
    }
    Clamp("dirediruvoBetStep", data.dirediruvoBetStep, 0, kTopStep);
    Clamp("viredOradBetStep", data.viredOradBetStep, 0, kTopStep);
    Clamp("classicSevenBetStep", data.classicSevenBetStep, 0, kTopStep);
    Clamp("installDays", data.installDays, KoGameData::kNeverCollected, std::numeric_limits<int32_t>::max());
    Clamp("boostedSpins", data.boostedSpins, 0, KoGameData::kBoostedSpins);
    // An endless amount of experience would keep the level-up loop going for ever.
    ClampFinite("xp", data.xp, 0.0f, KoBetLadder::MaxForLevel(data.level), 0.0f);
    ClampFinite("volume", data.volume, 0.0f, 1.0f, 1.0f);
    ClampFinite("highscore", data.highscore, 0.0f, std::numeric_limits<float>::max(), 0.0f);
    data.timers.ForEach([this](const std::string& key, KoTimerData& timer) {
      if (timer.time >= TimeSpan() && timer.time <= KoGameData::kLongestTimer) return;
      Note("timer " + key, Shortest(timer.time.TotalSeconds()) + " s long", "ended");
      timer.time = TimeSpan();
    });
    // The game starts a timer now, so its end is a date too; one past the calendar's last day was
    // not written by the game, and computing with it would leave the range of DateTime.
    data.timers.ForEach([](const std::string& key, const KoTimerData& timer) {
      if (timer.startDate.ticks() > DateTime::kMaxTicks - timer.time.ticks()) {
        refuse("timer " + key + " would end after " + DateTime(DateTime::kMaxTicks, timer.startDate.kind()).ToIsoString());
      }
    });
  }

 private:
  void Clamp(const std::string& name, int32_t& value, int32_t low, int32_t high) {
    if (value >= low && value <= high) return;
    const int32_t held = std::clamp(value, low, high);
    Note(name, std::to_string(value), std::to_string(held));
    value = held;
  }

  // Not a number becomes `fallback`; infinities go to the nearer end.
  void ClampFinite(const std::string& name, float& value, float low, float high, float fallback) {
    if (value >= low && value <= high) return;
    const float held = std::isnan(value) ? fallback : std::clamp(value, low, high);
    Note(name, Shortest(value), Shortest(held));
    value = held;
  }

  static std::string Shortest(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }

  void Note(const std::string& name, const std::string& was, const std::string& now) {
    _corrections.push_back(name + " " + was + " is outside what the game writes; now " + now);
  }

  std::vector<std::string>& _corrections;
};

}  // namespace

SaveFileReadResult SaveFileReader::Read(std::span<const uint8_t> bytes) {
  SaveFileReadResult result;
  nrbf::ReadResult message = nrbf::NrbfReader::Read(bytes);
  if (!message.document) {
    result.error = message.error;
    return result;
  }
  try {
    KoGameData data = ProfileMapper(*message.document).Map();
    ValueBounds(result.corrections).Hold(data);
    result.data = std::move(data);
  } catch (const Refused& refused) {
    result.error = refused.message;
  }
  return result;
}

}  // namespace reelhall
