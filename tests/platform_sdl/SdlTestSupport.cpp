/*
 * Creates windowless SDL backends for the tests and reads their frames back as pixels. Capture
 * goes the long way through SaveScreenshot and a PNG, then keeps its own RGB copy, so later frames
 * do not alter it. AtDesign and LitPixels both end in Pixel, which does the bounds check.
 */
#include "SdlTestSupport.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace reelhall::testing {

std::unique_ptr<platform::SdlBackend> MakeTestBackend(int windowWidth, int windowHeight, platform::RendererMode renderer) {
  // Set before Create because SDL reads these variables when it starts its subsystems. The final 1
  // overrides a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SdlOptions options;
  options.contentRoot = kFixtures;
  options.offscreen = true;
  options.hidden = true;
  options.vsync = false;
  options.renderer = renderer;
  options.windowWidth = windowWidth;
  options.windowHeight = windowHeight;
  return platform::SdlBackend::Create(options);
}

platform::SdlRenderer& RendererOf(platform::SdlBackend& backend) { return backend.painter(); }

Capture::Capture(platform::SdlBackend& backend) : _letterbox(RendererOf(backend).letterbox()) {
  TempFolder folder;
  const auto file = folder.path() / "frame.png";
  EXPECT_TRUE(backend.SaveScreenshot(file));
  platform::SurfacePtr loaded(IMG_Load(file.string().c_str()));
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  // Three bytes per pixel is the layout Pixel relies on. If loading failed, _pixels stays empty
  // and width() and height() give 0.
  if (loaded) _pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
}

Rgb Capture::Pixel(int x, int y) const {
  if (!_pixels || x < 0 || y < 0 || x >= _pixels->w || y >= _pixels->h) {
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside the frame";
    return {};
  }
  // Rows are stepped by pitch, since SDL may pad a row beyond w * 3 bytes.
  const auto* p = static_cast<const uint8_t*>(_pixels->pixels) + y * _pixels->pitch + x * 3;
  return {p[0], p[1], p[2]};
}

Rgb Capture::AtDesign(platform::Vec2 design) const {
  const platform::Vec2 pixel = _letterbox.ToPixels(design);
  // A plain cast would round -0.5 to pixel 0; floor gives -1, which Pixel reports as outside.
  return Pixel(int(std::floor(pixel.x)), int(std::floor(pixel.y)));
}

int Capture::LitPixels(int x, int y, int w, int h) const {
  int lit = 0;
  // Clamped to the frame, so a rectangle that hangs over the edge counts its visible part without
  // failing the test.
  for (int py = std::max(y, 0); py < std::min(y + h, height()); ++py) {
    for (int px = std::max(x, 0); px < std::min(x + w, width()); ++px) {
      if (!Pixel(px, py).IsBlack()) ++lit;
    }
  }
  return lit;
}

}  // namespace reelhall::testing
