// The information pop-up's two pages on a built machine screen: the help page drawn from the
// machine's pay lines and its screen part's rules, and the button between the pages.
#include <algorithm>
#include <string>

#include "panels/KoInfo.h"
#include "panels/KoStyle.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

// Gives the tests the pop-up's pages and moves between them by clicking the same buttons a player
// uses.
class InfoPages : public MachineFixture {
 protected:
  KoInfo& info() { return *screen.info; }
  platform::Node& help() { return *info().helpPage; }
  // Collects the names in child order, so a comparison also checks the order of the patterns. The
  // prefix leaves out the page's other children, such as the rules.
  std::vector<std::string> Patterns() {
    std::vector<std::string> names;
    for (size_t i = 0; i < help().childCount(); ++i)
      if (help().GetChild(i).name().starts_with("Pattern_")) names.push_back(help().GetChild(i).name());
    return names;
  }
  void OpenInfo() {
    harness.click(*screen.topPanel->node().Find("Info"));
    harness.advance(0.5);
  }
  void TurnPage() { harness.click(*info().board->Find("Pages")); }
  std::string PageCaption() { return info().pageButtonCaption->text(); }
};

TEST_F(InfoPages, TheHelpPageShowsOnePatternPerLineWithExactlyThatLinesCellsMarked) {
  Build();
  // Guards the loops below, which would pass without checking anything if the machine had no
  // lines.
  ASSERT_EQ(machine.lines.size(), 20u);
  std::vector<std::string> expected;
  for (const KoLine& line : machine.lines) expected.push_back("Pattern_" + std::to_string(line.number));
  EXPECT_EQ(Patterns(), expected);
  for (const KoLine& line : machine.lines) {
    SCOPED_TRACE(line.number);
    platform::Node& pattern = *help().Find("Pattern_" + std::to_string(line.number));
    EXPECT_EQ(pattern.Find("Number")->GetComponent<platform::Text>()->text(), std::to_string(line.number));
    platform::Node& plate = *pattern.Find("Plate");
    // The number of children is checked as well as each cell by name, so a plate with an extra
    // cell fails: five columns of three rows make 15.
    ASSERT_EQ(plate.childCount(), size_t(machine.columns * machine.rows));
    for (int column = 0; column < machine.columns; ++column) {
      for (int row = 0; row < machine.rows; ++row) {
        const auto* cell = plate.Find("Cell_" + std::to_string(column) + "_" + std::to_string(row));
        ASSERT_NE(cell, nullptr);
        // The comparison works both ways: a cell on the line must have the mark's colour and a
        // cell off the line must not.
        const bool onLine = std::count(line.line.begin(), line.line.end(), KoCell{column, row}) > 0;
        EXPECT_EQ(cell->GetComponent<platform::Image>()->color() == KoPalette::Barn, onLine)
            << "cell " << column << ", " << row;
      }
    }
  }
}

TEST_F(InfoPages, RowZeroIsTheBottomRowOfAPattern) {
  Build();
  platform::Node& plate = *help().Find("Pattern_1/Plate");
  // Positions grow upward and to the right, so the cell of row 0 has the smaller y and that of
  // column 0 the smaller x.
  EXPECT_LT(plate.Find("Cell_0_0")->anchoredPosition().y, plate.Find("Cell_0_2")->anchoredPosition().y);
  EXPECT_LT(plate.Find("Cell_0_0")->anchoredPosition().x, plate.Find("Cell_4_0")->anchoredPosition().x);
}

TEST_F(InfoPages, EveryPatternStandsInsideTheBoardAboveTheRules) {
  nlohmann::json json = FixtureMachineJson();
  json["screen"]["info"]["rules"] = {"Three scatters start ten free spins."};
  Build(json);
  // Given as its lowest corner and its size: x runs from -550 to 550 and y from -310 to 310.
  const platform::Rect board{{-550, -310}, {1100, 620}};
  // The position is taken as the node's centre, so half the height is added to reach the upper
  // edge.
  const float rulesTop = help().Find("Rules")->anchoredPosition().y + help().Find("Rules")->sizeDelta().y / 2;
  for (const std::string& name : Patterns()) {
    SCOPED_TRACE(name);
    const platform::Node& pattern = *help().Find(name);
    // The size does not include the scale, so both are multiplied: a pattern 200 wide at scale 0.5
    // reaches 50 to each side of its centre.
    const platform::Vec2 half{pattern.sizeDelta().x * pattern.localScale().x / 2,
                              pattern.sizeDelta().y * pattern.localScale().y / 2};
    const platform::Vec2 at = pattern.anchoredPosition();
    EXPECT_GE(at.x - half.x, board.min.x);
    EXPECT_LE(at.x + half.x, board.min.x + board.size.x);
    EXPECT_LE(at.y + half.y, board.min.y + board.size.y);
    EXPECT_GE(at.y - half.y, rulesTop);
  }
}

TEST_F(InfoPages, TheRulesAreTheScreenPartsTextsOneParagraphEachAndABrokenEntryIsLeftOut) {
  nlohmann::json json = FixtureMachineJson();
  // The 7 is not a text. It must be dropped without taking the rules before and after it along.
  json["screen"]["info"]["rules"] = {"Three scatters start ten free spins.", 7, "Wilds double a line's win."};
  std::vector<std::string> errors;
  // Set up before Build, because the rules are read there. Only errors that mention the screen
  // part are kept, and each line is copied, since the view may not last beyond the call.
  platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error && line.find("screen.") != std::string_view::npos) errors.emplace_back(line);
  });
  Build(json);
  EXPECT_EQ(help().Find("Rules")->GetComponent<platform::Text>()->text(),
            "Three scatters start ten free spins.\nWilds double a line's win.");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("screen.rules"), std::string::npos);
}

TEST_F(InfoPages, AMachineWithoutPayLinesGivesTheRulesTheWholePage) {
  nlohmann::json json = FixtureMachineJson();
  json["wayPay"] = true;
  // With no lines there are no patterns and no heading over them, so the rules move to the centre
  // of the page and grow to more than 400 of the board's 620 in height.
  json["lines"] = nlohmann::json::array();
  json["screen"]["info"]["rules"] = {"Wins pay on adjacent reels from the left, any row."};
  Build(json);
  EXPECT_TRUE(Patterns().empty());
  EXPECT_EQ(help().Find("Heading"), nullptr);
  EXPECT_EQ(help().Find("Rules")->anchoredPosition().y, 0);
  EXPECT_GT(help().Find("Rules")->sizeDelta().y, 400);
  EXPECT_EQ(help().GetComponent<platform::Image>()->sprite(), "art/ui/help_board_rules.svg")
      << "one light slot behind the rules, not the patterns' and the rules' two";
}

TEST_F(InfoPages, ThePageButtonTurnsToTheHelpPageAndBackAndTheInformationOpensOnThePayTable) {
  Build();
  OpenInfo();
  ASSERT_TRUE(info().active());
  EXPECT_TRUE(info().payTablePage->activeSelf());
  EXPECT_FALSE(help().activeSelf());
  // The caption names the page the button leads to, not the one on show.
  EXPECT_EQ(PageCaption(), "HELP");
  TurnPage();
  EXPECT_EQ(info().page(), KoInfo::Page::Help);
  EXPECT_FALSE(info().payTablePage->activeSelf());
  EXPECT_TRUE(help().activeSelf());
  EXPECT_EQ(PageCaption(), "PAY TABLE");
  TurnPage();
  EXPECT_TRUE(info().payTablePage->activeSelf());
  EXPECT_FALSE(help().activeSelf());

  // Closes the pop-up while the help page is on show. Opening it again must go back to the pay
  // table, so the page cannot simply be kept from the last time.
  TurnPage();
  harness.click(*info().board->Find("Close"));
  harness.advance(0.5);
  ASSERT_FALSE(info().active());
  OpenInfo();
  EXPECT_EQ(info().page(), KoInfo::Page::PayTable);
  EXPECT_TRUE(info().payTablePage->activeSelf());
  EXPECT_FALSE(help().activeSelf());
}

}  // namespace
}  // namespace reelhall::testing
