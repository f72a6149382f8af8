/*
 * Gives a symbol its moon value and its tint whenever its type is set, and shows the value on a
 * label made on first need. A moon draws a value and stays white; other symbols hold 0 and turn
 * grey during free games.
 */
#include "themes/moon/KoSBWMSymbol.h"

#include <string>

#include "machine/KoReels.h"
#include "panels/KoStyle.h"
#include "platform/Text.h"
#include "platform/base/Random.h"

namespace reelhall {

namespace {

// The value sits on the lower part of the moon's face.
constexpr float kValueHeightShare = 0.34f;
constexpr float kValueFontShare = 0.24f;
constexpr platform::Color kValueOutline = platform::Color::FromHex(0x1B2350);

}  // namespace

// Each call with the moon type draws anew, even if the symbol was a moon already, so a value that
// must last has to be set again afterwards.
void KoSBWMSymbol::SetType(KoSymbolType t, bool hidden) {
  if (t == KoSymbolType::SymbolFreeSpin_S_1) {
    setWinMoonAmount(KoMoonValueTable::Draw(platform::Random::Global()));
    SetSymbolColor(kWhite);
  } else {
    const KoReels* machine = KoReels::instance();
    SetSymbolColor(machine && machine->freeGame() ? kGrey : kWhite);
    setWinMoonAmount(0);
  }
  KoSymbol::SetType(t, hidden);
}

void KoSBWMSymbol::setWinMoonAmount(int value) {
  _winMoonAmount = value;
  // Zero clears a label that exists but never creates one.
  if (platform::Text* text = value > 0 ? SymbolText() : _symbolText)
    text->setText(value > 0 ? std::to_string(value) : std::string());
}

platform::Text* KoSBWMSymbol::SymbolText() {
  if (_symbolText) return _symbolText;
  platform::Node* face = node();
  if (!face) return nullptr;
  // Without a maximum tile size the node's own size is used. A height of 200 gives a label 68
  // high, 44 below the middle, with font size 48.
  const platform::Vec2 size = maxTileSize().x > 0 ? maxTileSize() : face->sizeDelta();
  platform::Node& label = face->AddChild("MoonValue");
  label.setSizeDelta({size.x, size.y * kValueHeightShare});
  label.setAnchoredPosition({0, -size.y * 0.22f});
  _symbolText = &KoStyle::Caption(label, "", size.y * kValueFontShare,
                                  {.color = KoPalette::PaleGold, .outline = kValueOutline, .outlineWidth = 3});
  _symbolText->setBestFit(true);
  return _symbolText;
}

}  // namespace reelhall
