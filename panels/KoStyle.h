#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace reelhall {

namespace platform {
class Node;
class ParticleEffect;
class Text;
}  // namespace platform

// The colours the game draws with in code: those of the art's palette (tools/art_kit.py), so
// lettering and tints match the outlines and plates of the SVG files.
struct KoPalette {
  // The cartoon outline round every shape and letter of the art.
  static constexpr platform::Color Bark = platform::Color::FromHex(0x4A2E1A);
  static constexpr platform::Color Cream = platform::Color::FromHex(0xFFF4D6);
  // Lettering on the pay table's light wooden cards.
  static constexpr platform::Color Walnut = platform::Color::FromHex(0x6B4226);
  static constexpr platform::Color Gold = platform::Color::FromHex(0xFFC83D);
  static constexpr platform::Color PaleGold = platform::Color::FromHex(0xFFE58A);
  // Foot of the gold gradient of the amount a reward pop-up pays.
  static constexpr platform::Color DeepGold = platform::Color::FromHex(0xD98E12);
  // The barn's red: the marked cells of a pay line's pattern on the help page.
  static constexpr platform::Color Barn = platform::Color::FromHex(0xD9452B);
  // Outline of the captions on green buttons: the buttons' own dark green.
  static constexpr platform::Color Leaf = platform::Color::FromHex(0x3F8A2A);
  // Outline of the free-game bar's figures: the plate's own dark purple.
  static constexpr platform::Color Plum = platform::Color::FromHex(0x5A2A99);
};

// How a label is lettered. The defaults are the game's caption: bold cream letters outlined in
// bark, as the lettering of the art is drawn.
struct KoTextStyle {
  platform::Color color = KoPalette::Cream;
  platform::Color outline = KoPalette::Bark;
  float outlineWidth = 2;  // 0 leaves the letters without an outline
  bool bold = true;
};

// The one place panels, themes and screen builders take their lettering and particle bursts
// from, so every machine looks like the same game.
class KoStyle {
 public:
  // A caption on the green button (art/ui/button_collect.svg), outlined in its dark green.
  static constexpr KoTextStyle ButtonCaption{.outline = KoPalette::Leaf};
  // A pop-up's big lettering (its title, the amount it pays): a thicker outline.
  static constexpr KoTextStyle Headline{.outlineWidth = 3};
  // The level number on the level star: dark letters on the star's gold.
  static constexpr KoTextStyle LevelNumber{.color = KoPalette::Bark, .outlineWidth = 0};

  // A label showing `text` at `size`, added to `node`.
  static platform::Text& Caption(platform::Node& node, std::string text, float size, const KoTextStyle& style = {});

  // A particle effect added to `node` that throws `count` sprites out at once when it plays and
  // emits none after them; it lasts `duration` seconds and plays as soon as it is made.
  static platform::ParticleEffect& Burst(platform::Node& node, std::string sprite, float duration, int count);
};

}  // namespace reelhall
