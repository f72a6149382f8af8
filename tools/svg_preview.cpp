// Rasterises SVG art through SDL2_image (the reader the game uses) onto one contact sheet, on a
// checkerboard so transparent parts show. Built by hand (see docs/art-and-sound.md):
//   g++ -std=c++20 tools/svg_preview.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/svg_preview
//   /tmp/svg_preview sheet.png CELL_WIDTH CELL_HEIGHT COLUMNS file.svg...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s sheet.png CELL_WIDTH CELL_HEIGHT COLUMNS file.svg...\n", argv[0]);
    return 2;
  }
  const int cellW = std::atoi(argv[2]), cellH = std::atoi(argv[3]), columns = std::atoi(argv[4]);
  const int count = argc - 5, rows = (count + columns - 1) / columns, pad = 8;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (cellW + pad) + pad, rows * (cellH + pad) + pad, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < sheet->h; y += 16) {
    for (int x = 0; x < sheet->w; x += 16) {
      SDL_Rect square{x, y, 16, 16};
      const Uint8 v = ((x + y) / 16) % 2 ? 90 : 120;
      SDL_FillRect(sheet, &square, SDL_MapRGBA(sheet->format, v, v, v, 255));
    }
  }
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    SDL_RWops* file = SDL_RWFromFile(argv[5 + i], "rb");
    SDL_Surface* art = file ? IMG_LoadSizedSVG_RW(file, cellW, cellH) : nullptr;
    if (file) SDL_RWclose(file);
    if (!art) {
      std::fprintf(stderr, "cannot read %s: %s\n", argv[5 + i], IMG_GetError());
      ++failures;
      continue;
    }
    // Keep the picture's proportions inside the cell.
    const double scale = std::min(double(cellW) / art->w, double(cellH) / art->h);
    SDL_Rect target{pad + (i % columns) * (cellW + pad), pad + (i / columns) * (cellH + pad), int(art->w * scale),
                    int(art->h * scale)};
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(art, nullptr, sheet, &target);
    SDL_FreeSurface(art);
  }
  IMG_SavePNG(sheet, argv[1]);
  SDL_FreeSurface(sheet);
  return failures == 0 ? 0 : 1;
}
