#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/sdl/FrameRecorder.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/UrlOpener.h"

// SDL stays out of this header: the app makes the backend without seeing SDL.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace reelhall::platform {

struct SdlOptions {
  std::string title = "Reelhall";
  std::filesystem::path contentRoot = "content";  // sprite paths are relative to it
  bool fullscreen = false;
  bool vsync = true;
  RendererMode renderer = RendererMode::Automatic;  // which SDL renderer draws (RendererChoice.h)
  bool hidden = false;            // make the window without showing it
  bool offscreen = false;         // SDL's offscreen video driver: no display needed (CI)
  int windowWidth = 1280;         // the window's first size, in window points
  int windowHeight = 720;
  std::string urlOpener = "xdg-open";
};

class SdlRenderer;
class SdlAudio;

// The game in a desktop window: SDL2 video, SDL2_image art, SDL2_ttf text, SDL2_mixer sound.
// One at a time per process (SDL itself is process-wide). A frame that draws what the one
// before drew is not painted again once it has settled, so a screen at rest costs no drawing.
class SdlBackend final : public Backend {
 public:
  // Nothing (and an error in the log) when no window or renderer can be made.
  static std::unique_ptr<SdlBackend> Create(const SdlOptions& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Renderer& renderer() override;
  AudioDevice& audio() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  void BeginFrame() override;
  void EndFrame() override;
  double Seconds() override;
  void WaitUntil(double seconds) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void OpenUrl(const std::string& url) override;
  void KeepScreenAwake() override;

  void ToggleFullscreen();
  bool fullscreen() const;
  bool software() const { return _software; }
  SDL_Window* window() const { return _window; }
  // What paints a frame; renderer() only records the draws for it.
  SdlRenderer& painter() { return *_renderer; }
  // Frames painted and presented so far (frames that repeat a settled one are not).
  int64_t paintedFrames() const { return _paintedFrames; }

 private:
  SdlBackend(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer, bool software);
  // Follows the window's pixel size: a new letterbox and a frame texture to match.
  void FollowWindowSize();
  // False for a frame that repeats a settled one and nothing on the window was lost since.
  bool FrameNeedsPainting();
  void PaintFrame();

  SDL_Window* _window;
  SDL_Renderer* _sdlRenderer;
  bool _software;
  // Frames are drawn into this texture and then copied to the window, so the last presented
  // frame can still be read back for a screenshot on every renderer.
  SDL_Texture* _frame = nullptr;
  int _frameWidth = 0;
  int _frameHeight = 0;
  std::unique_ptr<SdlRenderer> _renderer;
  FrameRecorder _recorder;
  // The window's pixels must be painted again (a new size, a lost device, an uncovered window).
  bool _repaint = true;
  int _paintsOfThisFrame = 0;  // times the recorded frame has been painted in a row
  int64_t _paintedFrames = 0;
  std::unique_ptr<SdlAudio> _audio;
  UrlOpener _opener;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The factory the app calls.
std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options);

}  // namespace reelhall::platform
