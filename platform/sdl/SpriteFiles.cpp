/*
 * Reads sprite files through the content mounts and decodes them into surfaces, caching file bytes
 * and native sizes by sprite name. Load goes through NativeSize first, and both get their data
 * from Bytes. The three share _failed: a sprite that fails at any step is logged once and then
 * refused without touching the disk again.
 */
#include "platform/sdl/SpriteFiles.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/base/ContentMounts.h"
#include "platform/base/Log.h"
#include "platform/sdl/SvgSize.h"

namespace reelhall::platform {
namespace {

// Ignores case in the text only, so the suffix must be given in lower case: "A.SVG" matches
// ".svg".
bool EndsWith(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

SpriteFiles::SpriteFiles(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

bool SpriteFiles::IsVector(const std::string& sprite) const { return EndsWith(sprite, ".svg"); }

void SpriteFiles::Fail(const std::string& sprite, const std::string& reason) {
  if (_failed.insert(sprite).second) Log::Error("Sprite \"" + sprite + "\": " + reason);
}

// The pointer leads into _sources and is valid only while that entry stays; NativeSize erases it
// for bitmaps.
const std::vector<char>* SpriteFiles::Bytes(const std::string& sprite) {
  if (_failed.contains(sprite)) return nullptr;
  if (auto cached = _sources.find(sprite); cached != _sources.end()) return &cached->second;
  const std::filesystem::path file = ContentMounts::Resolve(_contentRoot, sprite);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Fail(sprite, "cannot open " + file.string());
    return nullptr;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    Fail(sprite, "empty file " + file.string());
    return nullptr;
  }
  return &_sources.emplace(sprite, std::move(bytes)).first->second;
}

// A zero size stands for an empty name or a failed sprite. An SVG only has its declared size read,
// while a bitmap is decoded in full to learn its dimensions.
Vec2 SpriteFiles::NativeSize(const std::string& sprite) {
  if (sprite.empty() || _failed.contains(sprite)) return {};
  if (auto cached = _nativeSizes.find(sprite); cached != _nativeSizes.end()) return cached->second;
  const std::vector<char>* bytes = Bytes(sprite);
  if (!bytes) return {};
  Vec2 size;
  if (IsVector(sprite)) {
    const auto declared = ReadSvgSize(std::string_view(bytes->data(), bytes->size()));
    if (!declared) {
      Fail(sprite, "SVG without a usable width/height or viewBox");
      return {};
    }
    size = *declared;
  } else {
    SurfacePtr surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1));
    if (!surface) {
      Fail(sprite, std::string("unreadable image: ") + IMG_GetError());
      return {};
    }
    size = {float(surface->w), float(surface->h)};
    _sources.erase(sprite);  // bitmaps are decoded once into a texture; no need to keep the file
  }
  _nativeSizes[sprite] = size;
  return size;
}

SurfacePtr SpriteFiles::Load(const std::string& sprite, int width, int height) {
  // This must run before Bytes is called, since it may erase the entry a pointer from Bytes would
  // refer to.
  if (NativeSize(sprite) == Vec2{}) return nullptr;
  const std::vector<char>* bytes = Bytes(sprite);
  if (!bytes) return nullptr;
  const bool sized = width > 0 && height > 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  // A size is passed on only for vectors; bitmaps, and calls with a zero or negative side, decode
  // at their own size. Neither loader closes the source here, so the one close below serves both.
  SurfacePtr surface(IsVector(sprite) && sized ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_Load_RW(source, 0));
  SDL_RWclose(source);
  if (!surface) {
    Fail(sprite, std::string("unreadable image: ") + IMG_GetError());
    return nullptr;
  }
  if (!sized || (surface->w == width && surface->h == height)) return surface;
  // The SVG rasteriser keeps the aspect ratio and bitmaps have their own size: stretch once
  // here rather than on every draw.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  // The stretch needs both surfaces in the same format. A 100x50 SVG asked for at 200x200 arrives
  // as 200x100 and is stretched to fill the square.
  SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!argb || !stretched || SDL_SoftStretchLinear(argb.get(), nullptr, stretched.get(), nullptr) != 0) {
    // A failed stretch still yields a picture, so the result's size can differ from the one
    // requested.
    return surface;
  }
  return stretched;
}

}  // namespace reelhall::platform
