/*
 * Builds the pick bonus as a node tree: the layer with its tallies, tiles and strike row, then the
 * win pop-up, then the start pop-up. The helpers add nodes and store plain pointers to their
 * components in the game, the tiles and the pop-ups, while the nodes themselves belong to the
 * parent. The game comes before the pop-ups because both point to it, and its own pointer to the
 * win pop-up is filled in afterwards. BuildPickBonus returns the pieces its caller needs to reach.
 */
#include "themes/gems/KoLLGPickBonus.h"

#include <memory>
#include <string>

#include "panels/KoAlert.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoStyle.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "themes/gems/KoLLGBGPickSymbol.h"
#include "themes/gems/KoLLGBGStartAlert.h"
#include "themes/gems/KoLLGBSWinAlert.h"
#include "themes/gems/KoLLGBonusGame.h"
#include "panels/KoStrikeBox.h"

namespace reelhall {

namespace {

using platform::Node;
using platform::Text;
using platform::Vec2;

// Four tiles in a row across the board, the tallies above them, the strike row under them, each
// on its band of the board's art; the hint under the board.
constexpr float kTileSize = 200;
// Measured from centre to centre: tiles 200 wide leave gaps of 30, and four of them span 3 * 230 +
// 200 = 890 of the board's 1060.
constexpr float kTileSpacing = 230;
constexpr float kTilesY = 0;
constexpr float kTalliesY = 200;
constexpr float kStrikesY = -180;
constexpr float kStrikeBoxSize = 70;
constexpr float kStrikeBoxSpacing = 86;
// The values read white to pale gold, as the gems' lettering does.
constexpr platform::Color kValueTop = platform::Color::FromHex(0xFFFFFF);
constexpr platform::Color kValueBottom = platform::Color::FromHex(0xFFC83D);

Text& PlaceCaption(Node& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
                   const std::string& text, const KoTextStyle& style = {}) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  // The text is returned so that a caller can keep its address; the node owns it, so the pointer
  // lasts only as long as the node.
  return KoStyle::Caption(n, text, fontSize, style);
}

Node& PlaceArt(Node& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(position);
  // Pictures placed here take no presses, so a backdrop or strike mark cannot catch one meant for
  // a tile.
  n.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return n;
}

std::vector<std::string> TileFaces() {
  std::vector<std::string> faces;
  // The position in the list is the level that SetLevel looks up, so the paths must stay in order,
  // tile_0 to tile_9.
  for (int level = 0; level < KoLLGBonusGame::maxLevels; ++level)
    faces.push_back("art/gems/pick/tile_" + std::to_string(level) + ".svg");
  return faces;
}

KoLLGBGPickSymbol& BuildTile(Node& layer, int index) {
  Node& tile = layer.AddChild("Tile_" + std::to_string(index));
  tile.setSizeDelta({kTileSize, kTileSize});
  // Centres the row on the board: indexes 0 to 3 land at -345, -115, 115 and 345. The 1.5 is half
  // of the last index, so it holds for four tiles only and must change with maxNumOptions.
  tile.setAnchoredPosition({(static_cast<float>(index) - 1.5f) * kTileSpacing, kTilesY});
  const std::vector<std::string> faces = TileFaces();
  platform::Image& face = tile.AddComponent<platform::Image>(faces.front());
  platform::Toggle& toggle = tile.AddComponent<platform::Toggle>();
  Text& value = PlaceCaption(tile, "Value", {0, 0}, {kTileSize - 16, 90}, 56, "", KoStyle::Headline);
  value.setBestFit(true);
  // The gradient must be on the text before the tile's Awake, which copies it into startColor, the
  // colour of a picked prize.
  value.setGradient(kValueTop, kValueBottom);
  KoLLGBGPickSymbol& symbol = tile.AddComponent<KoLLGBGPickSymbol>();
  symbol.symbolSprites = faces;
  symbol.backgroundImage = &face;
  symbol.valueText = &value;
  symbol.toggle = &toggle;
  return symbol;
}

KoStrikeBox& BuildStrikeRow(Node& layer, int boxes) {
  Node& row = layer.AddChild("Strikes");
  row.setSizeDelta({600, kStrikeBoxSize});
  row.setAnchoredPosition({0, kStrikesY});
  // Centres the boxes, then moves them 80 to the right to make room for the caption. Three boxes
  // land at -6, 80 and 166, with the caption centred at -156; its right edge at -56 clears the
  // first box, which starts at -41.
  const float firstX = -(static_cast<float>(boxes) - 1) * kStrikeBoxSpacing / 2 + 80;
  PlaceCaption(row, "Caption", {firstX - 150, 0}, {200, 50}, 32, "STRIKES");
  KoStrikeBox& strikes = row.AddComponent<KoStrikeBox>();
  for (int i = 0; i < boxes; ++i) {
    const Vec2 at{firstX + static_cast<float>(i) * kStrikeBoxSpacing, 0};
    PlaceArt(row, "Slot_" + std::to_string(i), "art/gems/pick/strike_slot.svg", at, {kStrikeBoxSize, kStrikeBoxSize});
    Node& mark = PlaceArt(row, "Strike_" + std::to_string(i), "art/gems/pick/strike_mark.svg", at,
                          {kStrikeBoxSize, kStrikeBoxSize});
    mark.SetActive(false);
    // Only the marks go into the list, from left to right. The slots under them stay visible as
    // the empty boxes.
    strikes.strikeBoxes.push_back(&mark);
  }
  return strikes;
}

void BuildTallies(Node& layer, KoLLGBonusGame& game) {
  PlaceCaption(layer, "Title", {0, 290}, {700, 80}, 58, "PICK A GEM", KoStyle::Headline);
  // This text, like the X1 and the 0 below, only fills the place until Appear or Resume writes the
  // real tallies.
  game.levelText = &PlaceCaption(layer, "Level", {-300, kTalliesY}, {300, 50}, 34, "LEVEL 1 / 10");
  Node& multiplier = layer.AddChild("Multiplier");
  multiplier.setSizeDelta({160, 60});
  multiplier.setAnchoredPosition({0, kTalliesY});
  game.multiplierLabel = &PlaceCaption(multiplier, "Value", {0, 0}, {160, 60}, 44, "X1",
                                       {.color = KoPalette::Gold, .outline = KoPalette::Plum});
  // The game switches this node and not the label inside it, and shows it from a multiplier of 2
  // on.
  game.multilierEnable = &multiplier;
  multiplier.SetActive(false);
  PlaceCaption(layer, "WonCaption", {220, kTalliesY}, {140, 50}, 34, "WON");
  game.payoutText = &PlaceCaption(layer, "Payout", {370, kTalliesY}, {220, 56}, 44, "0",
                                  {.color = KoPalette::Gold, .outline = KoPalette::Bark});
  PlaceCaption(layer, "Hint", {0, -322}, {1000, 40}, 26,
               "A prize climbs a level, a strike fills a box: the full row ends the bonus");
}

platform::Button& BuildGreenButton(Node& parent, const std::string& name, const std::string& caption, Vec2 position) {
  Node& n = parent.AddChild(name);
  n.setSizeDelta({260, 86});
  n.setAnchoredPosition(position);
  n.AddComponent<platform::Image>("art/ui/button_collect.svg");
  platform::Button& button = n.AddComponent<platform::Button>();
  Node& text = n.AddChild("Caption");
  text.StretchToParent();
  KoStyle::Caption(text, caption, 36, KoStyle::ButtonCaption);
  return button;
}

// The button is handed back through the reference to a pointer, because the caller keeps it beside
// the pop-up that is returned.
KoLLGBGStartAlert& BuildStartAlert(Node& parent, KoLLGBonusGame& game, platform::Button*& startButton) {
  auto root = std::make_unique<Node>("PickStartAlert");
  const KoAlertParts parts = BuildAlertTree(*root, "art/ui/ribbon_title.svg");
  // Relies on the tree from BuildAlertTree having a node named Title under its title and an Image
  // on the board's first child.
  PlaceCaption(*parts.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "PICK BONUS");
  Node& board = parts.board->GetChild(0);
  board.GetComponent<platform::Image>()->setSprite("art/gems/pick/start_board.svg");
  KoLLGBGStartAlert& alert = root->AddComponent<KoLLGBGStartAlert>();
  alert.title = parts.title;
  alert.board = parts.board;
  alert.canvas = parts.canvas;
  alert.innerCanvas = parts.innerCanvas;
  alert.bonusGame = &game;
  // Between the board's two columns of gems (604 units apart), clear of their tips.
  PlaceCaption(board, "Rules", {0, 40}, {580, 50}, 22, "10 LEVELS, 4 GEMS EACH: PICK THE PRIZES");
  // The pop-up's Appear rewrites this text from its settings and hides it unless the multiplier is
  // above 1.
  alert.multiplierLabel = &PlaceCaption(board, "Multiplier", {0, -30}, {400, 70}, 50, "PRIZES X1",
                                        {.color = KoPalette::Gold, .outline = KoPalette::Plum});
  platform::Button& start = BuildGreenButton(*parts.buttons, "Start", "START", {0, -250});
  // The reference stays good after root is moved into the parent below, since that hands over
  // ownership and leaves the node where it is in memory.
  start.onClick.Subscribe([&alert] { alert.Answer(); });
  alert.startButton = &start;
  startButton = &start;
  parent.AddChild(std::move(root));
  return alert;
}

KoLLGBSWinAlert& BuildWinAlert(Node& parent, KoBankCoinPanel* coins, KoLLGBonusGame& game, KoReels* reels) {
  KoLLGBSWinAlert& alert = KoAlertRewardAnim::Build<KoLLGBSWinAlert>(parent, coins, "art/ui/ribbon_title.svg");
  alert.node().setName("PickWinAlert");
  PlaceCaption(*alert.title->Find("Title"), "Caption", {0, 6}, {560, 80}, 54, "BONUS WIN");
  // The pop-up reads the total from the game when it appears and clears it there once the coins
  // are paid, so it needs this link before it is shown.
  alert.bonusGame = &game;
  alert.reels = reels;
  Node& board = alert.board->GetChild(0);
  const KoTextStyle bonusStyle{.color = KoPalette::PaleGold, .outline = KoPalette::Plum};
  // This caption and the next share one place on the board, so at most one may show.
  // SetStrikeBonusUI shows the first for 0 strikes and the second for 1; any other number, such as
  // the -1 below, hides both.
  alert.noStrikeBonusUI = &PlaceCaption(board, "NoStrikeBonus", {0, -90}, {640, 56}, 38,
                                        "NO STRIKE BONUS!", bonusStyle).node();
  alert.oneStrikeBonusUI = &PlaceCaption(board, "OneStrikeBonus", {0, -90}, {640, 56}, 38,
                                         "ONE STRIKE BONUS!", bonusStyle).node();
  alert.SetStrikeBonusUI(-1);  // neither until a game ends
  return alert;
}

}  // namespace

KoLLGPickBonus BuildPickBonus(Node& parent, int strikeBoxes, KoBankCoinPanel* coins, KoReels* reels) {
  KoLLGPickBonus built;
  auto layerOwned = std::make_unique<Node>("PickBonus");
  Node& layer = *layerOwned;
  layer.StretchToParent();
  // Starts invisible until the game fades it in. The group must be on the node before the game's
  // Awake, which looks it up once; without it the game could neither fade the layer nor block
  // presses on it.
  layer.AddComponent<platform::CanvasGroup>().setAlpha(0);
  PlaceArt(layer, "Backdrop", "art/gems/pick/backdrop.svg", {0, 0}, {1280, 720});
  PlaceArt(layer, "Board", "art/gems/pick/board.svg", {0, -20}, {1060, 540});
  KoLLGBonusGame& game = layer.AddComponent<KoLLGBonusGame>();
  game.reels = reels;
  BuildTallies(layer, game);
  // A tile's place in this list is the index that the feature record stores for a pick, so a
  // changed order would turn over the wrong tiles on Resume.
  for (int i = 0; i < KoLLGBonusGame::maxNumOptions; ++i) game.pickSymbols.push_back(&BuildTile(layer, i));
  // Set while the layer is still apart from the parent, because the game's Awake takes the strike
  // limit from this row.
  game.StrikeBox = &BuildStrikeRow(layer, strikeBoxes);
  built.strikeBox = game.StrikeBox;
  built.tiles = game.pickSymbols;
  parent.AddChild(std::move(layerOwned));

  built.bonusGame = &game;
  built.winAlert = &BuildWinAlert(parent, coins, game, reels);
  built.collectButton = built.winAlert->collectButton;
  // Closes the circle between the game and its win pop-up. Without this link ShowAlarm only logs
  // an error, and the coins cannot be collected.
  game.alert = built.winAlert;
  built.startAlert = &BuildStartAlert(parent, game, built.startButton);
  return built;
}

}  // namespace reelhall
