#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/RasterSizer.h"
#include "platform/sdl/SpriteFiles.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace reelhall::platform {

// platform::Renderer on an SDL_Renderer: design-space draws mapped through the letterbox into
// pixels. Sprites are rasterised at the size they are shown and cached.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, std::filesystem::path contentRoot);

  void SetLetterbox(const Letterbox& letterbox) { _letterbox = letterbox; }
  const Letterbox& letterbox() const { return _letterbox; }
  TextureCache& textures() { return _textures; }

  void Clear(Color color) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawText(const TextDraw& text) override;
  void DrawShape(const ShapeDraw& shape) override;
  float MeasureText(const std::vector<TextRun>& runs, float fontSize, bool bold) override;
  TextBlockSize MeasureTextBlock(const TextDraw& text) override;
  Vec2 SpriteNativeSize(const std::string& sprite) override;

  // The backend has set the frame's own clip (the letterbox viewport) behind our back.
  void ForgetClip() { _clipApplied = false; }

 private:
  // Clips what follows to the viewport, cut down to a draw's own clip when it has one.
  void ApplyClip(const std::optional<ClipRect>& clip);

  // Where an image lands: its unrotated rectangle in pixels and the pivot it turns about.
  struct Placement {
    SDL_FRect rect;
    Vec2 pivot;
    float degrees;  // counter-clockwise on screen
    // A point of the image (u, v in 0..1, v up) in window pixels, rotation applied.
    Vec2 At(float u, float v) const;
  };

  const CachedTexture* SpriteTexture(const std::string& sprite, float pixelWidth, float pixelHeight);
  // Draws the part [u0,u1] x [v0,v1] of the image (v up), as fills and the shine band need.
  void DrawPart(const Placement& place, const CachedTexture* texture, float u0, float u1, float v0, float v1,
                Color color, SDL_BlendMode blend);
  void DrawRadial(const Placement& place, const CachedTexture* texture, float amount, Color color);
  void DrawTriangles(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, SDL_Texture* texture,
                     Color color);

  SDL_Renderer* _renderer;
  Letterbox _letterbox;
  SpriteFiles _files;
  RasterSizer _rasterSizes;
  TextureCache _textures;
  TextRenderer _text;
  std::optional<ClipRect> _clip;
  bool _clipApplied = false;
};

}  // namespace reelhall::platform
