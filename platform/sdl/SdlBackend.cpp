#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string_view>
#include <thread>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/sdl/RasterSizer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace reelhall::platform {
namespace {

// Undoes the library start-ups when making the window fails half-way.
void QuitLibraries() {
  // TTF_Quit is conditional because Create also comes here when TTF_Init itself has failed.
  IMG_Quit();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

// The game's window, hidden until its renderer is settled (the choice may need a second one).
SDL_Window* OpenWindow(const SdlOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.windowWidth, 1), std::max(options.windowHeight, 1), flags);
  if (!window) {
    Log::Error(std::string("SDL: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  return window;
}

// GL_RENDERER of the context a renderer draws with (current right after it is made); empty
// for a renderer that does not draw with GL.
std::string GlRendererOf(const SDL_RendererInfo& info) {
  if (!std::string_view(info.name).starts_with("opengl") || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char*(SDLCALL*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The accelerated renderer, or nothing when there is none or the verdict drops it; `why` says
// which. Dropping it also restarts the video system and opens a new window (nothing when that
// fails): the GL driver keeps its rasteriser threads and memory until the display closes.
SDL_Renderer* AcceleratedRenderer(SDL_Window*& window, const SdlOptions& options, std::string& why) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                              (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer) {
    why = std::string("no accelerated renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const AcceleratedVerdict verdict = JudgeAcceleratedRenderer(options.renderer, info.name, GlRendererOf(info));
  why = verdict.reason;
  if (verdict.keep) return renderer;
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("SDL: cannot restart the video system: ") + SDL_GetError());
    return nullptr;
  }
  window = OpenWindow(options);
  return nullptr;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options) {
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL: cannot start the video system: ") + SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL: cannot start the font renderer: ") + TTF_GetError());
    QuitLibraries();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);

  SDL_Window* window = OpenWindow(options);
  if (!window) {
    QuitLibraries();
    return nullptr;
  }
  std::string why = "asked for";
  SDL_Renderer* renderer = options.renderer == RendererMode::Software ? nullptr : AcceleratedRenderer(window, options, why);
  if (!window) {
    QuitLibraries();
    return nullptr;
  }
  if (!renderer) {
    // Software means no GPU at all: otherwise SDL may present the window surface through a GL
    // texture, which on a machine without a GPU costs more than the drawing itself.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("SDL: cannot make a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    QuitLibraries();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  Log::Info(std::string("SDL: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer (" + why + ")");
  if (!options.hidden) SDL_ShowWindow(window);
  return std::unique_ptr<SdlBackend>(new SdlBackend(options, window, renderer, software));
}

SdlBackend::SdlBackend(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer, bool software)
    : _window(window),
      _sdlRenderer(renderer),
      _software(software),
      _renderer(std::make_unique<SdlRenderer>(renderer, options.contentRoot)),
      _recorder(*_renderer),
      _audio(std::make_unique<SdlAudio>()),
      _opener(options.urlOpener) {
  FollowWindowSize();
}

SdlBackend::~SdlBackend() {
  // The audio destructor closes the mixer and its SDL subsystem, so it has to run before
  // QuitLibraries.
  _audio.reset();
  _renderer.reset();  // textures and fonts go before their renderer and TTF
  if (_frame) SDL_DestroyTexture(_frame);
  SDL_DestroyRenderer(_sdlRenderer);
  SDL_DestroyWindow(_window);
  QuitLibraries();
}

Renderer& SdlBackend::renderer() { return _recorder; }
AudioDevice& SdlBackend::audio() { return *_audio; }

void SdlBackend::FollowWindowSize() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(_sdlRenderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
  if (_frame && width == _frameWidth && height == _frameHeight) return;
  _renderer->SetLetterbox(Letterbox(width, height));
  if (_frame) SDL_DestroyTexture(_frame);
  _frame = SDL_CreateTexture(_sdlRenderer, kFramePixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (_frame) {
    SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
  } else {
    Log::Info(std::string("SDL: drawing straight to the window (no frame texture): ") + SDL_GetError());
  }
  _frameWidth = width;
  _frameHeight = height;
  _repaint = true;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize();
    // An uncovered window or lost target textures hold no frame until one is painted.
    if ((event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) ||
        event.type == SDL_RENDER_TARGETS_RESET) {
      _repaint = true;
    }
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      // The device lost every texture: drop the cache (it refills on the next draws) and the frame.
      _renderer->textures().Clear();
      if (_frame) SDL_DestroyTexture(_frame);
      _frame = nullptr;
      FollowWindowSize();
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();

    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const Letterbox& letterbox = _renderer->letterbox();
    const Vec2 pixelsPerPoint{windowWidth > 0 ? float(letterbox.pixelWidth()) / float(windowWidth) : 1.0f,
                              windowHeight > 0 ? float(letterbox.pixelHeight()) / float(windowHeight) : 1.0f};
    if (auto translated = SdlInput::Translate(event, letterbox, pixelsPerPoint)) out.push_back(*translated);
  }
}

void SdlBackend::BeginFrame() {
  FollowWindowSize();
  _recorder.BeginFrame();
}

void SdlBackend::EndFrame() {
  if (!FrameNeedsPainting()) return;
  PaintFrame();
  ++_paintedFrames;
}

bool SdlBackend::FrameNeedsPainting() {
  if (_repaint || !_recorder.RepeatsLastFrame()) _paintsOfThisFrame = 0;
  _repaint = false;
  // A still frame is painted until each of its pictures has been drawn often enough to earn
  // a raster of its exact size; after that, painting it again would give the same pixels.
  if (_paintsOfThisFrame >= RasterSizer::kSteadyUses) return false;
  ++_paintsOfThisFrame;
  return true;
}

void SdlBackend::PaintFrame() {
  SDL_SetRenderTarget(_sdlRenderer, _frame);
  SDL_RenderSetClipRect(_sdlRenderer, nullptr);
  SDL_SetRenderDrawColor(_sdlRenderer, 0, 0, 0, 255);
  SDL_RenderClear(_sdlRenderer);  // the letterbox bars
  // Nothing drawn in design space spills into the bars.
  const auto& v = _renderer->letterbox().viewport();
  const int left = int(std::floor(v.x)), top = int(std::floor(v.y));
  const SDL_Rect clip{left, top, int(std::ceil(v.x + v.w)) - left, int(std::ceil(v.y + v.h)) - top};
  SDL_RenderSetClipRect(_sdlRenderer, &clip);
  _renderer->ForgetClip();
  _recorder.Paint();
  if (_frame) {
    SDL_SetRenderTarget(_sdlRenderer, nullptr);
    SDL_RenderSetClipRect(_sdlRenderer, nullptr);
    SDL_RenderCopy(_sdlRenderer, _frame, nullptr, nullptr);
  }
  SDL_RenderPresent(_sdlRenderer);
}

double SdlBackend::Seconds() {
  // Counts from _start on the steady clock, so changes to the system time do not move it.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

// Takes a time on the same scale as Seconds; one already past returns without sleeping.
void SdlBackend::WaitUntil(double seconds) {
  // The thread sleeps (no spinning); the kernel's timer slack is well under a frame.
  std::this_thread::sleep_until(_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(seconds)));
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
  // The PNG is written in place, so a folder, a socket or a block device must be refused here.
  if (const auto problem = Files::WriteProblem(file)) {
    Log::Error("Screenshot: cannot write " + file.string() + ": " + *problem);
    return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(_sdlRenderer);
  if (_frame) SDL_SetRenderTarget(_sdlRenderer, _frame);
  int width = _frameWidth, height = _frameHeight;
  if (!_frame) SDL_GetRendererOutputSize(_sdlRenderer, &width, &height);
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  const bool read = pixels && SDL_RenderReadPixels(_sdlRenderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels,
                                                   pixels->pitch) == 0;
  SDL_SetRenderTarget(_sdlRenderer, previous);
  if (!read) {
    Log::Error(std::string("Screenshot: cannot read the frame: ") + SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
    Log::Error("Screenshot: cannot write " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

void SdlBackend::OpenUrl(const std::string& url) { _opener.Open(url); }

// SDL keeps the screen saver off by default unless a hint allows it; say so in any case.
void SdlBackend::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void SdlBackend::ToggleFullscreen() {
  SDL_SetWindowFullscreen(_window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Adapts at once, without waiting for the size event to arrive through PollEvents.
  FollowWindowSize();
}

// The desktop fullscreen flag contains the plain fullscreen bit, so this one test covers both
// modes.
bool SdlBackend::fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

// Returns null when Create fails; the reason has been logged by then.
std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options) { return SdlBackend::Create(options); }

}  // namespace reelhall::platform
