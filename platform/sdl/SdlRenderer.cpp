/*
 * Turns design-space draws into SDL render calls. A draw sets the clip, maps its position and size
 * through the letterbox into pixels, and ends as a texture copy, a rectangle fill or a list of
 * triangles. Image textures are looked up in a cache and loaded on a miss; text goes to
 * TextRenderer, which is given the same sprite files and cache. Design y and image v grow upward
 * while pixel y and texture rows grow downward, hence the 1 - v terms. Drawing and measuring both
 * take their scale from the letterbox, so it must be set first.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/Geometry.h"

namespace reelhall::platform {
namespace {

Uint8 Byte(float value) { return Uint8(std::clamp(int(std::lround(value * 255)), 0, 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

// _text is handed _files and _textures by reference, so both must stay declared before it in the
// class: members are built in declaration order and destroyed in reverse.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path contentRoot)
    : _renderer(renderer), _files(std::move(contentRoot)), _textures(renderer), _text(renderer, _files, _textures) {}

// Takes the offset from the pivot to the unrotated point, then turns that offset. At 90 degrees a
// point 10 pixels right of the pivot (dx 10, dy 0) lands 10 pixels above it.
Vec2 SdlRenderer::Placement::At(float u, float v) const {
  const float dx = rect.x + u * rect.w - pivot.x;
  const float dy = rect.y + (1 - v) * rect.h - pivot.y;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(radians), s = std::sin(radians);
  // y grows downward on screen, so a counter-clockwise turn takes +x toward -y.
  return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
}

// Fills the viewport only, leaving the bars around it alone. Blending is off and alpha is forced
// to 255, so the colour's own alpha has no effect.
void SdlRenderer::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
  const auto& v = _letterbox.viewport();
  const SDL_FRect area{v.x, v.y, v.w, v.h};
  SDL_RenderFillRectF(_renderer, &area);
}

// A vector's key carries its raster size, as in "a.svg@64x32", so each size gets a texture of its
// own. A bitmap's key is just its name: one texture serves all sizes and is scaled when copied.
// The size check comes first, so a sprite that cannot be read stops here with nullptr.
const CachedTexture* SdlRenderer::SpriteTexture(const std::string& sprite, float pixelWidth, float pixelHeight) {
  const Vec2 native = _files.NativeSize(sprite);
  if (native.x <= 0 || native.y <= 0) return nullptr;
  std::string key = sprite;
  RasterSizer::Size raster;  // bitmaps: their own size
  if (_files.IsVector(sprite)) {
    raster = _rasterSizes.For(sprite, native, {pixelWidth, pixelHeight});
    key.append("@").append(std::to_string(raster.width)).append("x").append(std::to_string(raster.height));
  }
  if (const CachedTexture* cached = _textures.Find(key)) return cached;
  SurfacePtr surface = _files.Load(sprite, raster.width, raster.height);
  return surface ? _textures.Insert(key, *surface) : nullptr;
}

void SdlRenderer::DrawImage(const ImageDraw& image) {
  // Also refuses NaN and infinite sizes, which a broken tween can produce.
  if (!(image.color.a > 0 && image.size.x > 0 && image.size.y > 0 && std::isfinite(image.size.x) &&
        std::isfinite(image.size.y) && std::isfinite(image.position.x) && std::isfinite(image.position.y))) {
    return;
  }
  ApplyClip(image.clip);
  const float scale = _letterbox.scale();
  const float width = image.size.x * scale, height = image.size.y * scale;
  const Vec2 pivot = _letterbox.ToPixels(image.position);
  // The pivot is a fraction of the image measured from its bottom left. A 100x40 image with pivot
  // (0.5, 0) at pixel (200, 300) gets its rectangle at (150, 260), so its bottom edge rests on y
  // 300.
  const Placement place{{pivot.x - image.pivot.x * width, pivot.y - (1 - image.pivot.y) * height, width, height},
                        pivot, image.rotationDegrees};

  const CachedTexture* texture = nullptr;
  if (!image.sprite.empty()) {
    texture = SpriteTexture(image.sprite, width, height);
    if (!texture) return;  // unreadable sprites draw as nothing (logged once by SpriteFiles)
  }
  // Opaque, unrotated pictures skip blending: the software renderer copies them much faster.
  const bool copy = texture && texture->opaque && image.color.a >= 1 && image.rotationDegrees == 0;
  const SDL_BlendMode blend = copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;

  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  float u1 = 1, v1 = 1;
  switch (image.fill) {
    case FillMethod::None: break;
    case FillMethod::Horizontal: u1 = amount; break;
    case FillMethod::Vertical: v1 = amount; break;
    // The sweep draws itself as triangles and returns here, so a radial fill gets no shine.
    case FillMethod::Radial360: DrawRadial(place, texture, amount, image.color); return;
  }
  if (u1 <= 0 || v1 <= 0) return;
  DrawPart(place, texture, 0, u1, 0, v1, image.color, blend);

  // "shine": a light band across the picture at materialParams[0] (0..1 from the left),
  // materialParams[1] wide, drawn additively through the picture's own alpha.
  if (image.material == "shine" && texture) {
    const float centre = image.materialParams[0];
    const float half = (image.materialParams[1] > 0 ? image.materialParams[1] : 0.2f) / 2;
    // The band stops at the filled edge u1, so shine does not spill into the empty part of a
    // horizontal fill. Centre 0.5 and width 0.2 give 0.4 to 0.6; with the fill at 0.5 the band
    // ends there.
    const float b0 = std::max(0.0f, centre - half), b1 = std::min(u1, centre + half);
    if (b1 > b0) DrawPart(place, texture, b0, b1, 0, v1, {1, 1, 1, image.color.a * 0.6f}, SDL_BLENDMODE_ADD);
  }
}

void SdlRenderer::DrawPart(const Placement& place, const CachedTexture* texture, float u0, float u1, float v0,
                           float v1, Color color, SDL_BlendMode blend) {
  const SDL_FRect& r = place.rect;
  // Whole pixels: a raster made for this size is then copied 1:1, which the software renderer
  // does without a scaling pass.
  const SDL_FRect destination{std::round(r.x + u0 * r.w), std::round(r.y + (1 - v1) * r.h),
                              std::round((u1 - u0) * r.w), std::round((v1 - v0) * r.h)};
  if (destination.w <= 0 || destination.h <= 0) return;
  const SDL_Color c = ToSdl(color);
  // Without a texture the `blend` argument is not used: the colour's alpha decides for plain
  // fills, and triangles blend in any case.
  if (!texture) {
    if (place.degrees == 0) {
      SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(_renderer, &destination);
    } else {
      // Corners run bottom left, bottom right, top right, top left, and the two triangles share
      // the diagonal from a to cc. SDL's rectangle fill cannot rotate, so a turned rectangle has
      // to go this way.
      const Vec2 a = place.At(u0, v0), b = place.At(u1, v0), cc = place.At(u1, v1), d = place.At(u0, v1);
      DrawTriangles({a, b, cc, a, cc, d}, {}, nullptr, color);
    }
    return;
  }
  // Texture rows count from the top, so the part starts at row 1 - v1: the bottom quarter (v 0 to
  // 0.25) of a 200-row texture is 50 rows from row 150. The minimum of 1 keeps a thin slice of a
  // small texture from rounding to an empty source.
  const SDL_Rect source{int(std::lround(u0 * texture->width)), int(std::lround((1 - v1) * texture->height)),
                        std::max(1, int(std::lround((u1 - u0) * texture->width))),
                        std::max(1, int(std::lround((v1 - v0) * texture->height)))};
  // Blend mode and mods stay on the cached texture between draws, so they are set anew each time;
  // otherwise the previous draw's tint would carry over.
  SDL_SetTextureBlendMode(texture->texture, blend);
  SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture->texture, c.a);
  if (place.degrees == 0) {
    SDL_RenderCopyF(_renderer, texture->texture, &source, &destination);
  } else {
    // SDL wants the turning point relative to the destination's corner and turns clockwise for
    // positive angles, hence the subtraction and the minus sign.
    const SDL_FPoint centre{place.pivot.x - destination.x, place.pivot.y - destination.y};
    SDL_RenderCopyExF(_renderer, texture->texture, &source, &destination, -place.degrees, &centre, SDL_FLIP_NONE);
  }
}

void SdlRenderer::DrawRadial(const Placement& place, const CachedTexture* texture, float amount, Color color) {
  if (amount <= 0) return;
  // A clock sweep: from twelve o'clock, clockwise. Each edge of the fan runs along one side of
  // the picture, so the fan's rim passes through the corners it sweeps past.
  const float end = amount * 360;
  // Finds where the ray at this clockwise angle leaves the unit square, by stretching it until its
  // longer component is 0.5. 0 degrees gives (0.5, 1), 45 gives the corner (1, 1) and 90 gives (1,
  // 0.5).
  auto rim = [](float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float dx = std::sin(radians), dy = std::cos(radians);
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return Vec2{0.5f + dx * reach, 0.5f + dy * reach};
  };
  std::vector<Vec2> outline{rim(0)};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Strictly less, so a sweep ending on a corner does not add it twice. An amount of 0.25 ends
    // at 90 degrees and yields rim points at 0, 45 and 90: two triangles.
    if (corner < end) outline.push_back(rim(corner));
  }
  // A full sweep closes on the very point it began with, rather than on one recomputed at 360
  // degrees with rounding error.
  outline.push_back(amount >= 1 ? rim(0) : rim(end));

  std::vector<Vec2> points, uvs;
  const Vec2 centre{0.5f, 0.5f};
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    for (Vec2 uv : {centre, outline[i], outline[i + 1]}) {
      points.push_back(place.At(uv.x, uv.y));
      uvs.push_back({uv.x, 1 - uv.y});
    }
  }
  DrawTriangles(points, texture ? uvs : std::vector<Vec2>{}, texture ? texture->texture : nullptr, color);
}

// Each three points make one triangle, as no index list is passed. `uvs` is either empty or
// matches `points` one to one, with v already counted downward.
void SdlRenderer::DrawTriangles(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, SDL_Texture* texture,
                                Color color) {
  if (points.empty()) return;
  const SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> vertices(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    vertices[i].position = {points[i].x, points[i].y};
    vertices[i].color = c;
    if (i < uvs.size()) vertices[i].tex_coord = {uvs[i].x, uvs[i].y};
  }
  if (texture) {
    // Geometry carries the tint in its vertices; a mod left on the shared texture would apply twice.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_renderer, texture, vertices.data(), int(vertices.size()), nullptr, 0);
}

void SdlRenderer::DrawText(const TextDraw& text) {
  // TextRenderer sets no clip of its own, so it must be in place before the call.
  ApplyClip(text.clip);
  _text.Draw(text, _letterbox);
}

void SdlRenderer::DrawShape(const ShapeDraw& shape) {
  if (shape.points.empty() || shape.color.a <= 0) return;
  ApplyClip(shape.clip);
  std::vector<Vec2> pixels;
  pixels.reserve(shape.points.size());
  for (const Vec2& p : shape.points) pixels.push_back(_letterbox.ToPixels(p));
  // A positive width strokes the outline, scaled to pixels like the points; otherwise the points
  // are filled.
  const auto triangles = shape.width > 0 ? Geometry::Stroke(pixels, shape.width * _letterbox.scale(), shape.closed)
                                         : Geometry::Fill(pixels);
  DrawTriangles(triangles, {}, nullptr, shape.color);
}

// Measures at the same whole pixel size that drawing uses, then converts back, so the answer fits
// what appears on screen. Size 20 at scale 1.5 is measured at 30 pixels, and a 90-pixel line
// returns 60 units.
float SdlRenderer::MeasureText(const std::vector<TextRun>& runs, float fontSize, bool bold) {
  const float scale = _letterbox.scale();
  return _text.MeasurePixels(runs, TextRenderer::PixelSize(fontSize, scale), bold) / scale;
}

TextBlockSize SdlRenderer::MeasureTextBlock(const TextDraw& text) {
  const float scale = _letterbox.scale();
  TextBlockSize block = _text.MeasureBlockPixels(text, TextRenderer::PixelSize(text.fontSize, scale),
                                                 {text.size.x * scale, text.size.y * scale});
  block.width /= scale;
  block.height /= scale;
  return block;
}

Vec2 SdlRenderer::SpriteNativeSize(const std::string& sprite) { return _files.NativeSize(sprite); }

void SdlRenderer::ApplyClip(const std::optional<ClipRect>& clip) {
  // Compares only the draw's clip, not the viewport. After the letterbox or SDL's own clip
  // changes, ForgetClip must run before the next draw, or the old rectangle stays in force.
  if (_clipApplied && clip == _clip) return;
  const auto& v = _letterbox.viewport();
  float left = v.x, top = v.y, right = v.x + v.w, bottom = v.y + v.h;
  if (clip) {
    // Design y grows upward: the clip's top edge is its max.y.
    const Vec2 topLeft = _letterbox.ToPixels({clip->min.x, clip->max.y});
    const Vec2 bottomRight = _letterbox.ToPixels({clip->max.x, clip->min.y});
    left = std::max(left, topLeft.x);
    top = std::max(top, topLeft.y);
    right = std::min(right, bottomRight.x);
    bottom = std::min(bottom, bottomRight.y);
  }
  const int x = int(std::lround(left)), y = int(std::lround(top));
  // Width and height come from the rounded edges, so clips that share an edge meet without a gap:
  // 10.4 to 20.6 becomes 10 to 21, 11 wide. A clip wholly outside the viewport gets size 0 instead
  // of a negative one.
  const SDL_Rect rect{x, y, std::max(0, int(std::lround(right)) - x), std::max(0, int(std::lround(bottom)) - y)};
  SDL_RenderSetClipRect(_renderer, &rect);
  _clip = clip;
  _clipApplied = true;
}

}  // namespace reelhall::platform
