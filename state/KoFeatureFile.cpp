/*
 * Keeps a machine's unfinished bonus feature in a JSON file of its own in the data folder, so that
 * it can be opened again. Save turns a record into text with Write and hands it to the storage;
 * Load passes the stored bytes to Read, which checks each field it takes and gives either a record
 * or the reason for refusing the file. A refused file is set aside with a logged reason, and the
 * machine opens without it. Remove deletes the file once the feature has ended. Writer and reader
 * must agree on field names and on which fields are optional.
 */
#include "state/KoFeatureFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <utility>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

namespace reelhall {
namespace {

using nlohmann::json;
using Phase = KoFeatureRecord::Phase;

// These names are the file format, used for both writing and reading. Renaming one makes files
// saved under the old name refused; a new phase needs an entry here, or its files are refused on
// loading.
constexpr std::array<std::pair<Phase, std::string_view>, 5> kPhaseNames = {{{Phase::FreeGames, "freeGames"},
                                                                           {Phase::Collect, "collect"},
                                                                           {Phase::Mill, "mill"},
                                                                           {Phase::Pick, "pick"},
                                                                           {Phase::Grave, "grave"}}};

std::string_view PhaseName(Phase phase) {
  for (const auto& [p, name] : kPhaseNames)
    if (p == phase) return name;
  return {};
}

// A refused file: the reason names the first field that is wrong.
struct FeatureFault {
  std::string reason;
};

// Reads the fields of one JSON object, throwing FeatureFault at the first one that is missing or
// of the wrong kind; `place` prefixes the field's name in the reason ("mill.coins").
class FieldReader {
 public:
  // Keeps a reference to the object, so the parsed document must outlive the reader. An empty
  // `place` stands for the root, whose fields are named without a prefix.
  FieldReader(const json& object, std::string place) : _object(object), _place(std::move(place)) {
    if (!_object.is_object()) throw FeatureFault{(_place.empty() ? "the file" : _place) + " is not an object"};
  }

  // A key holding null counts as present, so an optional field written as null is refused by the
  // typed getter that follows, not treated as absent.
  bool Has(const char* key) const { return _object.contains(key); }

  const json& At(const char* key) const {
    if (!Has(key)) throw FeatureFault{Name(key) + " is missing"};
    return _object.at(key);
  }

  // A whole number in [0, max].
  int64_t Count(const char* key, int64_t max = std::numeric_limits<int32_t>::max()) const {
    const json& value = At(key);
    // 3.0 is refused, as it parses as a float. An unsigned number above the int64 range turns
    // negative in get, so the `< 0` test catches it. The default limit of int32 is what makes the
    // callers' casts to int lossless.
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > max)
      throw FeatureFault{Name(key) + " is not a whole number from 0 to " + std::to_string(max)};
    return value.get<int64_t>();
  }

  bool Flag(const char* key) const {
    const json& value = At(key);
    if (!value.is_boolean()) throw FeatureFault{Name(key) + " is not true or false"};
    return value.get<bool>();
  }

  std::string Text(const char* key) const {
    const json& value = At(key);
    if (!value.is_string()) throw FeatureFault{Name(key) + " is not a text"};
    return value.get<std::string>();
  }

  const json& List(const char* key) const {
    const json& value = At(key);
    if (!value.is_array()) throw FeatureFault{Name(key) + " is not a list"};
    return value;
  }

  std::string Name(const char* key) const { return _place.empty() ? key : _place + "." + key; }

 private:
  const json& _object;
  std::string _place;
};

constexpr int64_t kMaxCoins = std::numeric_limits<int64_t>::max();

json MillJson(const KoFeatureRecord::Mill& mill) {
  json out = {{"coins", mill.coins},           {"freeSpins", mill.freeSpins},   {"multiplier", mill.multiplier},
              {"millSpins", mill.millSpins},   {"millArrows", mill.millArrows}, {"expandWild", mill.expandWild},
              {"winPopUp", mill.winPopUp}};
  // `turn` is left out when unset, and ReadMill takes a missing key to mean just that, so both
  // states survive a round trip.
  if (mill.turn) out["turn"] = *mill.turn;
  return out;
}

KoFeatureRecord::Mill ReadMill(const json& object) {
  const FieldReader in(object, "mill");
  KoFeatureRecord::Mill mill;
  mill.coins = in.Count("coins", kMaxCoins);
  mill.freeSpins = static_cast<int>(in.Count("freeSpins"));
  mill.multiplier = static_cast<int>(in.Count("multiplier"));
  mill.millSpins = static_cast<int>(in.Count("millSpins"));
  mill.millArrows = static_cast<int>(in.Count("millArrows"));
  mill.expandWild = in.Flag("expandWild");
  mill.winPopUp = in.Flag("winPopUp");
  if (in.Has("turn")) mill.turn = static_cast<int>(in.Count("turn"));
  return mill;
}

KoFeatureRecord::StickyCell ReadSticky(const json& object, size_t index) {
  const FieldReader in(object, "sticky[" + std::to_string(index) + "]");
  KoFeatureRecord::StickyCell cell;
  cell.column = static_cast<int>(in.Count("column"));
  cell.row = static_cast<int>(in.Count("row"));
  const std::string name = in.Text("symbol");
  const std::optional<KoSymbolType> type = KoSymbolTypeFromName(name);
  // A known name can still be refused: range markers and SymbolNone are not accepted as the
  // content of a cell.
  if (!type || IsRangeMarker(*type) || *type == KoSymbolType::SymbolNone)
    throw FeatureFault{in.Name("symbol") + " \"" + name + "\" is not a symbol"};
  cell.type = *type;
  return cell;
}

json PickJson(const KoFeatureRecord::Pick& pick) {
  return {{"multiplier", pick.multiplier}, {"level", pick.level},       {"strikes", pick.strikes},
          {"coins", pick.coins},           {"tiles", pick.tiles},       {"picked", pick.picked},
          {"levelWon", pick.levelWon},     {"winPopUp", pick.winPopUp}};
}

KoFeatureRecord::Pick ReadPick(const json& object) {
  const FieldReader in(object, "pick");
  KoFeatureRecord::Pick pick;
  pick.multiplier = static_cast<int>(in.Count("multiplier"));
  pick.level = static_cast<int>(in.Count("level"));
  pick.strikes = static_cast<int>(in.Count("strikes"));
  pick.coins = in.Count("coins", kMaxCoins);
  // Tiles come first because the picks below are checked against their number.
  for (const json& value : in.List("tiles")) {
    if (!value.is_number_integer() || value.get<int64_t>() < 0)
      throw FeatureFault{"pick.tiles holds " + value.dump() + ", not a coin value"};
    pick.tiles.push_back(value.get<int64_t>());
  }
  for (const json& index : in.List("picked")) {
    // With 12 tiles, indices 0 to 11 pass; an empty tile list allows no picks.
    if (!index.is_number_integer() || index.get<int64_t>() < 0 ||
        index.get<int64_t>() >= static_cast<int64_t>(pick.tiles.size()))
      throw FeatureFault{"pick.picked holds " + index.dump() + ", not one of the tiles"};
    pick.picked.push_back(index.get<int>());
  }
  pick.levelWon = in.Flag("levelWon");
  pick.winPopUp = in.Flag("winPopUp");
  return pick;
}

json GraveJson(const KoFeatureRecord::Grave& grave) {
  // Starts as an explicit array: a default json value is null, so with no opened graves the file
  // would hold null and List would refuse it.
  json opened = json::array();
  for (const KoFeatureRecord::Grave::Opened& o : grave.opened)
    opened.push_back({{"grave", o.grave}, {"prize", o.prize}});
  return {{"graves", grave.graves}, {"opened", std::move(opened)}, {"coinsPaid", grave.coinsPaid}};
}

KoFeatureRecord::Grave ReadGrave(const json& object) {
  const FieldReader in(object, "grave");
  KoFeatureRecord::Grave grave;
  grave.graves = static_cast<int>(in.Count("graves"));
  const json& opened = in.List("opened");
  for (size_t i = 0; i < opened.size(); ++i) {
    // A reader per entry lets a fault name its exact place, such as "grave.opened[1].prize".
    const FieldReader one(opened[i], "grave.opened[" + std::to_string(i) + "]");
    grave.opened.push_back({static_cast<int>(one.Count("grave")), one.Text("prize")});
  }
  grave.coinsPaid = in.Flag("coinsPaid");
  return grave;
}

KoFeatureRecord ReadRecord(const json& root, std::string_view machine) {
  const FieldReader in(root, "");
  // Owner and version are checked before the rest, so a file of another machine or format is
  // refused for that reason and not for some field it lacks.
  const std::string owner = in.Text("machine");
  if (owner != machine) throw FeatureFault{"it belongs to machine " + owner};
  if (in.Count("version") != KoFeatureFile::kVersion)
    throw FeatureFault{"version " + in.At("version").dump() + " is not one this game reads"};

  KoFeatureRecord record;
  const std::string phase = in.Text("phase");
  bool known = false;
  for (const auto& [p, name] : kPhaseNames) {
    if (name != phase) continue;
    record.phase = p;
    known = true;
  }
  if (!known) throw FeatureFault{"phase \"" + phase + "\" is not a phase"};
  record.freeSpins = static_cast<int32_t>(in.Count("freeSpins"));
  record.win = in.Count("win", kMaxCoins);
  record.totalBet = in.Count("totalBet", kMaxCoins);
  record.multiplier = static_cast<int>(in.Count("multiplier"));
  record.expandWild = in.Flag("expandWild");
  const json& sticky = in.List("sticky");
  for (size_t i = 0; i < sticky.size(); ++i) record.sticky.push_back(ReadSticky(sticky[i], i));
  const json& stops = in.List("spinStops");
  for (const json& stop : stops) {
    // The int32 limit is tested on the 64-bit value, before get<int> narrows it.
    if (!stop.is_number_integer() || stop.get<int64_t>() < 0 || stop.get<int64_t>() > std::numeric_limits<int32_t>::max())
      throw FeatureFault{"spinStops holds " + stop.dump() + ", not a strip position"};
    record.spinStops.push_back(stop.get<int>());
  }
  // The phase decides which section must be there: a mill phase without "mill" is refused, while a
  // "mill" section in another phase is ignored.
  if (record.phase == Phase::Mill) record.mill = ReadMill(in.At("mill"));
  if (record.phase == Phase::Pick) record.pick = ReadPick(in.At("pick"));
  // A grave bonus is its own phase, or the one won during free games beside them.
  if (record.phase == Phase::Grave || (record.phase == Phase::FreeGames && in.Has("grave")))
    record.grave = ReadGrave(in.At("grave"));
  // Absent keys leave the record's defaults in place. The balances are optional, so a saved 0
  // stays distinct from none.
  if (in.Has("heldWin")) record.heldWin = in.Count("heldWin", kMaxCoins);
  if (in.Has("balanceBeforePayment")) record.balanceBeforePayment = in.Count("balanceBeforePayment", kMaxCoins);
  if (in.Has("balanceBeforeStake")) record.balanceBeforeStake = in.Count("balanceBeforeStake", kMaxCoins);
  return record;
}

}  // namespace

KoFeatureFile::KoFeatureFile(SaveStorage& storage, std::string machine)
    : _storage(storage), _machine(std::move(machine)) {}

std::filesystem::path KoFeatureFile::FilePath() const {
  return platform::DataFolder::Path() / ("feature-" + _machine + ".json");
}

std::optional<KoFeatureRecord> KoFeatureFile::Load() {
  const std::filesystem::path file = FilePath();
  // No file is the ordinary case of no feature under way, and passes without a log line.
  if (!_storage.Exists(file)) return std::nullopt;
  const std::optional<std::vector<uint8_t>> bytes = _storage.Read(file);
  if (!bytes) {
    SetAside("it could not be read");
    return std::nullopt;
  }
  ReadResult read = Read(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), _machine);
  if (!read.record) SetAside(read.error);
  // `read.record` is a member of a local, so without the move it would be copied. After a refusal
  // it is empty, and so is the result.
  return std::move(read.record);
}

// Returns false, after logging, when the storage could not replace the file; the caller then must
// not count on this record being on disk.
bool KoFeatureFile::Save(const KoFeatureRecord& record) {
  const std::string text = Write(record, _machine);
  if (_storage.Replace(FilePath(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) return true;
  platform::Log::Error("could not write " + FilePath().string() + "; the previous feature file is kept");
  return false;
}

void KoFeatureFile::Remove() {
  const std::filesystem::path file = FilePath();
  // A missing file counts as removed. A failed delete is logged but not reported to the caller,
  // and Load would find the file again.
  if (_storage.Exists(file) && !_storage.Delete(file))
    platform::Log::Error("could not remove " + file.string() + "; the ended feature would open again");
}

void KoFeatureFile::SetAside(std::string_view reason) {
  const std::filesystem::path file = FilePath();
  // The storage gives back the new path when it could keep the file under another name. Otherwise
  // only the log text differs: Load returns no record in both cases.
  if (const std::optional<std::filesystem::path> kept = _storage.SetAside(file)) {
    platform::Log::Error(file.string() + " is not a feature of machine " + _machine + " (" + std::string(reason) +
                         "); kept it as " + kept->filename().string() + " and opened the machine without it");
  } else {
    platform::Log::Error(file.string() + " is not a feature of machine " + _machine + " (" + std::string(reason) +
                         ") and could not be set aside; opened the machine without it");
  }
}

std::string KoFeatureFile::Write(const KoFeatureRecord& record, std::string_view machine) {
  json sticky = json::array();
  for (const KoFeatureRecord::StickyCell& cell : record.sticky)
    sticky.push_back({{"column", cell.column}, {"row", cell.row}, {"symbol", ToString(cell.type)}});
  json out = {{"machine", machine},
              {"version", kVersion},
              {"phase", PhaseName(record.phase)},
              {"freeSpins", record.freeSpins},
              {"win", record.win},
              {"totalBet", record.totalBet},
              {"multiplier", record.multiplier},
              {"expandWild", record.expandWild},
              {"sticky", std::move(sticky)},
              {"spinStops", record.spinStops}};
  // Sections are written whenever the record holds them, whatever its phase; ReadRecord decides by
  // phase which ones to take.
  if (record.mill) out["mill"] = MillJson(*record.mill);
  if (record.pick) out["pick"] = PickJson(*record.pick);
  if (record.grave) out["grave"] = GraveJson(*record.grave);
  // A held win of 0 is left out, while the balances are written whenever set, even at 0.
  if (record.heldWin > 0) out["heldWin"] = record.heldWin;
  if (record.balanceBeforePayment) out["balanceBeforePayment"] = *record.balanceBeforePayment;
  if (record.balanceBeforeStake) out["balanceBeforeStake"] = *record.balanceBeforeStake;
  // nlohmann's json orders object keys by name, so the fields appear in that order in the file and
  // not as listed above.
  return out.dump(2) + "\n";
}

KoFeatureFile::ReadResult KoFeatureFile::Read(std::string_view text, std::string_view machine) {
  // With exceptions turned off, malformed text yields a discarded value instead of a throw.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return {std::nullopt, "it is not JSON"};
  try {
    // Only FeatureFault becomes a reason here, which is why the readers test a value's type before
    // each get.
    return {ReadRecord(root, machine), {}};
  } catch (const FeatureFault& fault) {
    return {std::nullopt, fault.reason};
  }
}

}  // namespace reelhall
