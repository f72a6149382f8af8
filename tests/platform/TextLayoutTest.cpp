/*
 * Checks how text is split, wrapped, aligned and shrunk to fit a box. The pure layout tests call
 * LayOutText with a measuring function of their own, while the label tests put a Text component on
 * a node and mostly read back what the headless backend was asked to draw. Both use the same
 * simple font widths, so expected numbers can be worked out by hand. Draw records need a frame to
 * have run, but a label's preferred size does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

// The headless stand-in font: every character half the font size wide, a sprite one font size,
// lines one font size apart.
float StandInWidth(const std::vector<TextRun>& line, float fontSize) {
  float width = 0;
  // A run with a sprite counts as one font size and its text is ignored. Text is measured in
  // bytes, which equals characters only for plain ASCII such as the strings used here.
  for (const TextRun& run : line) width += run.sprite.empty() ? 0.5f * fontSize * float(run.text.size()) : fontSize;
  return width;
}

// A line as readable text, its sprites as "[sprite]".
std::string Show(const TextLine& line) {
  std::string shown;
  for (const TextRun& run : line.runs) shown += run.sprite.empty() ? run.text : "[" + run.sprite + "]";
  return shown;
}

std::vector<std::string> ShowLines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) lines.push_back(Show(line));
  return lines;
}

TextLayout LayOut(const std::vector<TextRun>& runs, float boxWidth, bool wordWrap, TextAlign align = TextAlign::Left) {
  return LayOutText(runs, {boxWidth, 100}, align, 20, wordWrap,
                    [](const std::vector<TextRun>& line) { return StandInWidth(line, 20); });
}

struct SplitCase {
  const char* name;
  // Each run is written as its text followed by its sprite name, one of them empty.
  std::vector<TextRun> runs;
  std::vector<std::string> lines;
};

class TextLineSplit : public ::testing::TestWithParam<SplitCase> {};

// The box is far wider than these texts and wrapping is off, so newlines alone decide. A newline
// separates lines, so "\n" by itself gives two empty ones, while no runs at all give none. "\r\n"
// counts as one break, and a space before a break is kept.
TEST_P(TextLineSplit, LinesBreakAtEveryNewlineAndOnlyThere) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(ShowLines(LayOut(c.runs, 1000, false)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLineSplit,
    ::testing::Values(SplitCase{"OneLine", {{"Free spins: 10", ""}}, {"Free spins: 10"}},
                      SplitCase{"LabelWithABreak", {{"Mill \nSpins: 5", ""}}, {"Mill ", "Spins: 5"}},
                      SplitCase{"WindowsBreak", {{"Mill\r\nSpins", ""}}, {"Mill", "Spins"}},
                      SplitCase{"EmptyLineKeepsItsPlace", {{"Win\n\nBig", ""}}, {"Win", "", "Big"}},
                      SplitCase{"BreaksOnlyMakeEmptyLines", {{"\n", ""}}, {"", ""}},
                      SplitCase{"SpriteOnTheSecondLine",
                                {{"Total\n", ""}, {"", "coin.svg"}, {" 1,500", ""}},
                                {"Total", "[coin.svg] 1,500"}},
                      SplitCase{"BreakInsideALaterRun",
                                {{"", "coin.svg"}, {" 20\nper line", ""}},
                                {"[coin.svg] 20", "per line"}},
                      SplitCase{"NoRunsNoLines", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
  const char* name;
  std::vector<TextRun> runs;
  float boxWidth;
  std::vector<std::string> lines;
};

class TextWordWrap : public ::testing::TestWithParam<WrapCase> {};

// A line may fill the box exactly: "Free spins" is 100 wide in a box of 100. Spaces at the end of
// a line do not count, so "Spins" followed by three spaces stays whole in 50. A sprite and the
// amount after it have no space between them and move together: 40 + 20 + 30 exceeds 60, but 20 +
// 30 fits on the next line. A word wider than the box is not cut.
TEST_P(TextWordWrap, WrappingBreaksAtSpacesToFitTheBox) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(ShowLines(LayOut(c.runs, c.boxWidth, true)), c.lines);
}

// Ten units a character at font size 20.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextWordWrap,
    ::testing::Values(WrapCase{"FitsWhole", {{"Free spins", ""}}, 100, {"Free spins"}},
                      WrapCase{"BreaksBeforeTheWordThatOvershoots", {{"Free spins won today", ""}}, 100,
                               {"Free spins", "won today"}},
                      WrapCase{"SpacesAtTheBreakAreDropped", {{"Big   win", ""}}, 50, {"Big", "win"}},
                      WrapCase{"LongWordKeepsALineOfItsOwn", {{"Congratulations you won", ""}}, 80,
                               {"Congratulations", "you won"}},
                      WrapCase{"NewlinesStillBreak", {{"Mill\nSpins: 5", ""}}, 1000, {"Mill", "Spins: 5"}},
                      WrapCase{"SpriteStaysWithItsAmount",
                               {{"Win ", ""}, {"", "coin"}, {"100", ""}},
                               60,
                               {"Win", "[coin]100"}},
                      WrapCase{"TrailingSpacesDoNotBreak", {{"Spins   ", ""}}, 50, {"Spins   "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, WithoutWrappingALineWiderThanTheBoxStaysWhole) {
  EXPECT_EQ(ShowLines(LayOut({{"Free spins won today", ""}}, 50, false)), std::vector<std::string>{"Free spins won today"});
}

TEST(TextLayout, BlockIsTheWidestLineByTheLinesAndCentredInTheBox) {
  const TextLayout layout = LayOut({{"Mill \nSpins: 5\nOK", ""}}, 400, false);
  EXPECT_EQ(layout.block.lines, 3);
  // "Spins: 5" is the widest line, with 8 characters of 10 each.
  EXPECT_FLOAT_EQ(layout.block.width, 80);
  EXPECT_FLOAT_EQ(layout.block.height, 60);
  // Box 100 high, block 60: 20 above and 20 below, lines a line height apart.
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_FLOAT_EQ(layout.lines[0].offset.y, 20);
  EXPECT_FLOAT_EQ(layout.lines[1].offset.y, 40);
  EXPECT_FLOAT_EQ(layout.lines[2].offset.y, 60);
}

struct AlignCase {
  const char* name;
  TextAlign align;
  // Expected distance of each line's left edge from the left side of the box.
  float firstLeft, secondLeft;
};

class TextLineAlignment : public ::testing::TestWithParam<AlignCase> {};

// A label on the headless backend: "Mill \nSpins: 5" at font size 20 in a 400 x 100 box, lines
// 50 and 80 wide.
TEST_P(TextLineAlignment, EachLineIsAlignedOnItsOwn) {
  const AlignCase& c = GetParam();
  Harness harness;
  Node& node = harness.scene().AddChild("MillSpins");
  node.setSizeDelta({400, 100});
  Text& label = node.AddComponent<Text>("Mill \nSpins: 5");
  label.setFontSize(20);
  label.setAlignment(c.align);
  harness.advanceFrames(1);

  const auto texts = harness.draws().texts();
  ASSERT_EQ(texts.size(), 1u);
  const TextLayout layout = harness.draws().LayOut(texts[0]);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].offset.x, c.firstLeft);
  EXPECT_FLOAT_EQ(layout.lines[1].offset.x, c.secondLeft);
  // Two lines make a block 40 high, leaving (100 - 40) / 2 = 30 above it, and the second line
  // follows 20 further on.
  EXPECT_FLOAT_EQ(layout.lines[0].offset.y, 30);
  EXPECT_FLOAT_EQ(layout.lines[1].offset.y, 50);
}

// The lines are 50 and 80 wide in a box of 400. Centred, they start at (400 - 50) / 2 = 175 and
// (400 - 80) / 2 = 160, and right-aligned at 350 and 320.
INSTANTIATE_TEST_SUITE_P(Alignments, TextLineAlignment,
                         ::testing::Values(AlignCase{"Left", TextAlign::Left, 0, 0},
                                           AlignCase{"Center", TextAlign::Center, 175, 160},
                                           AlignCase{"Right", TextAlign::Right, 350, 320}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, LabelMeasuresItsWidestLineAndItsLines) {
  Harness harness;
  Node& node = harness.scene().AddChild("MillArrows");
  node.setSizeDelta({400, 100});
  Text& label = node.AddComponent<Text>("Mill \nArrows: 3");
  label.setFontSize(20);
  // "Arrows: 3" has 9 characters and outweighs "Mill " with its 5.
  EXPECT_FLOAT_EQ(label.preferredWidth(), 90);
  EXPECT_FLOAT_EQ(label.preferredHeight(), 40);

  label.setText("Mill arrows left: 3");
  label.setWordWrap(true);
  node.setSizeDelta({120, 100});
  // A width of 120 holds 12 characters: "Mill arrows" takes 11 and "left: 3" goes to the second
  // line, so the height is 2 x 20.
  EXPECT_FLOAT_EQ(label.preferredHeight(), 40) << "wrapped into two lines";
}

// Best fit, on the headless stand-in font: "$1,234,567" is 10 characters, 5 units wide per
// unit of font size.
struct FitCase {
  const char* name;
  const char* text;
  Vec2 box;
  float fontSize, minFontSize;
  bool bestFit;
  // The size expected in the draw record, which may be smaller than the size the label was given.
  float fitted;
};

class TextBestFit : public ::testing::TestWithParam<FitCase> {};

// The fitted size goes to the draw record and to fittedFontSize(), while fontSize() keeps the
// requested value. Growing or shrinking text can therefore be fitted again from the full size.
TEST_P(TextBestFit, BestFitShrinksTheFontUntilTheTextFits) {
  const FitCase& c = GetParam();
  Harness harness;
  Node& node = harness.scene().AddChild("Win");
  node.setSizeDelta(c.box);
  Text& label = node.AddComponent<Text>(c.text);
  label.setFontSize(c.fontSize);
  label.setMinFontSize(c.minFontSize);
  label.setBestFit(c.bestFit);
  harness.advanceFrames(1);

  const auto texts = harness.draws().texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].fontSize, c.fitted);
  EXPECT_FLOAT_EQ(label.fittedFontSize(), c.fitted);
  EXPECT_FLOAT_EQ(label.fontSize(), c.fontSize) << "the label keeps the size it was given";
}

// Ten characters are 5 times the font size wide, so a width of 100 allows 20. Two lines in a
// height of 30 allow 15. The minimum wins over fitting: at 25 the amount is 125 wide and
// overshoots its box of 100, and an empty box ends at the minimum as well.
INSTANTIATE_TEST_SUITE_P(
    Labels, TextBestFit,
    ::testing::Values(FitCase{"FitsAlready", "$1,234", {200, 40}, 30, 10, true, 30},
                      FitCase{"TooWideShrinks", "$1,234,567", {100, 40}, 30, 10, true, 20},
                      FitCase{"TooTallShrinks", "Mill \nSpins: 5", {400, 30}, 30, 10, true, 15},
                      FitCase{"NeverBelowTheMinimum", "$1,234,567", {100, 40}, 30, 25, true, 25},
                      FitCase{"OffKeepsTheSize", "$1,234,567", {100, 40}, 30, 10, false, 30},
                      FitCase{"EmptyBoxGoesToTheMinimum", "$1", {0, 0}, 30, 12, true, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, BestFitFollowsACountingUpAmountAndTheNodesScale) {
  Harness harness;
  Node& node = harness.scene().AddChild("Balance");
  node.setSizeDelta({100, 40});
  Text& label = node.AddComponent<Text>("$1,234");
  label.setFontSize(30);
  label.setBestFit(true);
  harness.advanceFrames(1);
  // Six characters at size 30 are 90 wide, which fits in 100 without shrinking.
  EXPECT_FLOAT_EQ(harness.draws().texts()[0].fontSize, 30);

  label.setText("$1,234,567");
  harness.advanceFrames(1);
  EXPECT_FLOAT_EQ(harness.draws().texts()[0].fontSize, 20);

  node.setLocalScale({2, 2});
  harness.advanceFrames(1);
  // The box is 100 wide in the label's own units whatever the scale, so the fit is still 20, and
  // the scale of 2 makes it 40 when drawn.
  EXPECT_FLOAT_EQ(harness.draws().texts()[0].fontSize, 40) << "fitted in the label's own units, then scaled";
}

TEST(TextLayout, WrappedLabelCarriesWrappingToTheBackend) {
  Harness harness;
  Node& node = harness.scene().AddChild("Info");
  node.setSizeDelta({100, 100});
  Text& label = node.AddComponent<Text>("Free spins won today");
  label.setFontSize(20);
  label.setWordWrap(true);
  harness.advanceFrames(1);
  const auto texts = harness.draws().texts();
  ASSERT_EQ(texts.size(), 1u);
  // The backend lays the text out again from the draw record alone, so the flag must travel with
  // it or the text would come back as one line.
  EXPECT_TRUE(texts[0].wordWrap);
  EXPECT_EQ(ShowLines(harness.draws().LayOut(texts[0])), (std::vector<std::string>{"Free spins", "won today"}));
}

}  // namespace
}  // namespace reelhall::platform
