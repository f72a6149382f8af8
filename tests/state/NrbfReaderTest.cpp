/*
 * Feeds NrbfReader byte streams in the .NET binary serialization format, some from sample files
 * and some built by hand with Bytes, and checks the object graph or the error that comes back. A
 * successful read gives a document whose root is an index into its objects, and At follows a value
 * to the object it stands for. A failed read gives no document and a message that is not empty.
 * The hand-built streams start from header(), which names object 1 as the root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "DotNetProfileBytes.h"
#include "state/NrbfReader.h"

namespace reelhall {
namespace {

using nrbf::NrbfReader;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;
using testing::Bytes;

// A file that cannot be opened yields an empty vector, not an error. The path starts at the source
// directory, so the working directory of the test does not matter.
std::vector<uint8_t> sample(const std::string& name) {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "fuzz/corpus/nrbf" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NrbfReader, ReferenceSamplesParse) {
  for (const char* name : {"binary_arrays.dat", "empty_string.dat", "game_data.dat", "primitive_arrays.dat",
                           "primitives.dat", "string_array.dat"}) {
    const std::vector<uint8_t> bytes = sample(name);
    // Tells a missing sample apart from one the reader refuses.
    ASSERT_FALSE(bytes.empty()) << name;
    const nrbf::ReadResult result = NrbfReader::Read(bytes);
    EXPECT_TRUE(result.document) << name << ": " << result.error;
  }
}

TEST(NrbfReader, PrimitivesSampleHoldsItsLocalDateAndSpan) {
  const nrbf::ReadResult result = NrbfReader::Read(sample("primitives.dat"));
  ASSERT_TRUE(result.document) << result.error;
  const Object& root = result.document->objects[result.document->root];
  EXPECT_EQ(root.layout->name, "TestData.Primitives");
  const Value* date = root.Member("datetime_v");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->primitive.type, PrimitiveType::DateTime);
  // A serialized DateTime keeps its kind in the top two bits, where 2 means local time, and its
  // ticks in the lower 62.
  EXPECT_EQ(date->primitive.bits >> 62, 2u);
  EXPECT_EQ(date->primitive.bits & 0x3FFF'FFFF'FFFF'FFFFULL, 1010101010u);
  // A TimeSpan is a plain count of ticks without kind bits, so it is compared whole.
  EXPECT_EQ(root.Member("timespan_v")->primitive.bits, 324161010u);
  EXPECT_EQ(root.Member("decimal_v")->primitive.type, PrimitiveType::Decimal);
}

TEST(NrbfReader, StringArraySampleResolvesNullRunsAndReferences) {
  const nrbf::ReadResult result = NrbfReader::Read(sample("string_array.dat"));
  ASSERT_TRUE(result.document) << result.error;
  const nrbf::Document& doc = *result.document;
  // The root is an index, not an object id.
  const Object& array = doc.objects[doc.root];
  ASSERT_EQ(array.kind, Object::Kind::Array);
  ASSERT_EQ(array.values.size(), 9u);
  EXPECT_EQ(doc.At(array.values[0]).text, "Hello World");
  EXPECT_EQ(array.values[2].kind, Value::Kind::Null);
  // One null-run record fills several slots, and each of them must come out as a null of its own.
  for (size_t i : {4u, 5u, 6u}) EXPECT_EQ(array.values[i].kind, Value::Kind::Null) << i;
  // The last slots refer back to strings written earlier.
  EXPECT_EQ(&doc.At(array.values[7]), &doc.At(array.values[0]));
  // Comparing addresses shows that both slots lead to the same object, not to two equal strings.
  EXPECT_EQ(&doc.At(array.values[8]), &doc.At(array.values[3]));
}

// A small valid message: a class with an Int32, a String and an Object member, then an end.
Bytes header() { return std::move(Bytes().u8(0x00).i32(1).i32(-1).i32(1).i32(0)); }

Bytes smallMessage() {
  Bytes b = header();
  // Declares library 2, which the class record below names as its own at its end.
  b.u8(0x0C).i32(2).str("Lib");
  // Class record for object 1: the name, three member names, then one type byte for each member.
  // The 0x08 after them says that the primitive is an Int32.
  b.u8(0x05).i32(1).str("C").i32(3).str("a").str("b").str("c").u8(0x00).u8(0x01).u8(0x02).u8(0x08).i32(2);
  // The member values follow in declared order: 7, then a new string with id 3, then a reference
  // back to id 3.
  b.i32(7).u8(0x06).i32(3).str("text").u8(0x09).i32(3);
  // The end record; MalformedMessagesFailCleanly cuts off this byte to get its truncated message.
  b.u8(0x0B);
  return b;
}

TEST(NrbfReader, SmallMessageResolvesItsReference) {
  const nrbf::ReadResult result = NrbfReader::Read(smallMessage().data);
  ASSERT_TRUE(result.document) << result.error;
  const nrbf::Document& doc = *result.document;
  const Object& root = doc.objects[doc.root];
  EXPECT_EQ(root.Member("a")->primitive.bits, 7u);
  EXPECT_EQ(&doc.At(*root.Member("c")), &doc.At(*root.Member("b")));
}

TEST(NrbfReader, MalformedMessagesFailCleanly) {
  // Puts a header and library 2 in front, so a case has to spell out just the class record it is
  // about.
  auto withClass = [](auto members) {
    Bytes b = header();
    b.u8(0x0C).i32(2).str("Lib");
    members(b);
    return b.data;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> truncated = smallMessage().data;
  // Removes the end record and nothing else, so the objects are complete but the message is not.
  truncated.pop_back();
  // The cases go from framing (no input, no end, wrong version) through ids and references to
  // lengths, strings and values. The huge arrays claim 2147483647 elements with almost no data
  // behind them; the length is just a claim, and the reader has to refuse it.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"no MessageEnd", truncated},
      {"header not first", Bytes().u8(0x0C).i32(2).str("Lib").data},
      {"version 2.0", Bytes().u8(0x00).i32(1).i32(-1).i32(2).i32(0).u8(0x0B).data},
      {"root id 0", Bytes().u8(0x00).i32(0).i32(-1).i32(1).i32(0).u8(0x0B).data},
      {"root missing", header().u8(0x0B).data},
      {"id 0", header().u8(0x06).i32(0).str("x").u8(0x0B).data},
      {"duplicate id", header().u8(0x06).i32(1).str("x").u8(0x06).i32(1).str("y").u8(0x0B).data},
      {"library and object share an id", header().u8(0x0C).i32(1).str("L").u8(0x06).i32(1).str("y").u8(0x0B).data},
      {"dangling reference", header().u8(0x10).i32(1).i32(1).u8(0x09).i32(99).u8(0x0B).data},
      {"reference of the wrong kind",
       header().u8(0x06).i32(2).str("s").u8(0x11).i32(1).i32(1).u8(0x09).i32(3).u8(0x10).i32(3).i32(0).u8(0x0B).data},
      {"record type 18", header().u8(18).u8(0x0B).data},
      {"record type 21", header().u8(21).u8(0x0B).data},
      {"reference at the top level", header().u8(0x09).i32(1).u8(0x0B).data},
      {"member type 8", withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(1).str("a").u8(0x08); })},
      {"primitive type 4", withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(1).str("a").u8(0x00).u8(0x04); })},
      {"primitive type 18", withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(1).str("a").u8(0x00).u8(18); })},
      {"undeclared library", header().u8(0x05).i32(1).str("C").i32(0).i32(9).u8(0x0B).data},
      {"duplicate member names",
       withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(2).str("a").str("a").u8(0).u8(0).u8(8).u8(8).i32(2); })},
      {"negative member count", withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(-1); })},
      {"negative array length", header().u8(0x10).i32(1).i32(-5).u8(0x0B).data},
      {"huge array length", header().u8(0x0F).i32(1).i32(0x7FFFFFFF).u8(0x08).u8(0x0B).data},
      {"huge object array", header().u8(0x10).i32(1).i32(0x7FFFFFFF).u8(0x0E).i32(0x7FFFFFFF).u8(0x0B).data},
      {"null run of 0", header().u8(0x10).i32(1).i32(2).u8(0x0D).u8(0).u8(0x0B).data},
      {"null run past the end", header().u8(0x10).i32(1).i32(2).u8(0x0D).u8(3).u8(0x0B).data},
      {"null run in a class",
       withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(2).str("a").str("b").u8(2).u8(2).i32(2).u8(0x0D).u8(2); })},
      {"rectangular rank 0", header().u8(0x07).i32(1).u8(2).i32(0).u8(0x02).u8(0x0B).data},
      {"single array with rank 2", header().u8(0x07).i32(1).u8(0).i32(2).i32(1).i32(1).u8(0x02).u8(0x0B).data},
      {"length with a fifth byte continuing", header().u8(0x06).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F).data},
      {"length past the data", header().u8(0x06).i32(1).u8(0x10).u8('a').data},
      {"invalid UTF-8", header().u8(0x06).i32(1).u8(2).u8(0xC0).u8(0x80).u8(0x0B).data},
      {"UTF-16 surrogate", header().u8(0x06).i32(1).u8(3).u8(0xED).u8(0xA0).u8(0x80).u8(0x0B).data},
      {"DateTime above the maximum",
       withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(1).str("d").u8(0).u8(13).i32(2).u64(0x3FFF'FFFF'FFFF'FFFFULL); })},
      {"ClassWithId of no class", header().u8(0x06).i32(2).str("s").u8(0x01).i32(1).i32(2).u8(0x0B).data},
      {"typed primitive in a string slot",
       withClass([](Bytes& b) { b.u8(0x05).i32(1).str("C").i32(1).str("a").u8(1).i32(2).u8(0x08).u8(0x08).i32(1); })},
  };
  for (const Case& c : cases) {
    const nrbf::ReadResult result = NrbfReader::Read(c.bytes);
    EXPECT_FALSE(result.document) << c.what;
    // A refusal must also say why, since callers show or log this text.
    EXPECT_FALSE(result.error.empty()) << c.what;
  }
}

// Nesting is read with an explicit stack: a chain far deeper than any call stack would take.
TEST(NrbfReader, DeepNestingNeedsNoRecursion) {
  constexpr int kDepth = 200'000;
  Bytes b = header();
  // Each array has a single slot, and the next array record fills it, so array i + 1 sits inside
  // array i. The ids start at 1 to match the root in the header.
  for (int i = 0; i < kDepth; ++i) b.u8(0x10).i32(i + 1).i32(1);
  // A null fills the slot of the innermost array and so completes all the arrays around it.
  b.u8(0x0A);
  b.u8(0x0B);
  const nrbf::ReadResult result = NrbfReader::Read(b.data);
  ASSERT_TRUE(result.document) << result.error;
  // Only the arrays count as objects; the closing null adds none.
  EXPECT_EQ(result.document->objects.size(), size_t(kDepth));
}

TEST(NrbfReader, ObjectCyclesStayAGraph) {
  // Two object arrays that hold each other.
  Bytes b = header();
  // Refers to object 2 before it has been written, so references can be resolved only once the
  // later records are known.
  b.u8(0x10).i32(1).i32(1).u8(0x09).i32(2);
  b.u8(0x10).i32(2).i32(1).u8(0x09).i32(1);
  b.u8(0x0B);
  const nrbf::ReadResult result = NrbfReader::Read(b.data);
  ASSERT_TRUE(result.document) << result.error;
  const nrbf::Document& doc = *result.document;
  // Two steps, from array 1 to array 2 and back, must end at the root object itself.
  EXPECT_EQ(&doc.At(doc.At(doc.objects[doc.root].values[0]).values[0]), &doc.objects[doc.root]);
}

}  // namespace
}  // namespace reelhall
