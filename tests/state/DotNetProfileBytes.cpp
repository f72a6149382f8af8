/*
 * Assembles the .NET binary formatter's message for a hand-written profile as a flat run of
 * records. The root object comes first and refers by id to the timer table, which is written after
 * it; the table in turn refers to its comparer and its array of pairs, and the pairs to the
 * timers. Ids 1 to 6 are fixed and those from 7 on are handed out per timer. Every id, count and
 * member order has to agree across the records, since nothing here checks them.
 */
#include "DotNetProfileBytes.h"

namespace reelhall::testing {

std::vector<uint8_t> DotNetProfileBytes(const HandProfile& p, const WriterVariant& v) {
  const std::string string = "[System.String, " + v.mscorlib + "]";
  const std::string timerData = "[KoTimerData, " + v.library + "]";
  const std::string dictionary = "System.Collections.Generic.Dictionary`2[" + string + "," + timerData + "]";
  const std::string comparer = v.comparer + "[" + string + "]";
  const std::string pair = "System.Collections.Generic.KeyValuePair`2[" + string + "," + timerData + "]";
  // With hashSize 0 the table has three members instead of four and p.timers is ignored, so a
  // profile with timers needs a hashSize above 0.
  const bool allocated = p.hashSize > 0;

  Bytes b;
  b.u8(0x00).i32(1).i32(-1).i32(1).i32(0);  // header
  b.u8(0x0C).i32(2).str(v.library);         // library
  // The 18 must equal the number of names and of type bytes below, and the values follow in the
  // same order.
  b.u8(0x05).i32(1).str("KoGameData").i32(18);
  for (const char* name : {"sound", "music", "highscore", "playcount", "ads", "coins", "installDate", "timers", "xp",
                           "level", "installDays", "selectedTheme", "maxStep", "dirediruvoBetStep", "viredOradBetStep",
                           "classicSevenBetStep", "volume", "boostedSpins"}) {
    b.str(name);
  }
  for (uint8_t type : {0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}) b.u8(type);
  // Extra type details, again in member order. The string member selectedTheme has none, so the
  // second line goes from installDays straight to maxStep.
  b.u8(0x01).u8(0x01).u8(0x0B).u8(0x0F).u8(0x01).u8(0x09).u8(0x0D).str(dictionary);
  b.u8(0x0B).u8(0x08).u8(0x08).u8(0x08).u8(0x08).u8(0x08).u8(0x08).u8(0x0B).u8(0x08);
  b.i32(2);
  b.u8(p.sound).u8(p.music).f32(p.highscore).i32(int32_t(p.playcount)).u8(p.ads).u64(uint64_t(p.coins));
  // The timers member is only a reference to id 3; the table itself follows once the root's values
  // are complete.
  b.u64(p.installDateBits).u8(0x09).i32(3);
  b.f32(p.xp).i32(p.level).i32(p.installDays);
  b.u8(0x06).i32(4).str(p.selectedTheme);
  b.i32(p.maxStep).i32(p.dirediruvoBetStep).i32(p.viredOradBetStep).i32(p.classicSevenBetStep).f32(p.volume);
  b.i32(p.boostedSpins);

  // The table (id 3), its comparer (5) and, once allocated, its pairs (6).
  b.u8(0x04).i32(3).str(dictionary).i32(allocated ? 4 : 3).str("Version").str("Comparer").str("HashSize");
  if (allocated) b.str("KeyValuePairs");
  b.u8(0x00).u8(0x03).u8(0x00);
  if (allocated) b.u8(0x03);
  b.u8(0x08).str(comparer).u8(0x08);
  if (allocated) b.str(pair + "[]");
  b.i32(p.version).u8(0x09).i32(5).i32(p.hashSize);
  if (allocated) b.u8(0x09).i32(6);
  b.u8(0x04).i32(5).str(comparer).i32(0);

  if (allocated) {
    b.u8(0x07).i32(6).u8(0x00).i32(1).i32(int32_t(p.timers.size())).u8(0x03).str(pair);
    int32_t next = 7;
    int32_t firstPair = 0;
    std::vector<int32_t> keyIds, valueIds;
    for (const HandTimer& timer : p.timers) {
      // Each timer uses three ids: the first gets pair -7 (7 with positiveStructIds), key 8 and
      // value 9, the second -10, 11 and 12.
      const int32_t pairId = v.positiveStructIds ? next : -next;
      ++next;
      // Only the first pair spells out its members; later ones name its id as their pattern. Zero
      // can mean "none yet" because ids start at 7.
      if (firstPair == 0) {
        firstPair = pairId;
        b.u8(0x04).i32(pairId).str(pair).i32(2).str("key").str("value").u8(0x01).u8(0x04).str("KoTimerData").i32(2);
      } else {
        b.u8(0x01).i32(pairId).i32(firstPair);
      }
      keyIds.push_back(next);
      b.u8(0x06).i32(next++).str(timer.key);
      valueIds.push_back(next);
      // Just a reference: the timers are written after the last pair, in the loop below, under the
      // ids kept in valueIds.
      b.u8(0x09).i32(next++);
    }
    for (size_t i = 0; i < p.timers.size(); ++i) {
      if (i == 0) {
        b.u8(0x05).i32(valueIds[0]).str("KoTimerData").i32(3).str("startDate").str("time").str("key");
        b.u8(0x00).u8(0x00).u8(0x01).u8(0x0D).u8(0x0C).i32(2);
      } else {
        b.u8(0x01).i32(valueIds[i]).i32(valueIds[0]);
      }
      // The timer's key refers to the string already written with its pair, so the text appears
      // once.
      b.u64(p.timers[i].startDateBits).u64(uint64_t(p.timers[i].timeTicks)).u8(0x09).i32(keyIds[i]);
    }
  }
  b.u8(0x0B);
  return b.data;
}

}  // namespace reelhall::testing
