/*
 * Lays out the pay table by code on a board whose card places are fixed. Fill splits the machine's
 * symbols into paying and special ones, sorts and cuts the lists to the places there are, and
 * works out a centre for each card from its index. AddCard and AddSpecialCard then share
 * AddCardNode for the card and its picture and add their own text. The wording comes from the
 * "info" object of the screen settings, and the figures from the symbols' reward lists.
 */
#include "scenes/KoPayTableBoard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace reelhall {
namespace {

platform::Text& AddBoardText(platform::Node& parent, const std::string& name, const std::string& text, float fontSize,
                             platform::Vec2 size, platform::Vec2 at) {
  platform::Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(at);
  return KoStyle::Caption(n, text, fontSize, {.color = KoPalette::Walnut, .outlineWidth = 0});
}

class PayTableBoard {
 public:
  // The cards drawn in art/ui/paytable_board.svg, centres from the board's centre: 4 x 2 line
  // cards of 225 x 170, then a row of three wider special cards.
  static constexpr int kColumns = 4, kCards = 8, kSpecialCards = 3;
  // With the steps below, line cards stand 20 apart across (245 - 225) and 10 apart down (180 -
  // 170), and special cards 15 apart (325 - 310). Changing a size means changing its step as well.
  static constexpr platform::Vec2 kCardSize{225, 170}, kSpecialSize{310, 104};
  static constexpr float kCardStepX = 245, kCardStepY = 180, kTopRowY = 147, kSpecialStepX = 325,
                         kSpecialRowY = -178;

  static void Fill(platform::Node& board, const KoMachineDefinition& machine, const KoScreenSettings& settings) {
    // The lists point into the machine's own symbols, so sorting and cutting them leaves the
    // machine untouched.
    std::vector<const KoSymbolData*> paying, special;
    for (const KoSymbolData& data : *machine.symbols) {
      // This test comes first, so a wild or scatter with rewards of its own still goes to the
      // special row. Any other symbol without rewards gets no card.
      if (SymbolCheck::IsWild(data.type) || SymbolCheck::IsScatter(data.type)) {
        special.push_back(&data);
      } else if (!data.rule.reward.empty()) {
        paying.push_back(&data);
      }
    }
    // Compares the last reward, the one for the longest run. The filter above keeps empty lists
    // out, which back() requires. The stable sort leaves symbols that pay the same in the
    // machine's order.
    std::stable_sort(paying.begin(), paying.end(), [](const KoSymbolData* a, const KoSymbolData* b) {
      return a->rule.reward.back() > b->rule.reward.back();
    });
    // Cut after sorting, so the symbols that fall off are the lowest paying.
    if (paying.size() > kCards) paying.resize(kCards);
    for (size_t i = 0; i < paying.size(); ++i) {
      // Index 5 is column 1, row 1: x = (1 - 1.5) * 245 = -122.5 and y = 147 - 180 = -33.
      // Subtracting 1.5 centres four columns on the board.
      const float x = (static_cast<float>(i % kColumns) - 1.5f) * kCardStepX;
      const float y = kTopRowY - static_cast<float>(i / kColumns) * kCardStepY;
      AddCard(board, *paying[i], {x, y});
    }
    const nlohmann::json* info = settings.Object("info");
    if (special.size() > kSpecialCards) special.resize(kSpecialCards);
    for (size_t i = 0; i < special.size(); ++i) {
      const std::string type = ToString(special[i]->type);
      // The three places are -325, 0 and 325. They do not depend on how many special symbols there
      // are, so a single one stands at the left.
      const float x = (static_cast<float>(i) - 1.0f) * kSpecialStepX;
      AddSpecialCard(board, *special[i], settings.Text(info, type.c_str()), {x, kSpecialRowY});
    }
    for (auto [key, y] : {std::pair{"header", 255.0f}, std::pair{"footer", -248.0f}}) {
      const std::string text = settings.Text(info, key);
      if (text.empty()) continue;
      platform::Text& line = AddBoardText(board, key, text, 20, {1000, 28}, {0, y});
      line.setBestFit(true);
      line.setMinFontSize(14);
    }
  }

 private:
  static platform::Node& AddCardNode(platform::Node& board, const KoSymbolData& data, platform::Vec2 size,
                                     platform::Vec2 centre, platform::Vec2 pictureSize, platform::Vec2 pictureAt) {
    platform::Node& card = board.AddChild("Pays_" + ToString(data.type));
    card.setSizeDelta(size);
    card.setAnchoredPosition(centre);
    platform::Node& picture = card.AddChild("Picture");
    picture.setSizeDelta(pictureSize);
    picture.setAnchoredPosition(pictureAt);
    auto& image = picture.AddComponent<platform::Image>(data.sprite);
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    return card;
  }

  static void AddCard(platform::Node& board, const KoSymbolData& data, platform::Vec2 centre) {
    platform::Node& card = AddCardNode(board, data, kCardSize, centre, {72, 72}, {0, 44});
    std::string pays;
    // A reward's index is its count less one. Rewards 0, 0, 5, 20, 100 give the lines "5  x100",
    // "4  x20" and "3  x5", as counts that pay nothing are left out. Stopping at 1 keeps the
    // unsigned count from wrapping below zero.
    for (size_t count = data.rule.reward.size(); count >= 1; --count) {
      const float multiple = data.rule.reward[count - 1];
      if (multiple <= 0) continue;
      if (!pays.empty()) pays += "\n";
      pays += std::to_string(count) + "  x" + KoUtilities::FormatFixed(multiple, multiple == std::floor(multiple) ? 0 : 1);
    }
    platform::Text& text = AddBoardText(card, "Pays", pays, 20, {200, 92}, {0, -36});
    // Four paying counts (a symbol that pays from two) must still fit under the picture.
    text.setBestFit(true);
    text.setMinFontSize(14);
  }

  // Wilds and scatters pay no line figure worth a card of their own; a label says what they do.
  static void AddSpecialCard(platform::Node& board, const KoSymbolData& data, const std::string& label,
                             platform::Vec2 centre) {
    // The picture spans -145 to -61 and the label -51 to 145, which leaves 10 between them inside
    // a card reaching from -155 to 155.
    platform::Node& card = AddCardNode(board, data, kSpecialSize, centre, {84, 84}, {-103, 0});
    platform::Text& text = AddBoardText(card, "Label", label, 20, {196, 92}, {47, 0});
    text.setWordWrap(true);
    text.setBestFit(true);
    text.setMinFontSize(13);
  }
};

}  // namespace

void FillPayTableBoard(platform::Node& board, const KoMachineDefinition& machine, const KoScreenSettings& settings) {
  PayTableBoard::Fill(board, machine, settings);
}

}  // namespace reelhall
