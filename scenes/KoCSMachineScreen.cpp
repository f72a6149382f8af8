/*
 * Assembles the classic-seven machine screen: the common machine screen is built with this theme's
 * classes, then the free-game pop-up and the card gamble are added on its root and wired to it.
 * The wiring goes both ways, since the reels need the alert and the gamble while the alert needs
 * the reels, so the base screen has to come first. The top panel's coin panel is shared by the
 * pop-up and the gamble.
 */
#include "scenes/KoCSMachineScreen.h"

#include <functional>
#include <string>

#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoInfo.h"
#include "panels/KoStyle.h"
#include "panels/KoTopPanel.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/KoLFMachineScreen.h"
#include "themes/classic_seven/KoCSFreeGamePanel.h"
#include "themes/classic_seven/KoCSReels.h"
#include "themes/classic_seven/KoCSSymbol.h"
#include "themes/classic_seven/KoCSWinAlert.h"
#include "themes/farm/KoLFBGAlertBoard.h"

namespace reelhall {

namespace {

using platform::Node;

// Has static lifetime, so it stays valid whether a panel copies it or keeps a reference.
const KoFreeGamePlate kFreeGamePlate{"art/classic_seven/free_game_plate.svg"};

KoMachineScreenFactory ClassicSevenFactory() {
  KoMachineScreenFactory factory =
      KoMachineScreenFactory::Of<KoCSReels, KoCSBottomPanel, KoLFTopPanel, KoCSFreeGamePanel, KoCSSymbol, KoInfo>();
  // Replaces the panel builder that `Of` set up, because this panel also needs its own plate and
  // the farm dressing. The class is still KoCSFreeGamePanel, which the cast in
  // BuildClassicSevenMachineScreen relies on.
  factory.freeGamePanel = [](Node& page) -> KoFreeGamePanel& {
    KoCSFreeGamePanel& panel = KoFreeGamePanel::Build<KoCSFreeGamePanel>(page);
    panel.setPlate(kFreeGamePlate);
    return detail::DressFarmFreeGamePanel(panel);
  };
  return factory;
}

// One row of the pop-up's board: a caption over a value; returns the value's label.
platform::Text& AddBoardRow(Node& row, const char* caption) {
  Node& captionNode = row.AddChild("Caption");
  captionNode.setSizeDelta({300, 36});
  captionNode.setAnchoredPosition({0, 34});
  KoStyle::Caption(captionNode, caption, 28, {.color = KoPalette::PaleGold});
  Node& value = row.AddChild("Value");
  value.setSizeDelta({300, 80});
  value.setAnchoredPosition({0, -20});
  // The 0 is a placeholder until the board writes the real value through the returned label.
  platform::Text& label = KoStyle::Caption(value, "0", 72, KoStyle::Headline);
  label.setGradient(KoPalette::PaleGold, KoPalette::DeepGold);
  return label;
}

// The scatter win's pop-up: FREE GAMES on the title, the free spins and the multiplier side by
// side on the board, COLLECT under them.
KoCSWinAlert& BuildWinAlert(Node& root, KoBankCoinPanel* coins, KoCSReels* reels) {
  KoCSWinAlert& alert = KoAlertRewardAnim::Build<KoCSWinAlert>(root, coins, "art/ui/ribbon_title.svg");
  // The title is optional: with no title node, or no "Title" child in it, the pop-up is built
  // without the caption.
  if (Node* title = alert.title ? alert.title->Find("Title") : nullptr) {
    Node& caption = title->AddChild("Caption");
    caption.setSizeDelta({560, 80});
    caption.setAnchoredPosition({0, 6});
    KoStyle::Caption(caption, "FREE GAMES", 54);
  }
  // The prize rows hang on the board's first child, so the alert's builder must have given the
  // board at least one.
  Node& boardPicture = alert.board->GetChild(0);
  Node& rows = boardPicture.AddChild("Prizes");
  rows.setSizeDelta({700, 200});
  rows.setAnchoredPosition({0, -10});
  KoLFBGAlertBoard& board = rows.AddComponent<KoLFBGAlertBoard>();
  Node& spins = rows.AddChild("FreeSpins");
  spins.setSizeDelta({300, 160});
  // The two columns are 300 wide and their positions, -170 and 170, lie 340 apart, which leaves a
  // gap of 40 between them.
  spins.setAnchoredPosition({-170, 0});
  board.freeSpinsNode = &spins;
  board.freeSpinsLabel = &AddBoardRow(spins, "FREE SPINS");
  Node& multiplier = rows.AddChild("Multiplier");
  multiplier.setSizeDelta({300, 160});
  multiplier.setAnchoredPosition({170, 0});
  board.multiplierNode = &multiplier;
  board.multiplierLabel = &AddBoardRow(multiplier, "MULTIPLIER");
  // The script is handed over once its nodes and labels are set, so the alert gets a complete
  // board.
  alert.boardScript = &board;
  alert.reels = reels;
  return alert;
}

}  // namespace

KoCSMachineScreen BuildClassicSevenMachineScreen(Node& parent, const KoMachineDefinition& machine) {
  KoCSMachineScreen cs;
  cs.screen = BuildMachineScreen(parent, machine, ClassicSevenFactory());
  KoMachineScreen& screen = cs.screen;
  // The common screen holds base-class pointers. Each cast gives null if the factory made another
  // class, and the wiring below is skipped for null reels or a null bottom panel.
  cs.reels = dynamic_cast<KoCSReels*>(screen.reels);
  cs.bottomPanel = dynamic_cast<KoCSBottomPanel*>(screen.bottomPanel);
  cs.freeGamePanel = dynamic_cast<KoCSFreeGamePanel*>(screen.freeGamePanel);
  // Without a top panel there is no coin panel, and the pop-up and the gamble are built with null.
  KoBankCoinPanel* coins = screen.topPanel ? screen.topPanel->coinPanel : nullptr;
  cs.winAlert = &BuildWinAlert(*screen.root, coins, cs.reels);
  DressAlert(cs.winAlert->board, cs.winAlert->title, screen.alertArt);
  // Closes the loop: the alert already got its reels in BuildWinAlert, and the reels could get
  // their alert only after it was built.
  if (cs.reels) cs.reels->alert = cs.winAlert;
  // Both the `alert` and the `gamble` of the returned parts are dereferenced below, so BuildGamble
  // has to supply them.
  cs.gamble = BuildGamble<KoCSGamble>(*screen.root, coins, screen.bottomPanel);
  DressAlert(cs.gamble.alert->board, cs.gamble.alert->title, screen.alertArt);
  if (cs.bottomPanel) {
    cs.bottomPanel->AddGambleButton();
    // The button and the reels must use the same gamble object, so that the stake played from the
    // panel is the one kept for these reels.
    cs.bottomPanel->gambleGame = cs.gamble.gamble;
  }
  if (KoCSReels* reels = cs.reels) {
    // The stake at risk lives in the machine's feature file, paid once across a kill.
    reels->gamble = cs.gamble.gamble;
    KeepStakeInFeatureFile(*cs.gamble.gamble, *reels, true);
  }
  return cs;
}

}  // namespace reelhall
