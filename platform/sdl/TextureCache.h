#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/SdlHandles.h"

namespace reelhall::platform {

// The pixel format of frames and cached textures.
inline constexpr Uint32 kFramePixelFormat = SDL_PIXELFORMAT_ARGB8888;

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // no transparent pixel: may be copied without blending
};

// Textures by key (a sprite at one raster size, a rendered line of text), least recently used
// dropped first once their pixels exceed the budget. Entries stay valid until the next Insert.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer, size_t byteBudget = size_t(192) << 20);

  const CachedTexture* Find(const std::string& key);
  // Uploads the surface; nullptr (and nothing cached) when the renderer refuses it.
  const CachedTexture* Insert(const std::string& key, SDL_Surface& surface);
  void Clear();

  size_t size() const { return _entries.size(); }
  size_t bytes() const { return _bytes; }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    CachedTexture info;
    size_t bytes = 0;
  };
  void EvictOver(size_t budget);

  SDL_Renderer* _renderer;
  size_t _byteBudget;
  size_t _bytes = 0;
  std::list<Entry> _entries;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
};

}  // namespace reelhall::platform
