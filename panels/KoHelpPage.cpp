/*
 * Fills a help page with the pay lines, each drawn as a numbered grid of cells, and with the rules
 * as one block of text. FillHelpPage picks the parts: AddPatterns sizes one pattern, asks
 * PatternLayout for the row length and scale that fit the area, and places the patterns row by
 * row; AddRules takes the slot below them, or the whole board when there are no lines. Everything
 * is added as children of the page, so a second call on the same page would draw over the first.
 */
#include "panels/KoHelpPage.h"

#include <algorithm>
#include <string>

#include "panels/KoStyle.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace reelhall {
namespace {

// The light slots of art/ui/help_board.svg (1100 x 620): the patterns' area under the
// heading, the rules' area under it. A machine without lines has its rules on a board of one
// slot, art/ui/help_board_rules.svg.
constexpr platform::Vec2 kPatternArea{960, 275};
// Measured from the page's centre: the heading spans 234 to 270, the patterns -45.5 to 229.5 and
// the rules -256 to -70, so none overlaps another.
constexpr float kPatternAreaY = 92, kHeadingY = 252;
constexpr platform::Vec2 kRulesArea{960, 186};
constexpr float kRulesY = -163;
constexpr platform::Vec2 kRulesAlone{960, 460};
constexpr const char* kRulesBoard = "art/ui/help_board_rules.svg";
// One pattern at full size: the number, then the grid of cells on its plate.
constexpr float kCell = 20, kCellGap = 3, kPlatePadding = 4, kNumberWidth = 34;
constexpr platform::Vec2 kPatternGap{24, 8};
constexpr int kFewestPerRow = 5;

platform::Text& AddPageText(platform::Node& parent, const char* name, const std::string& text, float size,
                            platform::Vec2 box, platform::Vec2 at) {
  platform::Node& n = parent.AddChild(name);
  n.setSizeDelta(box);
  n.setAnchoredPosition(at);
  return KoStyle::Caption(n, text, size, {.color = KoPalette::Walnut, .outlineWidth = 0});
}

platform::Node& AddBox(platform::Node& parent, const std::string& name, platform::Vec2 size, platform::Vec2 at,
                       platform::Color color) {
  platform::Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(at);
  auto& image = n.AddComponent<platform::Image>();
  image.setColor(color);
  image.setRaycastTarget(false);
  return n;
}

// Where the patterns go: as many to a row as lets them be largest, never larger than full size.
struct PatternLayout {
  int perRow = 1;
  float scale = 1;
  platform::Vec2 step;

  // Tries each row length and keeps the largest scale; on a tie the shorter row stays. For 25
  // patterns of 154 x 74 (178 x 82 with gaps), 5 per row needs 5 rows and gives 275 / 410 = 0.67,
  // 7 per row needs 4 rows and gives 960 / 1246 = 0.77, and 8 gives 0.67, so 7 wins. `count` must
  // be at least 1, or the row length would be a zero divisor.
  static PatternLayout For(int count, platform::Vec2 pattern) {
    const platform::Vec2 full{pattern.x + kPatternGap.x, pattern.y + kPatternGap.y};
    PatternLayout best;
    best.scale = 0;
    for (int perRow = std::min(count, kFewestPerRow); perRow <= count; ++perRow) {
      const int rowsNeeded = (count + perRow - 1) / perRow;
      const float scale = std::min({1.0f, kPatternArea.x / (perRow * full.x), kPatternArea.y / (rowsNeeded * full.y)});
      if (scale > best.scale) best = {perRow, scale, {full.x * scale, full.y * scale}};
    }
    return best;
  }
};

void AddPattern(platform::Node& page, const KoLine& line, int columns, int rows, platform::Vec2 plateSize,
                platform::Vec2 at, float scale) {
  platform::Node& pattern = page.AddChild("Pattern_" + std::to_string(line.number));
  pattern.setSizeDelta({kNumberWidth + plateSize.x, plateSize.y});
  pattern.setAnchoredPosition(at);
  pattern.setLocalScale({scale, scale});
  // Number and plate share the pattern's width without a gap: with a 120 wide plate the number
  // spans -77 to -43 and the plate -43 to 77.
  AddPageText(pattern, "Number", std::to_string(line.number), 20, {kNumberWidth, plateSize.y},
              {-plateSize.x / 2, 0});
  platform::Node& plate = AddBox(pattern, "Plate", plateSize, {kNumberWidth / 2, 0}, KoPalette::Walnut);
  const float step = kCell + kCellGap;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      // Looks the cell up among the line's cells, so their order does not matter.
      const bool marked = std::any_of(line.line.begin(), line.line.end(),
                                      [&](KoCell cell) { return cell == KoCell{column, row}; });
      // Row 0 is the bottom row of the reels.
      const platform::Vec2 centre{(column - (columns - 1) / 2.0f) * step, (row - (rows - 1) / 2.0f) * step};
      AddBox(plate, "Cell_" + std::to_string(column) + "_" + std::to_string(row), {kCell, kCell}, centre,
             marked ? KoPalette::Barn : KoPalette::Cream);
    }
  }
}

void AddPatterns(platform::Node& page, std::span<const KoLine> lines, int columns, int rows) {
  AddPageText(page, "Heading", std::to_string(lines.size()) + " PAY LINES", 28, {1000, 36}, {0, kHeadingY});
  const platform::Vec2 plate{columns * kCell + (columns - 1) * kCellGap + 2 * kPlatePadding,
                             rows * kCell + (rows - 1) * kCellGap + 2 * kPlatePadding};
  const int count = static_cast<int>(lines.size());
  const PatternLayout layout = PatternLayout::For(count, {kNumberWidth + plate.x, plate.y});
  const int rowsNeeded = (count + layout.perRow - 1) / layout.perRow;
  for (int i = 0; i < count; ++i) {
    const int column = i % layout.perRow, row = i / layout.perRow;
    // Rows are centred as if full, so a short last row starts at the left like the others. Row 0
    // is the top one: with 4 rows it stands 1.5 steps above the area's centre.
    const platform::Vec2 at{(column - (layout.perRow - 1) / 2.0f) * layout.step.x,
                            kPatternAreaY + ((rowsNeeded - 1) / 2.0f - row) * layout.step.y};
    AddPattern(page, lines[static_cast<size_t>(i)], columns, rows, plate, at, layout.scale);
  }
}

void AddRules(platform::Node& page, const std::vector<std::string>& rules, bool wholePage) {
  // The board picture changes only when the rules have the page to themselves; otherwise the page
  // keeps the one with two slots.
  if (auto* board = page.GetComponent<platform::Image>(); board && wholePage) board->setSprite(kRulesBoard);
  std::string text;
  for (const std::string& rule : rules) text += (text.empty() ? "" : "\n") + rule;
  platform::Text& label = AddPageText(page, "Rules", text, 22, wholePage ? kRulesAlone : kRulesArea,
                                      {0, wholePage ? 0 : kRulesY});
  label.setAlignment(platform::TextAlign::Left);
  label.setWordWrap(true);
  // Long rules first wrap, then shrink from 22 down to 14 to stay within their slot.
  label.setBestFit(true);
  label.setMinFontSize(14);
}

}  // namespace

void FillHelpPage(platform::Node& page, std::span<const KoLine> lines, int columns, int rows,
                  const std::vector<std::string>& rules) {
  // PatternLayout cannot take a count of 0, so this check has to stay in front of it.
  if (!lines.empty()) AddPatterns(page, lines, columns, rows);
  if (!rules.empty()) AddRules(page, rules, lines.empty());
}

}  // namespace reelhall
