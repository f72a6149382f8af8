/*
 * Turns a text draw into textured lines on the renderer. Draw scales the font and box to window
 * pixels, breaks the runs into lines and looks each one up in the shared texture cache; on a miss
 * RenderLine rasterises the glyphs and sprites and composites them on a surface for upload.
 * Measuring goes through the same layout without drawing. Font faces come from a bounded list that
 * closes old ones, so a face pointer should be fetched again rather than kept between calls.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/Log.h"

namespace reelhall::platform {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Font sizes change with the window and with tweened labels; keep the recent few open.
constexpr size_t kMaxOpenFonts = 24;
constexpr int kMaxPixelSize = 1024;

int Channel(float value) { return std::clamp(int(std::lround(value * 255)), 0, 255); }

std::string ColorKey(const Color& c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02x%02x%02x%02x", Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  return buffer;
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Draws `src` over `dst` at (x, y), multiplying each source pixel by the colour `tint(row)`
// gives for its row. Both non-premultiplied ARGB8888, as SDL_ttf and SDL_image produce.
template <typename Tint>
void CompositeOver(SDL_Surface& dst, SDL_Surface& source, int x, int y, Tint tint) {
  SurfacePtr converted;
  SDL_Surface* src = &source;
  if (source.format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return;
    src = converted.get();
  }
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    const Color t = tint(sy, src->h);
    const int tr = Channel(t.r), tg = Channel(t.g), tb = Channel(t.b), ta = Channel(t.a);
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + dy * dst.pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      const Uint32 s = in[sx];
      // Alpha 200 under a tint alpha of 128 gives 25600 / 255 = 100. Skipping 0 also keeps `oa` at
      // 1 or more for the division in `blend`.
      const int sa = int(s >> 24) * ta / 255;
      if (sa == 0) continue;
      const int sr = int((s >> 16) & 0xff) * tr / 255, sg = int((s >> 8) & 0xff) * tg / 255, sb = int(s & 0xff) * tb / 255;
      const Uint32 d = out[dx];
      const int da = int(d >> 24);
      // White with alpha 128 over opaque black: keep = 127, oa = 255, and each colour channel
      // becomes 255 * 128 / 255 = 128. Over an empty pixel keep is 0 and the source colour passes
      // unchanged.
      const int keep = da * (255 - sa) / 255;  // destination's share left after the source
      const int oa = sa + keep;
      auto blend = [&](int sc, int dc) { return (sc * sa + dc * keep) / oa; };
      out[dx] = Uint32(oa) << 24 | Uint32(blend(sr, int((d >> 16) & 0xff))) << 16 |
                Uint32(blend(sg, int((d >> 8) & 0xff))) << 8 | Uint32(blend(sb, int(d & 0xff)));
    }
  }
}

// The advance width of one line: its glyphs, and a line-height square per sprite.
float LinePixels(TTF_Font* font, const std::vector<TextRun>& line) {
  const int lineHeight = TTF_FontHeight(font);
  int width = 0;
  for (const TextRun& run : line) {
    int w = 0, h = 0;
    // A sprite wins over text in the same run. RenderLine advances by the same rules, so measured
    // and drawn widths agree.
    if (!run.sprite.empty()) {
      width += lineHeight;
    } else if (!run.text.empty() && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) {
      width += w;
    }
  }
  return float(width);
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, SpriteFiles& sprites, TextureCache& cache)
    : _renderer(renderer), _sprites(sprites), _cache(cache) {}

TextRenderer::~TextRenderer() {
  for (const OpenFont& open : _fonts) TTF_CloseFont(open.font);
}

int TextRenderer::PixelSize(float fontSize, float scale) {
  const float pixels = fontSize * scale;
  // Bounded, so a runaway size cannot ask for a glyph surface bigger than the screen.
  return std::isfinite(pixels) ? std::clamp(int(std::lround(pixels)), 1, kMaxPixelSize) : 1;
}

// `outline` is part of the match because TTF_SetFontOutline changes the face itself: plain and
// outlined text of one size need two handles. The list owns the handle, so callers must not close
// it.
TTF_Font* TextRenderer::Font(bool bold, int pixelSize, int outline) {
  auto found = std::find_if(_fonts.begin(), _fonts.end(), [&](const OpenFont& f) {
    return f.bold == bold && f.pixelSize == pixelSize && f.outline == outline;
  });
  if (found != _fonts.end()) {
    _fonts.splice(_fonts.begin(), _fonts, found);
    return found->font;
  }
  TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
  if (!font) {
    if (!_fontMissingLogged) Log::Error(std::string("Text: cannot open the DejaVu fonts: ") + TTF_GetError());
    _fontMissingLogged = true;
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(font, outline);
  _fonts.push_front({bold, pixelSize, outline, font});
  if (_fonts.size() > kMaxOpenFonts) {
    TTF_CloseFont(_fonts.back().font);
    _fonts.pop_back();
  }
  return font;
}

TextLayout TextRenderer::LayOut(const std::vector<TextRun>& runs, bool bold, int pixelSize, Vec2 boxPixels,
                                TextAlign align, bool wordWrap) {
  TTF_Font* font = Font(bold, pixelSize, 0);
  if (!font) return {};
  return LayOutText(runs, boxPixels, align, float(TTF_FontHeight(font)), wordWrap,
                    [font](const std::vector<TextRun>& line) { return LinePixels(font, line); });
}

float TextRenderer::MeasurePixels(const std::vector<TextRun>& runs, int pixelSize, bool bold) {
  return LayOut(runs, bold, pixelSize, {}, TextAlign::Left, false).block.width;
}

TextBlockSize TextRenderer::MeasureBlockPixels(const TextDraw& text, int pixelSize, Vec2 boxPixels) {
  return LayOut(text.runs, text.bold, pixelSize, boxPixels, text.align, text.wordWrap).block;
}

// Renders one line to a surface with a margin of `outline` pixels on each side. The pieces are
// collected first because the surface's width is known only after the last run. Whatever this
// reads from `text` has to be part of the cache key in Draw.
SurfacePtr TextRenderer::RenderLine(const TextDraw& text, const std::vector<TextRun>& runs, int pixelSize,
                                    int outline) {
  TTF_Font* font = Font(text.bold, pixelSize, 0);
  // Opening the outlined face can only close fonts older than `font`, which is now the newest.
  TTF_Font* outlined = outline > 0 && font ? Font(text.bold, pixelSize, outline) : nullptr;
  if (!font) return nullptr;
  const int lineHeight = TTF_FontHeight(font);

  struct Piece {
    SurfacePtr fill, outline, sprite;
    int x = 0;
  };
  std::vector<Piece> pieces;
  int x = outline;
  const SDL_Color white{255, 255, 255, 255};
  for (const TextRun& run : runs) {
    Piece piece;
    piece.x = x;
    if (!run.sprite.empty()) {
      // Fitted into the line-height square, keeping the sprite's own proportions.
      const Vec2 native = _sprites.NativeSize(run.sprite);
      // An unreadable sprite reports 0 x 0; its square stays blank but still takes its width.
      if (native.x > 0 && native.y > 0) {
        // At line height 20 a 64 x 32 sprite gets fit 0.3125 and loads as 20 x 10. Sides are held
        // at 1 or more because Load takes 0 as a request for the sprite's own size.
        const float fit = float(lineHeight) / std::max(native.x, native.y);
        piece.sprite = _sprites.Load(run.sprite, std::max(1, int(std::lround(native.x * fit))),
                                     std::max(1, int(std::lround(native.y * fit))));
      }
      x += lineHeight;
    } else if (!run.text.empty()) {
      piece.fill.reset(TTF_RenderUTF8_Blended(font, run.text.c_str(), white));
      if (!piece.fill) continue;
      x += piece.fill->w;
      if (outlined) piece.outline.reset(TTF_RenderUTF8_Blended(outlined, run.text.c_str(), white));
    }
    pieces.push_back(std::move(piece));
  }
  const int width = x + outline;
  const int height = lineHeight + 2 * outline;
  if (width <= 2 * outline) return nullptr;

  SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!line) return nullptr;
  SDL_FillRect(line.get(), nullptr, 0);
  const Color outlineColor = text.outline;
  // All outlines go down before any fill; otherwise one run's outline would cover the edge of the
  // run before it. The outlined glyphs' surface includes the margin, so it starts `outline` pixels
  // left of and above the fill.
  for (Piece& piece : pieces) {
    if (piece.outline) {
      CompositeOver(*line, *piece.outline, piece.x - outline, 0, [&](int, int) { return outlineColor; });
    }
  }
  for (Piece& piece : pieces) {
    if (piece.fill) {
      CompositeOver(*line, *piece.fill, piece.x, outline, [&](int row, int rows) {
        // Row 0 gets the top colour and the last row the bottom one: with 21 rows, row 10 mixes at
        // 0.5. A single row takes the top colour, which avoids 0 / 0.
        return Mix(text.top, text.bottom, rows > 1 ? float(row) / float(rows - 1) : 0.0f);
      });
    } else if (piece.sprite) {
      // Centres the shorter side: a 20 x 10 sprite sits 5 pixels down in its square. It keeps its
      // own colours and takes only its alpha from the text's top colour.
      const int sx = piece.x + (lineHeight - piece.sprite->w) / 2;
      const int sy = outline + (lineHeight - piece.sprite->h) / 2;
      CompositeOver(*line, *piece.sprite, sx, sy, [&](int, int) { return Color{1, 1, 1, text.top.a}; });
    }
  }
  return line;
}

void TextRenderer::Draw(const TextDraw& text, const Letterbox& letterbox) {
  if (text.runs.empty() || !std::isfinite(text.position.x) || !std::isfinite(text.position.y)) return;
  const float scale = letterbox.scale();
  // Under half a pixel high nothing can be seen: without this the smallest font (one pixel)
  // would leave a speck where a label has been scaled away.
  if (!(text.fontSize * scale >= 0.5f)) return;
  const int pixelSize = PixelSize(text.fontSize, scale);
  // A visible outline is at least 1 pixel wide: 0.3 at scale 1 rounds to 0 and is raised to 1.
  const int outline =
      text.outlineWidth > 0 && text.outline.a > 0 ? std::clamp(int(std::lround(text.outlineWidth * scale)), 1, 64) : 0;

  const Vec2 pivot = letterbox.ToPixels(text.position);
  const Vec2 box{text.size.x * scale, text.size.y * scale};
  const float boxLeft = pivot.x - text.pivot.x * box.x;
  // The pivot's y counts from the bottom: 1 puts the pivot on the box's top edge, 0 on its bottom
  // edge.
  const float boxTop = pivot.y - (1 - text.pivot.y) * box.y;
  TTF_Font* font = Font(text.bold, pixelSize, 0);
  if (!font) return;
  // The size, weight, outline and colours all shape a line's pixels, so they go into the key.
  // Position and rotation stay out, and a moving label reuses its texture.
  const std::string style = "text:" + std::to_string(pixelSize) + (text.bold ? "b" : "r") + std::to_string(outline) +
                            ":" + ColorKey(text.top) + ColorKey(text.bottom) + ColorKey(text.outline);
  auto lineKey = [&](const std::vector<TextRun>& runs) {
    std::string key = style;
    // The separator and tag keep the runs "ab", "c" apart from "a", "bc", and a text apart from a
    // sprite of the same name.
    for (const TextRun& run : runs) key += run.sprite.empty() ? "\x1ft" + run.text : "\x1fs" + run.sprite;
    return key;
  };
  // A line drawn before knows its width from its texture, so a static label measures no glyphs.
  const TextLayout layout = LayOutText(
      text.runs, box, text.align, float(TTF_FontHeight(font)), text.wordWrap, [&](const std::vector<TextRun>& runs) {
        const CachedTexture* drawn = _cache.Find(lineKey(runs));
        // The texture includes the outline on both sides, while the layout works without it.
        return drawn ? float(drawn->width - 2 * outline) : LinePixels(font, runs);
      });

  for (const TextLine& row : layout.lines) {
    if (row.runs.empty()) continue;  // an empty line only takes its place in the block
    const std::string key = lineKey(row.runs);
    const CachedTexture* line = _cache.Find(key);
    // A line that fails is skipped and not cached, so the next draw tries it again. `line` is used
    // up before the next Insert, which may evict it.
    if (!line) {
      SurfacePtr surface = RenderLine(text, row.runs, pixelSize, outline);
      if (!surface) continue;
      line = _cache.Insert(key, *surface);
      if (!line) continue;
    }
    // Shifted back by the outline so the fill lands where the layout put it: left 100, offset 10
    // and outline 2 start the texture at 108 and the fill at 110.
    const SDL_FRect destination{boxLeft + row.offset.x - outline, boxTop + row.offset.y - outline, float(line->width),
                                float(line->height)};
    if (text.rotationDegrees == 0) {
      SDL_RenderCopyF(_renderer, line->texture, nullptr, &destination);
    } else {
      // Every line turns about the box's pivot, so the block turns as one.
      const SDL_FPoint centre{pivot.x - destination.x, pivot.y - destination.y};
      // SDL turns clockwise for positive angles, so the minus makes positive degrees turn
      // counter-clockwise.
      SDL_RenderCopyExF(_renderer, line->texture, nullptr, &destination, -text.rotationDegrees, &centre,
                        SDL_FLIP_NONE);
    }
  }
}

}  // namespace reelhall::platform
