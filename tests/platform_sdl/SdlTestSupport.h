#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TempFolder.h"

// Mesa's GL driver, which SDL loads and unloads for the accelerated renderer, leaks at unload;
// under the leak checker the tests that make one are skipped.
#if defined(__SANITIZE_ADDRESS__)
#define REELHALL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REELHALL_LEAK_CHECKED 1
#endif
#endif
#ifndef REELHALL_LEAK_CHECKED
#define REELHALL_LEAK_CHECKED 0
#endif

namespace reelhall::testing {

inline const platform::Color kBlack{0, 0, 0, 1};
inline const platform::Color kWhite{1, 1, 1, 1};

inline const std::filesystem::path kFixtures = std::filesystem::path(REELHALL_SOURCE_DIR) / "tests/platform_sdl/fixtures";

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool IsBlack() const { return r < 8 && g < 8 && b < 8; }
  bool IsWhite() const { return r > 247 && g > 247 && b > 247; }
};

// A window on SDL's offscreen video driver and dummy audio driver: no display, no sound card.
std::unique_ptr<platform::SdlBackend> MakeTestBackend(int windowWidth = 1280, int windowHeight = 720,
                                                      platform::RendererMode renderer = platform::RendererMode::Software);

// The last presented frame, read back through SaveScreenshot and the PNG it wrote.
class Capture {
 public:
  explicit Capture(platform::SdlBackend& backend);
  int width() const { return _pixels ? _pixels->w : 0; }
  int height() const { return _pixels ? _pixels->h : 0; }
  Rgb Pixel(int x, int y) const;
  // The pixel under a design-space point.
  Rgb AtDesign(platform::Vec2 design) const;
  // How many pixels in a window-pixel rectangle are not black.
  int LitPixels(int x, int y, int w, int h) const;

 private:
  platform::Letterbox _letterbox;
  platform::SurfacePtr _pixels;
};

platform::SdlRenderer& RendererOf(platform::SdlBackend& backend);

// Draws one frame: a clear colour, then whatever `draw` does.
template <typename Draw>
void DrawFrame(platform::SdlBackend& backend, platform::Color clear, Draw draw) {
  backend.BeginFrame();
  backend.renderer().Clear(clear);
  draw(backend.renderer());
  backend.EndFrame();
}

}  // namespace reelhall::testing
