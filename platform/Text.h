#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Graphic.h"

namespace reelhall::platform {

// One line of a laid-out text: its runs (no "\n" left in them), where it starts in the box
// and how wide it is.
struct TextLine {
  std::vector<TextRun> runs;
  Vec2 offset;  // from the box's top-left corner, x rightward, y downward
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  TextBlockSize block;
};

// The width of one line's runs, in the unit of the layout.
using MeasureLine = std::function<float(const std::vector<TextRun>&)>;

// Lays text runs out in a box, in any unit (design units, window pixels): lines break at every
// "\n" ("\r\n" too) and, when wrapping, at spaces to fit the box width. Each line is aligned
// in the box by `align`; the block of lines is centred vertically, `lineHeight` apart.
TextLayout LayOutText(const std::vector<TextRun>& runs, Vec2 box, TextAlign align, float lineHeight, bool wordWrap,
                      const MeasureLine& measure);

// A text label. Rich text may hold inline sprite tags ("<sprite=0>"), drawn as the sprite at
// that index of `inlineSprites` (the coin of a balance label); every other character is plain
// text, and "\n" starts a new line. A vertical gradient replaces the plain colour with top and
// bottom colours (on every line). Best fit shrinks the font, down to `minFontSize`, until the
// text fits its box: a counting-up amount grows wider than the box was made for.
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
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool value) { _wordWrap = value; }
  bool bestFit() const { return _bestFit; }
  void setBestFit(bool value) { _bestFit = value; }
  float minFontSize() const { return _minFontSize; }
  void setMinFontSize(float size) { _minFontSize = size; }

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
  // Width of the text's widest line at its font size, in design units (0 outside a live tree).
  float preferredWidth() const;
  // Height of its lines (wrapped to the box when wrapping) at its font size, design units (0
  // outside a live tree).
  float preferredHeight() const;
  // The font size the label draws at: its font size, or smaller when best fit shrinks it
  // (its font size outside a live tree).
  float fittedFontSize() const;

  void Draw(const DrawContext& context) override;

 private:
  std::string _text;
  bool _richText = true;
  float _fontSize = 24;
  bool _bold = false;
  TextAlign _alignment = TextAlign::Center;
  bool _wordWrap = false;
  bool _bestFit = false;
  float _minFontSize = 10;
  std::vector<std::string> _inlineSprites;
  bool _hasGradient = false;
  Color _gradientTop, _gradientBottom;
  Color _outlineColor{0, 0, 0, 0};
  float _outlineWidth = 0;
  // The text's draw in its own units (before the node's scale), for measuring.
  TextDraw LocalDraw(float fontSize) const;
  float FitFontSize(Renderer& renderer) const;

  // What best fit found last, so a static label measures once, not every frame.
  struct Fit {
    std::string text;
    bool richText;
    Vec2 box;
    float fontSize, minFontSize;
    bool bold, wordWrap;
    float fitted;
  };

  mutable std::optional<std::vector<TextRun>> _runs;  // parsed once per text, not per frame
  mutable std::optional<Fit> _fit;
};

}  // namespace reelhall::platform
