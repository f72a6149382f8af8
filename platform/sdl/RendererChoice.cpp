/*
 * Turns a renderer name into a mode and decides whether an accelerated renderer is worth keeping.
 * Names are compared in lower case, so case does not matter. The verdict pairs the decision with a
 * text explaining it, and turns down a known CPU rasteriser unless the mode is Accelerated.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace reelhall::platform {
namespace {

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values other than EOF, so each byte goes in as unsigned
  // char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

}  // namespace

std::optional<RendererMode> RendererModeNamed(std::string_view name) {
  const std::string lower = Lowercase(name);
  if (lower == "automatic") return RendererMode::Automatic;
  if (lower == "software") return RendererMode::Software;
  if (lower == "accelerated") return RendererMode::Accelerated;
  return std::nullopt;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  // Hardware drivers may name LLVM too ("AMD Radeon ... LLVM 15"), so only whole rasteriser
  // names count.
  static constexpr std::array<std::string_view, 6> kSoftwareNames = {
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "basic render driver"};
  const std::string lower = Lowercase(glRenderer);
  // A match anywhere in the text counts: "llvmpipe (LLVM 15)" contains "llvmpipe", while "LLVM 15"
  // alone matches nothing.
  return std::any_of(kSoftwareNames.begin(), kSoftwareNames.end(),
                     [&](std::string_view software) { return lower.find(software) != std::string::npos; });
}

AcceleratedVerdict JudgeAcceleratedRenderer(RendererMode mode, std::string_view name, std::string_view glRenderer) {
  const std::string drawer = std::string(name) + (glRenderer.empty() ? "" : " on " + std::string(glRenderer));
  // An empty glRenderer matches no rasteriser name, so it is accepted here in any mode.
  if (!IsSoftwareRasteriser(glRenderer)) return {true, drawer + ", a GPU"};
  if (mode == RendererMode::Accelerated) {
    return {true, drawer + ", kept as asked although it rasterises on the CPU"};
  }
  return {false, "the accelerated renderer is " + drawer +
                     ", which rasterises on the CPU at many times the cost of the software renderer "
                     "(--accelerated or REELHALL_RENDERER=accelerated keeps it)"};
}

}  // namespace reelhall::platform
