/*
 * Pins down how a renderer is chosen from text: which GL renderer names mean drawing on the CPU,
 * whether such a renderer is kept under a given mode, and which words name a mode. The functions
 * under test take plain values, so the tables run without a window or a GL driver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/RendererChoice.h"

namespace reelhall::testing {
namespace {

using platform::JudgeAcceleratedRenderer;
using platform::RendererMode;

TEST(RendererChoice, CpuRasterisersAreToldFromGpusByTheirGlRendererName) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  // A plain search for "LLVM" would misjudge the Radeon row, whose driver names LLVM although a
  // GPU does the drawing. The zink row is the opposite trap: a wrapper whose inner name gives the
  // CPU rasteriser away.
  const std::vector<Case> cases = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"GDI Generic", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6800 (navi21, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},  // names LLVM, a GPU all the same
      {"NVIDIA GeForce RTX 3080/PCIe/SSE2", false},
      {"Apple M1", false},
      {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
  }
}

TEST(RendererChoice, OnlyTheAutomaticChoiceDropsACpuRasteriser) {
  struct Case {
    RendererMode mode;
    const char* name;
    const char* glRenderer;
    bool keep;
  };
  // The llvmpipe name appears under two modes with opposite results: Automatic drops it, while an
  // explicit Accelerated keeps it. The name alone therefore does not decide.
  const std::vector<Case> cases = {
      {RendererMode::Automatic, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
      {RendererMode::Automatic, "opengles2", "softpipe", false},
      {RendererMode::Accelerated, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {RendererMode::Automatic, "opengl", "NVIDIA GeForce RTX 3080/PCIe/SSE2", true},
      {RendererMode::Automatic, "direct3d11", "", true},
      {RendererMode::Automatic, "metal", "", true},
  };
  for (const Case& c : cases) {
    const platform::AcceleratedVerdict verdict = JudgeAcceleratedRenderer(c.mode, c.name, c.glRenderer);
    EXPECT_EQ(verdict.keep, c.keep) << c.name << " on " << c.glRenderer;
    // The log names what was found, so a player's report says why the game drew as it did.
    EXPECT_NE(verdict.reason.find(c.name), std::string::npos) << verdict.reason;
    EXPECT_NE(verdict.reason.find(c.glRenderer), std::string::npos) << verdict.reason;
  }
}

TEST(RendererChoice, ModesAreNamedByTheirWordInAnyCase) {
  EXPECT_EQ(platform::RendererModeNamed("software"), RendererMode::Software);
  EXPECT_EQ(platform::RendererModeNamed("Accelerated"), RendererMode::Accelerated);
  EXPECT_EQ(platform::RendererModeNamed("AUTOMATIC"), RendererMode::Automatic);
  // An unknown word gives nullopt and not a default mode, so the caller can tell a mistyped word
  // from a real choice.
  EXPECT_EQ(platform::RendererModeNamed("gpu"), std::nullopt);
  EXPECT_EQ(platform::RendererModeNamed(""), std::nullopt);
}

}  // namespace
}  // namespace reelhall::testing
