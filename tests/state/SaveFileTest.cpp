/*
 * Checks that profile bytes in the .NET serialization layout load into KoGameData, come back out
 * byte for byte, and are corrected or refused when damaged. The usual path starts with a
 * HandProfile, changes a member or two, turns it into bytes with DotNetProfileBytes, and inspects
 * the data, error or corrections that SaveFileReader::Read returns. Where hand-built bytes go on
 * through SaveFileWriter::Write they are also the expected output, so the writer is measured
 * against something other than itself. The profile from handProfileWithTimers is the common
 * starting point, and several checks repeat its values as literals. One test changes the time zone
 * of the whole process and has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>

#include "DotNetProfileBytes.h"
#include "state/KoTime.h"
#include "state/SaveFileReader.h"
#include "state/SaveFileTypes.h"
#include "state/SaveFileWriter.h"

namespace reelhall {
namespace {

using testing::DotNetProfileBytes;
using testing::HandProfile;
using testing::HandTimer;
using testing::WriterVariant;

// A stored date is 64 bits: the top two hold the kind and the low 62 the ticks. The value 2 in the
// top bits (binary 10) marks a local time, so OR-ing this onto a tick count leaves the ticks
// intact.
constexpr uint64_t kLocal = 2ULL << 62;
const DateTime kInstall = DateTime::Local(2024, 3, 1, 10, 0, 0);

// The timers start one and two hours after the install date: wheel at 11:00 for 24 hours, present
// at 12:00 for 30 minutes. Their order matters, because later tests damage timers[0] as wheel and
// timers[1] as present. Members not set here keep the HandProfile defaults.
HandProfile handProfileWithTimers() {
  HandProfile p;
  p.installDateBits = uint64_t(kInstall.ticks()) | kLocal;
  p.version = 3;  // wheel, present and one more added, that one removed again
  p.hashSize = 3;
  p.timers = {{"wheel", uint64_t(kInstall.ticks() + TimeSpan::kTicksPerHour) | kLocal, 24 * TimeSpan::kTicksPerHour},
              {"present", uint64_t(kInstall.ticks() + 2 * TimeSpan::kTicksPerHour) | kLocal, 30 * TimeSpan::kTicksPerMinute}};
  return p;
}

// Uses EXPECT because a fatal ASSERT needs a function returning void. After a failed load the
// caller goes on with a default KoGameData, so further mismatches may follow from the first
// failure.
KoGameData read(const std::vector<uint8_t>& bytes) {
  SaveFileReadResult result = SaveFileReader::Read(bytes);
  EXPECT_TRUE(result.data) << result.error;
  return result.data ? std::move(*result.data) : KoGameData();
}

TEST(SaveFile, DotNetBytesLoadWithEveryField) {
  const HandProfile p = handProfileWithTimers();
  const KoGameData data = read(DotNetProfileBytes(p));
  // Apart from the date and timers, the expected values are the defaults of HandProfile, with
  // float members chosen to be exact in binary. Changing a default means changing it here and in
  // the other tests that repeat it, such as the 123456 coins.
  EXPECT_TRUE(data.sound);
  EXPECT_FALSE(data.music);
  EXPECT_FLOAT_EQ(data.highscore, 12.5f);
  EXPECT_EQ(data.playcount, 3u);
  EXPECT_TRUE(data.ads);
  EXPECT_EQ(data.coins, 123456);
  EXPECT_EQ(data.installDate, kInstall);
  EXPECT_FLOAT_EQ(data.xp, 42.0f);
  EXPECT_EQ(data.level, 7);
  EXPECT_EQ(data.installDays, 2);
  EXPECT_EQ(data.selectedTheme, "ViredOrad");
  EXPECT_EQ(data.maxStep, 2);
  EXPECT_EQ(data.dirediruvoBetStep, 1);
  EXPECT_EQ(data.viredOradBetStep, 2);
  EXPECT_EQ(data.classicSevenBetStep, 0);
  EXPECT_FLOAT_EQ(data.volume, 0.5f);
  EXPECT_EQ(data.boostedSpins, 150);
  EXPECT_EQ(data.timers.version(), 3);
  EXPECT_EQ(data.timers.hashSize(), 3);
  ASSERT_EQ(data.timers.size(), 2u);
  const KoTimerData* wheel = data.timers.Get("wheel");
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->key, "wheel");
  EXPECT_EQ(wheel->startDate, kInstall + TimeSpan::FromHours(1));
  EXPECT_EQ(wheel->time, TimeSpan::FromHours(24));
  // The order of the entries is part of the format: a table that came back with the same timers in
  // another order would be written as different bytes.
  std::vector<std::string> order;
  data.timers.ForEach([&](const std::string& key, const KoTimerData&) { order.push_back(key); });
  EXPECT_EQ(order, (std::vector<std::string>{"wheel", "present"}));
}

TEST(SaveFile, WriterEmitsTheDotNetBytes) {
  for (HandProfile p : {HandProfile{}, handProfileWithTimers()}) {
    // The plain HandProfile leaves its date bits at zero and gets the install date here; the one
    // with timers already has it.
    if (p.installDateBits == 0) p.installDateBits = uint64_t(kInstall.ticks()) | kLocal;
    const std::vector<uint8_t> expected = DotNetProfileBytes(p);
    EXPECT_EQ(SaveFileWriter::Write(read(expected)), expected) << "timers: " << p.timers.size();
  }
}

// An empty table that once held a timer still has buckets, so its pairs member is present with
// nothing in it. Whether to write that member has to follow from hashSize (3 here), not from the
// number of timers (0), or these bytes would come out shorter.
TEST(SaveFile, EmptyButAllocatedTableKeepsItsPairsMember) {
  HandProfile p;
  p.installDateBits = uint64_t(kInstall.ticks()) | kLocal;
  p.version = 2;
  p.hashSize = 3;  // one timer added, then removed
  const std::vector<uint8_t> expected = DotNetProfileBytes(p);
  const KoGameData data = read(expected);
  EXPECT_TRUE(data.timers.empty());
  EXPECT_EQ(SaveFileWriter::Write(data), expected);
}

TEST(SaveFile, RoundTripsAreByteIdentical) {
  ScopedTestClock clock(kInstall);
  KoGameData fresh;

  KoGameData played;
  played.coins = 7;
  played.xp = 13.25f;
  played.level = 12;
  played.maxStep = 3;
  played.selectedTheme = "Dirediruvo";
  played.installDays = 4;
  played.music = false;

  KoGameData timed = played;
  // Growth through the bucket primes, slot reuse after a removal, and a key that differs from
  // its record's own key (written inline instead of shared).
  for (int i = 0; i < 9; ++i) timed.timers.Add("t" + std::to_string(i), KoTimerData(kInstall, TimeSpan::FromMinutes(i), "t" + std::to_string(i)));
  // Frees a slot in the middle of the table, which the wheel timer added next takes over. The
  // entry order then differs from the order of insertion, and the round trip has to preserve that.
  timed.timers.Remove("t3");
  timed.timers.Add("wheel", KoTimerData(kInstall, TimeSpan::FromHours(24), "wheel"));
  timed.timers.Add("odd", KoTimerData(kInstall, TimeSpan::FromHours(1), "other"));
  // Nine timers outgrow 3 buckets, then 7, and end at 17: each growth doubles the size and takes
  // the next prime in the table (6 to 7, 14 to 17). The removal and the two later adds leave ten
  // timers, which still fit.
  EXPECT_EQ(timed.timers.hashSize(), 17);

  for (const KoGameData* data : {&fresh, &played, &timed}) {
    const std::vector<uint8_t> first = SaveFileWriter::Write(*data);
    const KoGameData loaded = read(first);
    EXPECT_EQ(SaveFileWriter::Write(loaded), first);
    // Compared with the source table because equal bytes alone prove too little: a writer that
    // stored one fixed version would also give the same bytes twice.
    EXPECT_EQ(loaded.timers.version(), data->timers.version());
  }
}

TEST(SaveFile, BytesAfterTheMessageEndAreIgnored) {
  std::vector<uint8_t> bytes = DotNetProfileBytes(handProfileWithTimers());
  for (uint8_t stray : {0x00, 0x0B, 0xFF, 0x05}) bytes.push_back(stray);
  EXPECT_EQ(read(bytes).coins, 123456);
}

TEST(SaveFile, OtherWritersVariantsLoad) {
  struct Case {
    const char* what;
    WriterVariant variant;
  };
  // The size must match the indices filled in below. Each case changes a single trait of the
  // writer, so a failure points at that trait.
  std::vector<Case> cases(5);
  cases[0] = {"short library name", {}};
  cases[0].variant.library = "Reelhall";
  cases[1] = {"mscorlib 2.0", {}};
  cases[1].variant.mscorlib = "mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  cases[2] = {"older runtime comparer", {}};
  cases[2].variant.comparer = "System.Collections.Generic.NonRandomizedStringEqualityComparer";
  cases[3] = {"positive struct ids", {}};
  cases[3].variant.positiveStructIds = true;
  cases[4] = {"another assembly for the game classes", {}};
  cases[4].variant.library = "Assembly-Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
  for (const Case& c : cases) {
    SaveFileReadResult result = SaveFileReader::Read(DotNetProfileBytes(handProfileWithTimers(), c.variant));
    ASSERT_TRUE(result.data) << c.what << ": " << result.error;
    EXPECT_EQ(result.data->timers.size(), 2u) << c.what;
    EXPECT_EQ(result.data->installDate, kInstall) << c.what;
  }
}

// A writer that stores local times as UTC ticks (and names its own string comparer) gets its
// dates turned back into wall-clock time.
TEST(SaveFile, UtcTicksLocalTimesBecomeWallClock) {
  const char* previous = std::getenv("TZ");
  // Copied before setenv runs, since the text getenv points to may be overwritten or released by
  // it. Afterwards the pointer itself is tested for null and not read through.
  const std::string saved = previous ? previous : "";
  setenv("TZ", "Europe/Berlin", 1);
  // Makes the C library take up the new TZ value before any time is converted.
  tzset();

  HandProfile p = handProfileWithTimers();
  // Berlin is one hour ahead of UTC in January, so 10:00 UTC has to load as 11:00.
  const DateTime utc = DateTime::FromCivil(2024, 1, 15, 10, 0, 0, 0, DateTimeKind::Utc);
  p.installDateBits = uint64_t(utc.ticks()) | kLocal;
  p.timers[0].startDateBits = uint64_t(utc.ticks()) | kLocal;
  WriterVariant mono;
  // The comparer name is the one thing in this variant that differs from the default writer, and
  // so what tells the reader that the ticks are UTC. With the default writer the same kind bits
  // mean wall-clock ticks, which load unshifted in the tests above.
  mono.comparer = "System.Collections.Generic.InternalStringComparer";
  const KoGameData data = read(DotNetProfileBytes(p, mono));
  EXPECT_EQ(data.installDate, DateTime::Local(2024, 1, 15, 11, 0, 0));
  EXPECT_EQ(data.timers.Get("wheel")->startDate, DateTime::Local(2024, 1, 15, 11, 0, 0));

  // An unset TZ and an empty one mean different zones, so a variable that was not there is removed
  // again. A fatal assertion earlier in this test would return before this point and leave Berlin
  // set for the tests that follow.
  if (previous) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

TEST(SaveFile, TheRepeatedDaylightHourKeepsItsKind) {
  HandProfile p;
  // Both top bits set mark a local time in the daylight-saving pass of the hour that occurs twice
  // in autumn. The kind comes from the bits alone, so a date in March serves as well. Writing it
  // back as plain local (binary 10) would change the bytes.
  p.installDateBits = uint64_t(kInstall.ticks()) | (3ULL << 62);
  const std::vector<uint8_t> bytes = DotNetProfileBytes(p);
  const KoGameData data = read(bytes);
  EXPECT_EQ(data.installDate.kind(), DateTimeKind::LocalAmbiguousDst);
  EXPECT_EQ(data.installDate.ticks(), kInstall.ticks());
  EXPECT_EQ(SaveFileWriter::Write(data), bytes);
}

// Replaces every occurrence of `from` (a whole length-prefixed string) with `to`.
std::vector<uint8_t> replaceString(std::vector<uint8_t> bytes, const std::string& from, const std::string& to) {
  // The search includes the length prefix, so a longer string that merely contains the name does
  // not match, and the replacement brings its own prefix and may have another length.
  const std::vector<uint8_t> needle = testing::Bytes().str(from).data;
  const std::vector<uint8_t> replacement = testing::Bytes().str(to).data;
  auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
  // Without this check a name that is no longer in the bytes would leave the profile undamaged and
  // the case would test nothing.
  EXPECT_NE(at, bytes.end()) << from;
  while (at != bytes.end()) {
    at = bytes.erase(at, at + long(needle.size()));
    // Both erase and insert invalidate iterators, so the position is taken from their return
    // values. The search resumes behind the inserted text, which keeps the loop finite even when
    // the replacement contains the original.
    at = bytes.insert(at, replacement.begin(), replacement.end()) + long(replacement.size());
    at = std::search(at, bytes.end(), needle.begin(), needle.end());
  }
  return bytes;
}

TEST(SaveFile, ProfilesThatAreNotKoGameDataAreRefused) {
  const std::vector<uint8_t> good = DotNetProfileBytes(handProfileWithTimers());
  HandProfile duplicate = handProfileWithTimers();
  duplicate.timers[1].key = "wheel";
  // No buckets and no timers gives a table record without a pairs member, the base for the two
  // damaged sizes below.
  HandProfile sizeless = handProfileWithTimers();
  sizeless.hashSize = 0;
  sizeless.timers.clear();
  std::vector<uint8_t> sizelessBytes = DotNetProfileBytes(sizeless);
  // HashSize is the int right after the comparer reference (09 05000000) of the table record.
  const std::vector<uint8_t> comparerRef{0x09, 0x05, 0x00, 0x00, 0x00};
  // The 5 skips the reference itself, one tag byte and a four-byte id, and lands on the lowest
  // byte of HashSize.
  auto hashSizeAt = std::search(sizelessBytes.begin(), sizelessBytes.end(), comparerRef.begin(), comparerRef.end()) + 5;
  std::vector<uint8_t> negativeSize = sizelessBytes;
  // The int is little-endian, so offset 3 is its highest byte: 0x80 there turns 0 into 0x80000000,
  // which is -2147483648.
  negativeSize[size_t(hashSizeAt - sizelessBytes.begin()) + 3] = 0x80;
  std::vector<uint8_t> missingPairs = sizelessBytes;
  // Sets the lowest byte, so HashSize reads 3 and promises pairs that the record does not contain.
  missingPairs[size_t(hashSizeAt - sizelessBytes.begin())] = 3;

  std::string otherTable(savefile::kDictionary);
  // The 11 is the length of KoTimerData. The new name is one letter longer, which replaceString
  // allows for by writing a fresh length prefix.
  otherTable.replace(otherTable.find("KoTimerData"), 11, "KoTimerDatum");

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"another root class", replaceString(good, "KoGameData", "KoOtherData")},
      {"a member missing", replaceString(good, "boostedSpins", "boostedSpinz")},
      {"a member of another type", replaceString(good, "timers", "ximers")},
      {"timers of another value type", replaceString(good, std::string(savefile::kDictionary), otherTable)},
      {"a timer key twice", DotNetProfileBytes(duplicate)},
      {"a negative table size", negativeSize},
      {"a sized table without its pairs", missingPairs},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2))},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    SaveFileReadResult result = SaveFileReader::Read(c.bytes);
    EXPECT_FALSE(result.data) << c.what;
    EXPECT_FALSE(result.error.empty()) << c.what;
  }
}

// A byte the game never wrote: a value outside what it can hold is clamped where the nearest
// honest value costs the player next to nothing, and named in the corrections.
TEST(SaveFile, ValuesOutOfRangeAreClampedAndNamed) {
  // NaN fails every ordered comparison, so a check for below the minimum or above the maximum lets
  // it through. It needs a rule of its own: volume becomes 1, while xp and highscore become 0.
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  // The field name doubles as the start of the expected correction. The limits differ in kind: a
  // bet step is held to 0 to 19 whatever the level, so 20 becomes 19, while maxStep is derived
  // from the level, so both -1 and 4096 become 2 at level 7. A timer length that is negative or
  // too long becomes zero, not the longest allowed.
  struct Case {
    const char* field;
    std::function<void(HandProfile&)> damage;
    std::function<bool(const KoGameData&)> held;
  };
  // The hand profile is at level 7 (steps 0 to 2 open, 1,400 experience to the next level).
  const std::vector<Case> cases = {
      {"volume", [](HandProfile& p) { p.volume = 1.00003f; }, [](const KoGameData& d) { return d.volume == 1; }},
      {"volume", [](HandProfile& p) { p.volume = -0.5f; }, [](const KoGameData& d) { return d.volume == 0; }},
      {"volume", [](HandProfile& p) { p.volume = nan; }, [](const KoGameData& d) { return d.volume == 1; }},
      {"viredOradBetStep", [](HandProfile& p) { p.viredOradBetStep = -255; },
       [](const KoGameData& d) { return d.viredOradBetStep == 0; }},
      {"dirediruvoBetStep", [](HandProfile& p) { p.dirediruvoBetStep = 20; },
       [](const KoGameData& d) { return d.dirediruvoBetStep == 19; }},
      {"classicSevenBetStep", [kMax](HandProfile& p) { p.classicSevenBetStep = kMax; },
       [](const KoGameData& d) { return d.classicSevenBetStep == 19; }},
      {"maxStep", [](HandProfile& p) { p.maxStep = -1; }, [](const KoGameData& d) { return d.maxStep == 2; }},
      {"maxStep", [](HandProfile& p) { p.maxStep = 4096; }, [](const KoGameData& d) { return d.maxStep == 2; }},
      {"xp", [](HandProfile& p) { p.xp = nan; }, [](const KoGameData& d) { return d.xp == 0; }},
      {"xp", [](HandProfile& p) { p.xp = -3; }, [](const KoGameData& d) { return d.xp == 0; }},
      {"xp", [](HandProfile& p) { p.xp = inf; }, [](const KoGameData& d) { return d.xp == 1400; }},
      {"xp", [](HandProfile& p) { p.xp = 1e30f; }, [](const KoGameData& d) { return d.xp == 1400; }},
      {"highscore", [](HandProfile& p) { p.highscore = -1; }, [](const KoGameData& d) { return d.highscore == 0; }},
      {"highscore", [](HandProfile& p) { p.highscore = nan; }, [](const KoGameData& d) { return d.highscore == 0; }},
      {"installDays", [](HandProfile& p) { p.installDays = -7; }, [](const KoGameData& d) { return d.installDays == -1; }},
      {"boostedSpins", [kMin](HandProfile& p) { p.boostedSpins = kMin; },
       [](const KoGameData& d) { return d.boostedSpins == 0; }},
      {"boostedSpins", [](HandProfile& p) { p.boostedSpins = 201; }, [](const KoGameData& d) { return d.boostedSpins == 200; }},
      {"timer wheel", [](HandProfile& p) { p.timers[0].timeTicks = -TimeSpan::kTicksPerHour; },
       [](const KoGameData& d) { return d.timers.Get("wheel")->time == TimeSpan(); }},
      {"timer present", [](HandProfile& p) { p.timers[1].timeTicks = 365'000 * TimeSpan::kTicksPerDay; },
       [](const KoGameData& d) { return d.timers.Get("present")->time == TimeSpan(); }},
  };
  for (const Case& c : cases) {
    HandProfile p = handProfileWithTimers();
    c.damage(p);
    const SaveFileReadResult result = SaveFileReader::Read(DotNetProfileBytes(p));
    ASSERT_TRUE(result.data) << c.field << ": " << result.error;
    EXPECT_TRUE(c.held(*result.data)) << c.field;
    // Exactly one correction shows that the hand profile needs none itself and that mending one
    // member does not disturb another.
    ASSERT_EQ(result.corrections.size(), 1u) << c.field;
    // The added space ends the name, so a correction for a longer name with the same beginning
    // does not pass.
    EXPECT_TRUE(result.corrections[0].starts_with(std::string(c.field) + " ")) << result.corrections[0];
    EXPECT_EQ(result.data->coins, 123456) << c.field << ": the rest of the profile stays";
  }
}

// What the player has earned cannot be guessed back from a value the game never writes there,
// and a timer ending after the calendar's last day has no end to compute: the file is refused
// (and kept aside by the profile).
TEST(SaveFile, AnImpossibleBalanceLevelOrTimerEndIsRefused) {
  struct Case {
    const char* what;
    std::function<void(HandProfile&)> damage;
  };
  // Worked values: the flipped sign bit turns 123456 coins into -9223372036854652352, and the
  // flipped high byte turns level 7 into 2130706439. The wheel starts an hour before the last tick
  // and runs 24 hours, so it ends 23 hours too late; the present starts on the last tick and has
  // 30 minutes to run.
  const std::vector<Case> cases = {
      {"coins -5000", [](HandProfile& p) { p.coins = -5000; }},
      {"coins with the sign bit flipped", [](HandProfile& p) { p.coins = int64_t(uint64_t(p.coins) | (1ULL << 63)); }},
      {"level 0", [](HandProfile& p) { p.level = 0; }},
      {"level -3", [](HandProfile& p) { p.level = -3; }},
      {"level past the last", [](HandProfile& p) { p.level = KoGameData::kLastLevel + 1; }},
      {"level with a high byte flipped", [](HandProfile& p) { p.level |= 0x7F000000; }},
      {"a timer started on the last day, ending after it",
       [](HandProfile& p) { p.timers[0].startDateBits = uint64_t(DateTime::kMaxTicks - TimeSpan::kTicksPerHour) | kLocal; }},
      {"a timer started at the last tick",
       [](HandProfile& p) { p.timers[1].startDateBits = uint64_t(DateTime::kMaxTicks) | kLocal; }},
  };
  for (const Case& c : cases) {
    HandProfile p = handProfileWithTimers();
    c.damage(p);
    const SaveFileReadResult result = SaveFileReader::Read(DotNetProfileBytes(p));
    EXPECT_FALSE(result.data) << c.what;
    EXPECT_FALSE(result.error.empty()) << c.what;
  }
}

// The ends of every range are values the game writes: they load as they are.
TEST(SaveFile, TheEndsOfEveryRangeLoadUnchanged) {
  std::vector<std::function<void(HandProfile&)>> edges = {
      [](HandProfile& p) { p.coins = 0; },
      [](HandProfile& p) {
        // The level and maxStep change together, because the hand profile's maxStep of 2 belongs
        // to level 7.
        p.level = 1;
        p.maxStep = 1;
      },
      [](HandProfile& p) {
        p.level = KoGameData::kLastLevel;
        p.maxStep = 19;
      },
      [](HandProfile& p) { p.volume = 0; },
      [](HandProfile& p) { p.volume = 1; },
      [](HandProfile& p) {
        // A bet step of 19 loads unchanged although maxStep is 2: the reader does not hold bet
        // steps to the steps the level has opened.
        p.viredOradBetStep = 0;
        p.dirediruvoBetStep = 19;
      },
      [](HandProfile& p) { p.boostedSpins = 0; },
      [](HandProfile& p) { p.boostedSpins = 200; },
      [](HandProfile& p) { p.installDays = -1; },
      [](HandProfile& p) { p.xp = 1400; },  // a level-up the game saved just before its level
      [](HandProfile& p) { p.xp = 0; },
      [](HandProfile& p) { p.timers[0].timeTicks = 0; },
      [](HandProfile& p) { p.timers[0].timeTicks = KoGameData::kLongestTimer.ticks(); },
      [](HandProfile& p) {  // a timer ending on the calendar's last tick
        // The start is the last tick minus the duration, so start plus duration is exactly
        // kMaxTicks, which still counts as inside the calendar.
        p.timers[0].timeTicks = KoGameData::kLongestTimer.ticks();
        p.timers[0].startDateBits = uint64_t(DateTime::kMaxTicks - KoGameData::kLongestTimer.ticks()) | kLocal;
      },
  };
  for (size_t i = 0; i < edges.size(); ++i) {
    HandProfile p = handProfileWithTimers();
    edges[i](p);
    const std::vector<uint8_t> bytes = DotNetProfileBytes(p);
    const SaveFileReadResult result = SaveFileReader::Read(bytes);
    ASSERT_TRUE(result.data) << "edge " << i << ": " << result.error;
    // The message is evaluated only when the check fails, and then corrections has at least one
    // entry, so taking the first is valid.
    EXPECT_TRUE(result.corrections.empty()) << "edge " << i << ": " << result.corrections[0];
    EXPECT_EQ(SaveFileWriter::Write(*result.data), bytes) << "edge " << i;
  }
}

TEST(SaveFile, ATableThatReferencesTheRootIsRefused) {
  // timers -> the profile itself: a cycle the reader accepts as a graph, the profile refuses.
  std::vector<uint8_t> bytes = DotNetProfileBytes(handProfileWithTimers());
  // A reference is the byte 09 followed by a four-byte little-endian id; id 3 is the timers table.
  const std::vector<uint8_t> timersRef{0x09, 0x03, 0x00, 0x00, 0x00};
  auto at = std::search(bytes.begin(), bytes.end(), timersRef.begin(), timersRef.end());
  ASSERT_NE(at, bytes.end());
  // Changes the lowest byte of the id from 3 to 1, the id of the root profile. The length of the
  // stream and the other records stay as they were.
  at[1] = 0x01;
  SaveFileReadResult result = SaveFileReader::Read(bytes);
  EXPECT_FALSE(result.data);
}

}  // namespace
}  // namespace reelhall
