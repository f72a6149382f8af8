/*
 * Keeps uploaded textures in a list ordered by use, with a map from key to list position for
 * lookup. Find moves a hit to the front; Insert uploads, replaces an entry of the same key and
 * evicts from the back to fit the budget. List, map and `_bytes` have to change together.
 */
#include "platform/sdl/TextureCache.h"

#include <string>

#include "platform/base/Log.h"

namespace reelhall::platform {
namespace {

bool IsOpaque(SDL_Surface& surface) {
  if (!surface.format->Amask) return true;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // Unknown counts as not opaque, so nobody skips blending by mistake.
  if (!argb) return false;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t byteBudget) : _renderer(renderer), _byteBudget(byteBudget) {}

const CachedTexture* TextureCache::Find(const std::string& key) {
  auto found = _byKey.find(key);
  if (found == _byKey.end()) return nullptr;
  // Splicing moves the node without invalidating the iterator held in `_byKey`.
  _entries.splice(_entries.begin(), _entries, found->second);
  return &found->second->info;
}

const CachedTexture* TextureCache::Insert(const std::string& key, SDL_Surface& source) {
  // Textures share the frame's pixel format, so the software renderer blends them on its fast
  // same-format path instead of converting every pixel on every draw.
  SurfacePtr converted;
  if (source.format->format != kFramePixelFormat) converted.reset(SDL_ConvertSurfaceFormat(&source, kFramePixelFormat, 0));
  SDL_Surface& surface = converted ? *converted : source;
  TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, &surface));
  if (!texture) {
    Log::Error("Renderer: cannot make a texture for \"" + key + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

  // The old entry goes before room is made, so its bytes do not push out other textures.
  if (auto old = _byKey.find(key); old != _byKey.end()) {
    _bytes -= old->second->bytes;
    _entries.erase(old->second);
    _byKey.erase(old);
  }
  // Four bytes per pixel: 100 x 50 counts as 20000. An entry larger than the whole budget empties
  // the cache and is then kept alone.
  const size_t bytes = size_t(surface.w) * size_t(surface.h) * 4;
  // Make room first, so the new entry itself is never the one evicted.
  EvictOver(_byteBudget > bytes ? _byteBudget - bytes : 0);
  CachedTexture info{texture.get(), surface.w, surface.h, IsOpaque(surface)};
  _entries.push_front(Entry{key, std::move(texture), info, bytes});
  _byKey[key] = _entries.begin();
  _bytes += bytes;
  return &_entries.front().info;
}

void TextureCache::EvictOver(size_t budget) {
  while (!_entries.empty() && _bytes > budget) {
    _bytes -= _entries.back().bytes;
    // The key lives in the entry itself, so the map is cleaned before the entry is popped.
    _byKey.erase(_entries.back().key);
    _entries.pop_back();
  }
}

void TextureCache::Clear() {
  _byKey.clear();
  _entries.clear();
  _bytes = 0;
}

}  // namespace reelhall::platform
