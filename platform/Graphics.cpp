/*
 * Turns image, text and polyline components into draw records for the renderer, and lays text out
 * into lines. Each Draw takes the node's local geometry, applies the context's transform, group
 * alpha and clip, and passes one record on. Text is first parsed into runs of plain text and
 * inline sprites; LayOutText splits such runs at line breaks, wraps them if asked and positions
 * the lines, using a measuring function given by the caller. Best fit works in the node's unscaled
 * units and remembers its last result.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace reelhall::platform {
namespace {

Color WithAlpha(Color color, float groupAlpha) {
  color.a *= groupAlpha;
  return color;
}

using Runs = std::vector<TextRun>;

// Adds text to the end of a line, joining it to a text run that ends the line already.
void AppendText(Runs& runs, std::string_view text) {
  // Skipping empty text keeps an empty line free of runs, which LayOutText relies on to give it
  // width 0 without measuring.
  if (text.empty()) return;
  if (runs.empty() || !runs.back().sprite.empty()) runs.push_back({});
  runs.back().text += text;
}

void AppendRuns(Runs& runs, const Runs& more) {
  for (const TextRun& run : more) {
    if (run.sprite.empty()) {
      AppendText(runs, run.text);
    } else {
      runs.push_back(run);
    }
  }
}

// The runs between the line breaks: n breaks make n + 1 lines, empty ones included.
std::vector<Runs> SplitLines(const Runs& runs) {
  std::vector<Runs> lines(1);
  for (const TextRun& run : runs) {
    if (!run.sprite.empty()) {
      lines.back().push_back(run);
      continue;
    }
    std::string_view rest = run.text;
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      std::string_view piece = rest.substr(0, end);
      // A carriage return is dropped only right before the line feed, so "a\r\nb" gives the lines
      // "a" and "b".
      if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
      AppendText(lines.back(), piece);
      lines.emplace_back();
      rest = rest.substr(end + 1);
    }
    AppendText(lines.back(), rest);
  }
  return lines;
}

// A word with the spaces before it. A sprite belongs to the word it touches, so "<sprite=0>100"
// never breaks between the coin and its amount.
struct Word {
  std::string spaces;
  Runs runs;
};

std::vector<Word> SplitWords(const Runs& line) {
  std::vector<Word> words(1);
  for (const TextRun& run : line) {
    if (!run.sprite.empty()) {
      words.back().runs.push_back(run);
      continue;
    }
    for (size_t i = 0; i < run.text.size(); ++i) {
      if (run.text[i] == ' ') {
        // Only the first space after a word opens a new one; further spaces pile up in it. "a  b"
        // becomes "a" with no spaces before it and "b" with two. Trailing spaces end up in a last
        // word that has no runs.
        if (!words.back().runs.empty()) words.emplace_back();
        words.back().spaces += ' ';
      } else {
        // Copying byte by byte keeps UTF-8 characters whole, since no byte of a multi-byte
        // character equals a space and the pieces join up in the same run.
        AppendText(words.back().runs, std::string_view(run.text).substr(i, 1));
      }
    }
  }
  return words;
}

// Greedy breaking: each word goes on the current line while the line still fits; a word that
// alone is wider than the box keeps a line of its own rather than being cut. The spaces where a
// line breaks are dropped; trailing spaces never push a word over.
std::vector<Runs> WrapLine(const Runs& line, float width, const MeasureLine& measure) {
  std::vector<Runs> lines;
  Runs current;
  bool hasWord = false;
  for (const Word& word : SplitWords(line)) {
    Runs candidate = current;
    AppendText(candidate, word.spaces);
    AppendRuns(candidate, word.runs);
    // The first word is taken whatever its width, so a line is not broken before it has a word.
    // With a box 100 wide, a word of 60, a space of 5 and a word of 50 measure 115, so the second
    // word moves down.
    if (hasWord && !word.runs.empty() && measure(candidate) > width) {
      lines.push_back(std::move(current));
      // Only the word's runs start the new line; its leading spaces are left behind.
      current = word.runs;
    } else {
      current = std::move(candidate);
    }
    hasWord = hasWord || !word.runs.empty();
  }
  lines.push_back(std::move(current));
  return lines;
}

// Best fit measures the text at a size, then shrinks by the overshoot; the pixel sizes of a
// backend and re-wrapping can need a few steps more.
constexpr int kMaxFitSteps = 8;

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, Vec2 box, TextAlign align, float lineHeight, bool wordWrap,
                      const MeasureLine& measure) {
  TextLayout layout;
  // No runs give no lines and a zero block, whereas a text of just "\n" gives two empty lines that
  // take up height.
  if (runs.empty()) return layout;
  auto addLine = [&](Runs&& line) { layout.lines.emplace_back().runs = std::move(line); };
  for (Runs& line : SplitLines(runs)) {
    if (!wordWrap) {
      addLine(std::move(line));
      continue;
    }
    for (Runs& wrapped : WrapLine(line, box.x, measure)) addLine(std::move(wrapped));
  }
  const float height = lineHeight * static_cast<float>(layout.lines.size());
  // The block is centred vertically: three lines of 20 in a box 100 high start at 20. A block
  // taller than the box gets a negative top and overflows equally at both ends.
  const float top = (box.y - height) / 2;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    TextLine& line = layout.lines[i];
    line.width = line.runs.empty() ? 0 : measure(line.runs);
    float left = 0;
    if (align == TextAlign::Center) left = (box.x - line.width) / 2;
    if (align == TextAlign::Right) left = box.x - line.width;
    line.offset = {left, top + lineHeight * static_cast<float>(i)};
    layout.block.width = std::max(layout.block.width, line.width);
  }
  layout.block.height = height;
  layout.block.lines = static_cast<int>(layout.lines.size());
  return layout;
}

// --- Image ---

void Image::setSprite(std::string sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  _nativeSize.reset();
}

void Image::setMaterialParam(int index, float value) {
  if (index < 0 || index >= 4) {
    Log::Error("material parameter " + std::to_string(index) + " does not exist (0 to 3)");
    return;
  }
  _materialParams[index] = value;
}

Vec2 Image::NativeSize(Renderer& renderer) {
  // A size of {0,0} is remembered too, so a sprite that cannot be read is not asked for again
  // until the sprite changes.
  if (!_nativeSize) _nativeSize = _sprite.empty() ? Vec2{} : renderer.SpriteNativeSize(_sprite);
  return *_nativeSize;
}

bool Image::SetNativeSize() {
  Engine* e = engine();
  if (!e) return false;
  const Vec2 native = NativeSize(e->backend().renderer());
  if (native.x <= 0 || native.y <= 0) {
    Log::Error("sprite \"" + _sprite + "\" has no native size");
    return false;
  }
  node().setSize(native);
  return true;
}

void Image::Draw(const DrawContext& context) {
  const Rect local = node().rect();
  ImageDraw draw;
  draw.sprite = _sprite;
  draw.pivot = node().pivot();
  Vec2 size = local.size;
  Vec2 pivotPoint{0, 0};  // where the drawn pivot sits in the node's space
  if (_preserveAspect) {
    const Vec2 native = NativeSize(context.renderer);
    if (native.x > 0 && native.y > 0 && size.x > 0 && size.y > 0) {
      // The smaller ratio makes the whole picture fit: a 50 x 50 sprite in a 200 x 100 rectangle
      // has ratios 4 and 2, so it is drawn at 100 x 100.
      const float fit = std::min(size.x / native.x, size.y / native.y);
      const Vec2 fitted = native * fit;
      // The fitted picture is centred in the rectangle, so its pivot no longer falls on the node's
      // own. In the 100 x 100 example, pivot (0,0) lands 50 left of and 50 below the rectangle's
      // centre.
      pivotPoint = local.center() + Scale(draw.pivot - Vec2{0.5f, 0.5f}, fitted);
      size = fitted;
    }
  }
  draw.position = context.transform.Apply(pivotPoint);
  draw.size = Scale(size, context.transform.scale());
  draw.rotationDegrees = context.transform.rotationDegrees();
  draw.color = WithAlpha(color(), context.groupAlpha);
  draw.fill = _fillMethod;
  draw.fillAmount = _fillAmount;
  draw.material = _material;
  for (int i = 0; i < 4; ++i) draw.materialParams[i] = _materialParams[i];
  draw.clip = context.clip;
  context.renderer.DrawImage(draw);
}

// --- Text ---

void Text::setGradient(Color top, Color bottom) {
  _hasGradient = true;
  _gradientTop = top;
  _gradientBottom = bottom;
}

const std::vector<TextRun>& Text::Runs() const {
  // The parsed runs are kept, so tags are not parsed, nor bad ones logged, again on each draw
  // while the cache holds.
  if (_runs) return *_runs;
  std::vector<TextRun>& runs = _runs.emplace();
  auto addText = [&](std::string_view text) { AppendText(runs, text); };
  if (!_richText) {
    addText(_text);
    return runs;
  }
  constexpr std::string_view kOpen = "<sprite=";
  std::string_view rest = _text;
  while (!rest.empty()) {
    const size_t tag = rest.find(kOpen);
    // With no tag, or one that is never closed, `close` is npos and the remainder is shown
    // literally. Otherwise "a<sprite=0>5" yields the text "a", sprite 0 and then the text "5".
    const size_t close = tag == std::string_view::npos ? tag : rest.find('>', tag);
    if (close == std::string_view::npos) {
      addText(rest);
      break;
    }
    addText(rest.substr(0, tag));
    const std::string_view number = rest.substr(tag + kOpen.size(), close - tag - kOpen.size());
    int index = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The whole of the tag's value must be a valid index: an empty value, "1x", "-1" or a number
    // past the last sprite is logged, and the tag is left out of the runs.
    if (error != std::errc{} || end != number.data() + number.size() || index < 0 ||
        index >= static_cast<int>(_inlineSprites.size())) {
      Log::Error("text \"" + _text + "\" names inline sprite \"" + std::string(number) + "\", which its label does not have");
    } else {
      runs.push_back({{}, _inlineSprites[index]});
    }
    rest = rest.substr(close + 1);
  }
  return runs;
}

float Text::preferredWidth() const {
  Engine* e = engine();
  return e ? e->backend().renderer().MeasureText(Runs(), _fontSize, _bold) : 0;
}

float Text::preferredHeight() const {
  Engine* e = engine();
  return e ? e->backend().renderer().MeasureTextBlock(LocalDraw(_fontSize)).height : 0;
}

float Text::fittedFontSize() const {
  Engine* e = engine();
  return e ? FitFontSize(e->backend().renderer()) : _fontSize;
}

// Fills in what measuring needs, in unscaled units; position, rotation and colours keep their
// defaults, so the result is not meant for drawing.
TextDraw Text::LocalDraw(float fontSize) const {
  TextDraw draw;
  draw.runs = Runs();
  draw.size = node().size();
  draw.fontSize = fontSize;
  draw.bold = _bold;
  draw.align = _alignment;
  draw.wordWrap = _wordWrap;
  return draw;
}

float Text::FitFontSize(Renderer& renderer) const {
  if (!_bestFit) return _fontSize;
  const Vec2 box = node().size();
  // Draw comes through here each time, so the previous answer is reused while these inputs are
  // unchanged, which saves up to kMaxFitSteps measurements.
  if (_fit && _fit->text == _text && _fit->richText == _richText && _fit->box == box && _fit->fontSize == _fontSize &&
      _fit->minFontSize == _minFontSize && _fit->bold == _bold && _fit->wordWrap == _wordWrap) {
    return _fit->fitted;
  }
  // A minimum set above the font size must not enlarge the text; the loop is then skipped and the
  // font size stands.
  const float smallest = std::min(_minFontSize, _fontSize);
  float size = _fontSize;
  for (int step = 0; step < kMaxFitSteps && size > smallest; ++step) {
    const TextBlockSize block = renderer.MeasureTextBlock(LocalDraw(size));
    // The tighter direction decides: at size 30, a block 150 wide in a box 100 wide gives 2/3 and
    // leads to size 20. A ratio just below 1 could round back to the same size, hence the step of
    // at least one.
    const float shrink = std::min(block.width > box.x ? box.x / block.width : 1.0f,
                                  block.height > box.y ? box.y / block.height : 1.0f);
    // Written as a negation so that a NaN ratio also ends the loop.
    if (!(shrink < 1)) break;
    // Whole sizes (a hair of slack so 30 * 100/150 lands on 20, not 19); at least one smaller.
    size = std::max(smallest, std::min(std::floor(size * shrink + 1e-3f), size - 1));
  }
  // Text may still overflow here: the loop also ends at the smallest size or after its last step,
  // without measuring the size it reached.
  _fit = Fit{_text, _richText, box, _fontSize, _minFontSize, _bold, _wordWrap, size};
  return size;
}

void Text::Draw(const DrawContext& context) {
  TextDraw draw;
  draw.runs = Runs();
  if (draw.runs.empty()) return;
  draw.position = context.transform.translation();
  const Vec2 scale = context.transform.scale();
  draw.size = Scale(node().size(), scale);
  draw.pivot = node().pivot();
  draw.rotationDegrees = context.transform.rotationDegrees();
  // The fit is found before scaling, so animating the node's scale resizes the text smoothly
  // without choosing a new fit.
  draw.fontSize = FitFontSize(context.renderer) * scale.y;
  draw.bold = _bold;
  draw.align = _alignment;
  draw.wordWrap = _wordWrap;
  draw.top = WithAlpha(gradientTop(), context.groupAlpha);
  draw.bottom = WithAlpha(gradientBottom(), context.groupAlpha);
  draw.outline = WithAlpha(_outlineColor, context.groupAlpha);
  draw.outlineWidth = _outlineWidth * scale.y;
  draw.clip = context.clip;
  context.renderer.DrawText(draw);
}

// --- Polyline ---

void Polyline::Draw(const DrawContext& context) {
  if (_points.size() < 2) return;
  ShapeDraw draw;
  draw.points.reserve(_points.size());
  // Each point goes through the full transform, so rotation is already in the points; only the
  // stroke width needs scaling separately, and it follows the x scale.
  for (const Vec2& p : _points) draw.points.push_back(context.transform.Apply(p));
  draw.color = WithAlpha(color(), context.groupAlpha);
  draw.width = _width * context.transform.scale().x;
  draw.closed = _closed;
  draw.clip = context.clip;
  context.renderer.DrawShape(draw);
}

}  // namespace reelhall::platform
