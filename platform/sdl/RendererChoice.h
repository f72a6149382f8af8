#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reelhall::platform {

// Which SDL renderer draws the window.
enum class RendererMode {
  Automatic,    // the accelerated renderer, unless it rasterises on the CPU: then the software one
  Software,     // SDL's software renderer
  Accelerated,  // the accelerated renderer even on a CPU rasteriser (software only when there is none)
};

// "automatic", "software" or "accelerated" (any case); nothing for another word.
std::optional<RendererMode> RendererModeNamed(std::string_view name);

// Whether the rasteriser a GL driver names (GL_RENDERER) draws on the CPU: Mesa's llvmpipe,
// softpipe and swrast, Windows' GDI Generic, the Basic Render Driver of Direct3D 12 on GL.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether to keep the accelerated renderer that was made, with the reason the log gives.
struct AcceleratedVerdict {
  bool keep = true;
  std::string reason;
};

// `name` is SDL's name for the renderer ("opengl"), `glRenderer` its GL_RENDERER (empty off GL).
// A CPU rasteriser behind an accelerated renderer spreads every frame over all cores and costs
// many times what SDL's software renderer does, so the automatic choice drops it.
AcceleratedVerdict JudgeAcceleratedRenderer(RendererMode mode, std::string_view name, std::string_view glRenderer);

}  // namespace reelhall::platform
