#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Text.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteFiles.h"
#include "platform/sdl/TextureCache.h"

namespace reelhall::platform {

// Text runs with SDL_ttf: broken into lines (at "\n", and at spaces when wrapping), glyphs
// rasterised at the window's real pixel size (crisp at any window size), coloured with the
// vertical gradient, outlined, with inline sprites one line-height square. Each finished line
// is cached as one texture, so static labels cost a copy per line.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, SpriteFiles& sprites, TextureCache& cache);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Width of the widest line of the runs in pixels at a pixel font size; 0 when the font
  // cannot be opened.
  float MeasurePixels(const std::vector<TextRun>& runs, int pixelSize, bool bold);
  // The block of a text draw at a pixel font size in a box of `boxPixels`, pixels; empty when
  // the font cannot be opened.
  TextBlockSize MeasureBlockPixels(const TextDraw& text, int pixelSize, Vec2 boxPixels);
  void Draw(const TextDraw& text, const Letterbox& letterbox);

  static int PixelSize(float fontSize, float scale);

 private:
  struct OpenFont {
    bool bold;
    int pixelSize;
    int outline;
    TTF_Font* font;
  };
  TTF_Font* Font(bool bold, int pixelSize, int outline);
  // The lines of the runs in a box of pixels, one font height apart.
  TextLayout LayOut(const std::vector<TextRun>& runs, bool bold, int pixelSize, Vec2 boxPixels, TextAlign align,
                    bool wordWrap);
  SurfacePtr RenderLine(const TextDraw& style, const std::vector<TextRun>& runs, int pixelSize, int outline);

  SDL_Renderer* _renderer;
  SpriteFiles& _sprites;
  TextureCache& _cache;
  std::list<OpenFont> _fonts;  // most recently used first
  bool _fontMissingLogged = false;
};

}  // namespace reelhall::platform
