#include <charconv>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace reelhall::platform {
namespace {

Color WithAlpha(Color color, float groupAlpha) {
  color.a *= groupAlpha;
  return color;
}

}  // namespace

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
      const float fit = std::min(size.x / native.x, size.y / native.y);
      const Vec2 fitted = native * fit;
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
  if (_runs) return *_runs;
  std::vector<TextRun>& runs = _runs.emplace();
  auto addText = [&](std::string_view text) {
    if (text.empty()) return;
    if (runs.empty() || !runs.back().sprite.empty()) runs.push_back({});
    runs.back().text += text;
  };
  if (!_richText) {
    addText(_text);
    return runs;
  }
  constexpr std::string_view kOpen = "<sprite=";
  std::string_view rest = _text;
  while (!rest.empty()) {
    const size_t tag = rest.find(kOpen);
    const size_t close = tag == std::string_view::npos ? tag : rest.find('>', tag);
    if (close == std::string_view::npos) {
      addText(rest);
      break;
    }
    addText(rest.substr(0, tag));
    const std::string_view number = rest.substr(tag + kOpen.size(), close - tag - kOpen.size());
    int index = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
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

void Text::Draw(const DrawContext& context) {
  TextDraw draw;
  draw.runs = Runs();
  if (draw.runs.empty()) return;
  draw.position = context.transform.translation();
  const Vec2 scale = context.transform.scale();
  draw.size = Scale(node().size(), scale);
  draw.pivot = node().pivot();
  draw.rotationDegrees = context.transform.rotationDegrees();
  draw.fontSize = _fontSize * scale.y;
  draw.bold = _bold;
  draw.align = _alignment;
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
  for (const Vec2& p : _points) draw.points.push_back(context.transform.Apply(p));
  draw.color = WithAlpha(color(), context.groupAlpha);
  draw.width = _width * context.transform.scale().x;
  draw.closed = _closed;
  draw.clip = context.clip;
  context.renderer.DrawShape(draw);
}

}  // namespace reelhall::platform
