/*
 * Checks the symbol types and their numeric ranges, the pay rules, the dictionary built from
 * symbol data, and the symbol object that shows them on a picture. The plain tests feed hand-made
 * data straight to the functions. The fixture tests take a symbol through Awake, StartWith and
 * then SetType, and read the result from a recording picture that keeps the last value given to
 * it.
 */
#include <gtest/gtest.h>

#include "machine/KoSymbol.h"
#include "tests/machine/EngineTestSupport.h"

namespace reelhall::testing {
namespace {

TEST(KoSymbolType, NamesConvertBothWays) {
  for (KoSymbolType type : AllSymbolTypes()) {
    EXPECT_EQ(KoSymbolTypeFromName(ToString(type)), type) << ToString(type);
    EXPECT_EQ(KoSymbolTypeFromValue(static_cast<int>(type)), type);
  }
  // The count takes in SymbolNone and the range markers as well as the playable symbols, so adding
  // a member to the enum means changing this number.
  EXPECT_EQ(AllSymbolTypes().size(), 35u);
  EXPECT_EQ(ToString(KoSymbolType::SymbolFreeSpin_S_1), "SymbolFreeSpin_S_1");
  EXPECT_EQ(KoSymbolTypeFromName("Symbol_16"), KoSymbolType::Symbol_16);
  EXPECT_EQ(KoSymbolTypeFromName("symbol_1"), std::nullopt);
  EXPECT_EQ(KoSymbolTypeFromName("Symbol_17"), std::nullopt);
  EXPECT_EQ(KoSymbolTypeFromValue(17), std::nullopt);
  EXPECT_EQ(KoSymbolTypeFromValue(53), std::nullopt);
  // A value without a name prints as its digits, so ToString stays usable on a number cast from
  // outside the enum.
  EXPECT_EQ(ToString(static_cast<KoSymbolType>(42)), "42");
}

TEST(SymbolCheck, RangesIncludeTheirMarkers) {
  struct Case {
    int type;
    bool wild;
    bool scatter;
  };
  // Each range is probed at both ends and one step beyond: 19 and 24 are wild while 18 and 25 are
  // not, 29 and 52 are scatter while 28 and 53 are not.
  const Case cases[] = {{0, false, false},  {16, false, false}, {18, false, false}, {19, true, false},
                        {20, true, false},  {24, true, false},  {25, false, false}, {28, false, false},
                        {29, false, true},  {30, false, true},  {40, false, true},  {50, false, true},
                        {52, false, true},  {53, false, false}, {-1, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SymbolCheck::IsWild(c.type), c.wild) << c.type;
    EXPECT_EQ(SymbolCheck::IsScatter(c.type), c.scatter) << c.type;
    EXPECT_EQ(SymbolCheck::IsWild(static_cast<KoSymbolType>(c.type)), c.wild) << c.type;
  }
}

TEST(KoRule, WinPaysTheEntryOfTheMatchCount) {
  // Entry n - 1 of the reward list pays n matches, so 3 matches read the third entry, 5. A count
  // past the end takes the last entry, as 7 does with 100, and a count of 0 or less pays nothing.
  KoRule rule = Pays({0, 0, 5, 20, 100});
  KoRule scatter = Pays({0, 2, 10});
  // Two S1 fall short of 3 in the main game and pay 0, but reach the minimum of 2 in free spins
  // and pay the second entry, 2.
  scatter.scatterMinMain = 3;
  scatter.scatterMinFreespin = 2;
  struct Case {
    const KoRule* rule;
    int matchCount;
    KoSymbolType type;
    bool freespin;
    float expected;
  };
  const KoRule empty;
  const KoRule one = Pays({1.5f});
  const Case cases[] = {
      {&rule, -1, A, false, 0},     {&rule, 0, A, false, 0},     {&rule, 3, A, false, 5},
      {&rule, 5, A, false, 100},    {&rule, 7, A, false, 100},   {&one, 1, A, false, 1.5f},
      {&scatter, 2, S1, false, 0},  {&scatter, 2, S1, true, 2},  {&scatter, 3, S1, false, 10},
      {&scatter, 2, A, false, 2},  // the minimum applies to scatter types only
      {&empty, 3, A, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.rule->Win(c.matchCount, c.type, c.freespin), c.expected)
        << "count " << c.matchCount << " type " << ToString(c.type) << " freespin " << c.freespin;
}

TEST(KoSymbolPercent, TextIsPercentThenTypeName) {
  EXPECT_EQ((KoSymbolPercent{12.5f, KoSymbolType::Symbol_3}).ToString(), "12.5, Symbol_3");
  EXPECT_EQ((KoSymbolPercent{2, KoSymbolType::SymbolWild_1}).ToString(), "2, SymbolWild_1");
}

TEST(KoSymbolDictionary, DataNamingATypeTwiceIsRejectedAndLogged) {
  LogCapture log;
  EXPECT_FALSE(CreateDictionaryData(MakeData({{A, Pays({1})}, {W, {}}, {A, Pays({2})}})));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Symbol_1 twice"), std::string::npos);

  auto dictionary = CreateDictionaryData(MakeData({{A, Pays({1})}, {W, {}}}));
  ASSERT_TRUE(dictionary);
  EXPECT_EQ(dictionary->RuleOf(A).reward, std::vector<float>{1});
  // Find marks a missing type by returning null, while RuleOf hands back a rule with no rewards,
  // so its callers can read the rule without a check.
  EXPECT_EQ(dictionary->Find(B), nullptr);
  EXPECT_TRUE(dictionary->RuleOf(B).reward.empty());
}

// Records what a symbol does to its picture.
class RecordingPicture : public KoSymbolPicture {
 public:
  void SetLocalPosition(platform::Vec2 p) override { position = p; }
  void SetPivot(platform::Vec2 p) override { pivot = p; }
  void SetSize(platform::Vec2 s) override { size = s; }
  void SetSprite(const std::string& s) override { sprite = s; }
  void SetPreserveAspect(bool p) override { preserveAspect = p; }
  void SetNativeSize() override { size = {-1, -1}; }  // stands for "the sprite's own size"
  void SetColor(platform::Color c) override { color = c; }

  platform::Vec2 position, pivot, size;
  std::string sprite;
  bool preserveAspect = false;
  platform::Color color;
};

class KoSymbolTest : public ::testing::Test {
 protected:
  KoSymbolTest() {
    // MakeData returns read-only records, so they are copied into a vector whose wild entry can
    // still be changed.
    auto data = std::make_shared<std::vector<KoSymbolData>>(*MakeData({{A, Pays({1})}, {W, Pays({2})}}));
    (*data)[1].forcedTileHeight = true;
    symbol = std::make_unique<KoSymbol>(data, &picture);
    // A constructor cannot use the ASSERT macros, which return from the function, so this only
    // records a failure.
    EXPECT_TRUE(symbol->Awake());
    symbol->StartWith(A, {2, 1}, {50, 150}, {100, 90});
  }
  // Declared before the symbol, which is given its address, so that the picture is destroyed after
  // it.
  RecordingPicture picture;
  std::unique_ptr<KoSymbol> symbol;
};

TEST_F(KoSymbolTest, StartWithPlacesTheSymbolAndShowsItsTypeAtNativeSize) {
  EXPECT_EQ(symbol->cell(), KoCell(2, 1));
  EXPECT_EQ(symbol->type(), A);
  EXPECT_EQ(picture.position, (platform::Vec2{50, 150}));
  EXPECT_EQ(picture.sprite, "art/test/Symbol_1.svg");
  EXPECT_TRUE(picture.preserveAspect);
  EXPECT_EQ(picture.size, (platform::Vec2{-1, -1}));
  EXPECT_EQ(picture.pivot, (platform::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(symbol->Rule().reward, std::vector<float>{1});
}

TEST_F(KoSymbolTest, ForcedTileHeightStretchesThePictureToTheCell) {
  symbol->SetType(W, false);
  EXPECT_FALSE(picture.preserveAspect);
  EXPECT_EQ(picture.size, (platform::Vec2{100, 90}));
  EXPECT_EQ(symbol->Rule().reward, std::vector<float>{2});
}

TEST_F(KoSymbolTest, HiddenTypeChangeKeepsThePictureButClearsTheReplacement) {
  KoSymbol other(symbol->data());
  symbol->setReplacement(&other);
  // With the second argument true the type, the current record and the replacement change at once,
  // and only the drawing stays behind.
  symbol->SetType(W, true);
  EXPECT_EQ(symbol->type(), W);
  EXPECT_EQ(symbol->replacement(), nullptr);
  EXPECT_EQ(picture.sprite, "art/test/Symbol_1.svg");
  EXPECT_EQ(symbol->curr()->type, W);
}

TEST_F(KoSymbolTest, SymbolNoneHidesThePictureAndKeepsTheType) {
  KoSymbol other(symbol->data());
  symbol->setReplacement(&other);
  // SymbolNone only blanks the picture here: type and replacement survive, unlike a type the data
  // lacks, which turns the symbol's own type into SymbolNone.
  symbol->SetType(None, false);
  EXPECT_EQ(symbol->type(), A);
  EXPECT_EQ(symbol->replacement(), &other);
  EXPECT_EQ(picture.sprite, "");
  EXPECT_EQ(picture.size, (platform::Vec2{0, 0}));
}

TEST_F(KoSymbolTest, TypeMissingFromTheDataIsLoggedAndShowsAnEmptyCell) {
  LogCapture log;
  symbol->SetType(B, false);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Symbol_2"), std::string::npos);
  EXPECT_EQ(symbol->type(), None);
  EXPECT_EQ(picture.sprite, "");
  EXPECT_TRUE(symbol->Rule().reward.empty());
}

TEST(KoSymbol, AwakeRefusesDataNamingATypeTwice) {
  LogCapture log;
  KoSymbol symbol(MakeData({{A, {}}, {A, {}}}));
  EXPECT_FALSE(symbol.Awake());
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(KoSymbol, WorksWithoutAPicture) {
  KoSymbol symbol(MakeData({{A, {}}, {W, {}}}));
  ASSERT_TRUE(symbol.Awake());
  symbol.StartWith(W, {0, 0}, {}, {});
  symbol.SetType(A, false);
  symbol.SetSymbolColor({});
  EXPECT_EQ(symbol.type(), A);
}

}  // namespace
}  // namespace reelhall::testing
