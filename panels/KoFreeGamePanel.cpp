/*
 * Shows the free spins left and their win on a plate, and keeps both numbers itself. A changed
 * spin count also brings the plate up; taking it down needs setFreeSpinEnable(false), as a count
 * of 0 does not hide it. Labels and plate may be absent: the numbers are kept all the same.
 */
#include "panels/KoFreeGamePanel.h"

#include <string>

#include "panels/KoStyle.h"
#include "platform/Image.h"

namespace reelhall {

void KoFreeGamePanel::setFreeSpinEnable(bool value) {
  if (value == _freeSpinEnable) return;
  _freeSpinEnable = value;
  if (freeSpinNode) freeSpinNode->SetActive(value);
}

void KoFreeGamePanel::setFreeSpins(int32_t value) {
  if (value == _freeSpins) return;
  _freeSpins = value;
  setFreeSpinEnable(true);
  if (freeSpinsLabel) freeSpinsLabel->setText(std::to_string(value));
}

void KoFreeGamePanel::setWin(int64_t value) {
  _win = value;
  if (winLabel) winLabel->setText(std::to_string(value));
}

// Goes through setWin so that the stored win and its label change together.
void KoFreeGamePanel::AddWin(int64_t value) { setWin(_win + value); }

void KoFreeGamePanel::setPlate(const KoFreeGamePlate& plate) {
  if (auto* picture = freeSpinNode ? freeSpinNode->GetComponent<platform::Image>() : nullptr)
    picture->setSprite(plate.sprite);
  // Only the outline's colour changes; each figure keeps the outline width it had.
  for (platform::Text* figure : {freeSpinsLabel, winLabel})
    if (figure) figure->setOutline(plate.ink, figure->outlineWidth());
}

void KoFreeGamePanel::BuildTree(platform::Node& root, KoFreeGamePanel& panel) {
  // Over the reels' lower edge, just above the bottom bar.
  root.setAnchors({0.5f, 0}, {0.5f, 0});
  root.setPivot({0.5f, 0});
  root.setSizeDelta({420, 110});
  root.setAnchoredPosition({0, 135});

  platform::Node& plate = root.AddChild("FreeSpins");
  plate.StretchToParent();
  plate.AddComponent<platform::Image>("art/farm/free_game_plate.svg");
  // Matches the initial `_freeSpinEnable` of false. Were the plate active here,
  // setFreeSpinEnable(false) would return early and leave it showing.
  plate.SetActive(false);
  panel.freeSpinNode = &plate;

  const auto label = [&plate](const char* name, float x, const char* caption) -> platform::Text& {
    platform::Node& captionNode = plate.AddChild(std::string(name) + "Caption");
    captionNode.setSizeDelta({150, 28});
    captionNode.setAnchoredPosition({x, 24});
    KoStyle::Caption(captionNode, caption, 20, {.color = KoPalette::PaleGold, .outlineWidth = 0, .bold = false});
    // Narrower than its caption and shrinking as the win grows, so no figure runs over the rim.
    platform::Node& valueNode = plate.AddChild(name);
    valueNode.setSizeDelta({140, 44});
    valueNode.setAnchoredPosition({x, -14});
    platform::Text& value = KoStyle::Caption(valueNode, "0", 34, {.outline = KoPalette::Plum});
    value.setBestFit(true);
    value.setMinFontSize(18);
    return value;
  };
  // The plate's emblem takes its left end: both columns stand right of it.
  panel.freeSpinsLabel = &label("FreeSpinsLabel", -45, "FREE SPINS");
  // With value boxes 140 wide, the columns span -115 to 25 and 55 to 195, inside the plate's right
  // edge at 210.
  panel.winLabel = &label("WinLabel", 125, "WIN");
}

}  // namespace reelhall
