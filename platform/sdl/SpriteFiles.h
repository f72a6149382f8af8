#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/SdlHandles.h"

namespace reelhall::platform {

// Reads sprite files (SVG or PNG) below the content root, or a mounted pack's folder in front
// of it (ContentMounts), and rasterises them. A file that is missing or unreadable is logged once
// and from then on treated as empty, so a broken content reference costs neither a log line nor
// a disk read per frame.
class SpriteFiles {
 public:
  explicit SpriteFiles(std::filesystem::path contentRoot);

  // The sprite's size in design units (an SVG's declared size, a bitmap's pixels); {0,0} when
  // it cannot be read.
  Vec2 NativeSize(const std::string& sprite);
  bool IsVector(const std::string& sprite) const;
  // The sprite as pixels, exactly width x height (an SVG rasterised at that size, a bitmap
  // scaled), or at its own size when width or height is 0. nullptr when it cannot be read.
  SurfacePtr Load(const std::string& sprite, int width, int height);

 private:
  const std::vector<char>* Bytes(const std::string& sprite);
  void Fail(const std::string& sprite, const std::string& reason);

  std::filesystem::path _contentRoot;
  std::unordered_set<std::string> _failed;
  std::unordered_map<std::string, Vec2> _nativeSizes;
  // SVG sources stay in memory: a sprite shown at a new size is rasterised again from them.
  std::unordered_map<std::string, std::vector<char>> _sources;
};

}  // namespace reelhall::platform
