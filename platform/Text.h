#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Graphic.h"

namespace reelhall::platform {

// A one-line text label. Rich text may hold inline sprite tags ("<sprite=0>"), drawn as the
// sprite at that index of `inlineSprites` (the coin of a balance label); every other character
// is plain text. A vertical gradient replaces the plain colour with top and bottom colours.
class Text : public Graphic {
 public:
  Text() : Graphic(false) {}
  explicit Text(std::string text) : Graphic(false), _text(std::move(text)) {}

  const std::string& text() const { return _text; }
  void setText(std::string text) {
    if (text != _text) _runs.reset();
    _text = std::move(text);
  }
  bool richText() const { return _richText; }
  void setRichText(bool value) {
    _richText = value;
    _runs.reset();
  }
  float fontSize() const { return _fontSize; }
  void setFontSize(float size) { _fontSize = size; }
  bool bold() const { return _bold; }
  void setBold(bool value) { _bold = value; }
  TextAlign alignment() const { return _alignment; }
  void setAlignment(TextAlign alignment) { _alignment = alignment; }

  const std::vector<std::string>& inlineSprites() const { return _inlineSprites; }
  void setInlineSprites(std::vector<std::string> sprites) {
    _inlineSprites = std::move(sprites);
    _runs.reset();
  }

  bool hasGradient() const { return _hasGradient; }
  Color gradientTop() const { return _hasGradient ? _gradientTop : color(); }
  Color gradientBottom() const { return _hasGradient ? _gradientBottom : color(); }
  void setGradient(Color top, Color bottom);
  void clearGradient() { _hasGradient = false; }

  Color outlineColor() const { return _outlineColor; }
  float outlineWidth() const { return _outlineWidth; }
  void setOutline(Color color, float width) { _outlineColor = color; _outlineWidth = width; }

  // The text split into plain runs and inline sprites. An unknown sprite index is logged (once
  // per text) and left out.
  const std::vector<TextRun>& Runs() const;
  // Width of the text at its font size, in design units (0 outside a live tree).
  float preferredWidth() const;

  void Draw(const DrawContext& context) override;

 private:
  std::string _text;
  bool _richText = true;
  float _fontSize = 24;
  bool _bold = false;
  TextAlign _alignment = TextAlign::Center;
  std::vector<std::string> _inlineSprites;
  bool _hasGradient = false;
  Color _gradientTop, _gradientBottom;
  Color _outlineColor{0, 0, 0, 0};
  float _outlineWidth = 0;
  mutable std::optional<std::vector<TextRun>> _runs;  // parsed once per text, not per frame
};

}  // namespace reelhall::platform
