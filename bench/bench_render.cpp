// One machine-screen frame at 1280x720 on the software renderer: a background, 15 reel
// symbols, panels and buttons (about 60 sprite draws) and 10 labels, one of them counting up.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using namespace reelhall::platform;

// Hand-made-looking art: gradients, paths and strokes, as the content SVGs use.
std::string SymbolSvg(const std::string& light, const std::string& dark, int sides) {
  std::string points;
  for (int i = 0; i < sides; ++i) {
    // The first corner is at the top and the rest follow clockwise: with 5 sides, i = 0 gives
    // 100,20 and i = 1 about 176,75. Radius 80 plus half the 6-wide stroke stays inside the 200 by
    // 200 view box.
    const double a = 6.2831853 * i / sides;
    points += std::to_string(100 + 80 * std::sin(a)) + "," + std::to_string(100 - 80 * std::cos(a)) + " ";
  }
  return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color=")svg" +
         light + R"svg("/><stop offset="1" stop-color=")svg" + dark + R"svg("/></linearGradient></defs>
<polygon points=")svg" + points + R"svg(" fill="url(#g)" stroke="#222222" stroke-width="6"/>
<path d="M60 110 Q100 40 140 110 T180 110" fill="none" stroke="#ffffff" stroke-width="8" stroke-opacity="0.6"/>
</svg>)svg";
}

// An opaque panel gets square corners, so the gradient covers every pixel; otherwise corners of
// radius 24 leave transparent pixels that show what lies beneath.
std::string PanelSvg(int width, int height, const std::string& top, const std::string& bottom, bool opaque) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width=")svg" + w + R"svg(" height=")svg" + h + R"svg(">
<defs><linearGradient id="p" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color=")svg" + top +
         R"svg("/><stop offset="1" stop-color=")svg" + bottom + R"svg("/></linearGradient></defs>
<rect x="0" y="0" width=")svg" + w + R"svg(" height=")svg" + h + R"svg(" rx=")svg" + (opaque ? "0" : "24") +
         R"svg(" fill="url(#p)"/></svg>)svg";
}

// Owns the generated art and the backend that draws it: the constructor writes the SVG files and
// opens the backend, the destructor undoes both. Check ready() before drawing, because both frame
// methods use the backend directly.
class RenderScene {
 public:
  RenderScene() {
    // The last argument 0 keeps a driver already chosen in the environment. Both variables are set
    // before the backend is created, as SDL reads them when its subsystems start.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The process id keeps two runs at the same time out of each other's folder. Scenes within one
    // run share the path, which works because each benchmark destroys its scene before the next
    // begins.
    _root = std::filesystem::temp_directory_path() / ("reelhall-bench-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(_root);
    const char* colours[][2] = {{"#ffe066", "#c08000"}, {"#ff6b6b", "#a01010"}, {"#74c0fc", "#1050a0"},
                                {"#8ce99a", "#208030"}, {"#e599f7", "#7020a0"}};
    for (int i = 0; i < 5; ++i) Write("symbol" + std::to_string(i) + ".svg", SymbolSvg(colours[i][0], colours[i][1], 5 + i));
    Write("background.svg", PanelSvg(1280, 720, "#301050", "#100420", true));
    Write("reel.svg", PanelSvg(200, 480, "#fdfdfd", "#d0d0d0", false));
    Write("panel.svg", PanelSvg(400, 90, "#6040a0", "#302060", false));
    Write("button.svg", PanelSvg(160, 70, "#40c040", "#107010", false));
    Write("coin.svg", SymbolSvg("#fff2a8", "#d08a00", 24));

    SdlOptions options;
    options.contentRoot = _root;
    options.offscreen = options.hidden = true;
    options.renderer = RendererMode::Software;
    options.vsync = false;
    _backend = SdlBackend::Create(options);
  }
  ~RenderScene() {
    // The backend is closed before its content folder is deleted; left to member destruction, it
    // would go only after this body had run.
    _backend.reset();
    std::filesystem::remove_all(_root);
  }
  bool ready() const { return _backend != nullptr; }

  // Clearing and presenting alone: what every painted frame costs before it draws anything.
  // The clear colour alternates, so no frame repeats the last and goes unpainted.
  void EmptyFrame(long long counter) {
    _backend->BeginFrame();
    _backend->renderer().Clear({0, 0, counter % 2 ? 0.0f : 0.01f, 1});
    _backend->EndFrame();
  }

  // Draws back to front, from the background to the labels. The win label is the only part that
  // depends on counter.
  void Frame(long long counter) {
    Renderer& r = _backend->renderer();
    _backend->BeginFrame();
    r.Clear({0, 0, 0, 1});
    // Positions are centres: 1280x720 placed at 640,360 exactly covers the screen.
    Image("background.svg", {640, 360}, {1280, 720});
    for (int reel = 0; reel < 5; ++reel) {
      const float x = 240 + reel * 200;
      Image("reel.svg", {x, 380}, {190, 480});
      for (int row = 0; row < 3; ++row) {
        // Each row shows all five symbols once and each reel three different ones: reel 3 gets 3,
        // 0 and 2. The row centres 220, 380 and 540 lie evenly about the reel's centre at 380.
        Image("symbol" + std::to_string((reel + row * 2) % 5) + ".svg", {x, 220 + row * 160.0f}, {170, 150});
      }
    }
    // Top and bottom panels with their buttons, coin icons and frames.
    for (int i = 0; i < 3; ++i) Image("panel.svg", {240 + i * 400.0f, 680}, {380, 70});
    for (int i = 0; i < 4; ++i) Image("panel.svg", {170 + i * 310.0f, 50}, {290, 80});
    for (int i = 0; i < 6; ++i) Image("button.svg", {140 + i * 200.0f, 110}, {150, 60});
    for (int i = 0; i < 6; ++i) Image("coin.svg", {100 + i * 216.0f, 680}, {48, 48});
    for (int i = 0; i < 6; ++i) Image("", {240 + i * 160.0f, 620}, {150, 6}, {1, 1, 1, 0.4f});  // dividers
    for (int i = 0; i < 5; ++i) Image("symbol" + std::to_string(i) + ".svg", {1200, 200 + i * 80.0f}, {60, 60});
    for (int i = 0; i < 6; ++i) Image("button.svg", {60, 180 + i * 70.0f}, {90, 50});

    const char* labels[] = {"BET", "LINES 20", "TOTAL BET 2,000", "WIN", "FREE SPINS", "LEVEL 12", "SPIN", "MAX BET",
                            "AUTO"};
    for (int i = 0; i < 9; ++i) {
      // The first five labels fill the top row at x 160 to 1120; the other four start again at 160
      // in the bottom row. Even indices are bold, so both weights are drawn.
      Text({{labels[i], ""}}, {160 + (i % 5) * 240.0f, i < 5 ? 50.0f : 680.0f}, 28, i % 2 == 0);
    }
    // The win label counts up: a new line of text every frame.
    Text({{std::to_string(1000 + counter * 37), ""}, {"", "coin.svg"}}, {640, 600}, 40, true);
    _backend->EndFrame();
  }

 private:
  void Write(const std::string& name, const std::string& text) { std::ofstream(_root / name) << text; }
  void Image(const std::string& sprite, Vec2 position, Vec2 size, Color color = {}) {
    ImageDraw image;
    image.sprite = sprite;
    image.position = position;
    image.size = size;
    image.color = color;
    _backend->renderer().DrawImage(image);
  }
  void Text(std::vector<TextRun> runs, Vec2 position, float fontSize, bool bold) {
    TextDraw text;
    text.runs = std::move(runs);
    text.position = position;
    text.size = {220, 50};
    text.fontSize = fontSize;
    text.bold = bold;
    text.top = Color::FromHex(0xfff2a8);
    text.bottom = Color::FromHex(0xd08a00);
    text.outline = {0, 0, 0, 1};
    text.outlineWidth = 2;
    _backend->renderer().DrawText(text);
  }

  std::filesystem::path _root;
  std::unique_ptr<SdlBackend> _backend;
};

void BM_MachineScreenFrame(benchmark::State& state) {
  // Declared before the scene and so destroyed after it: messages from opening and closing the
  // backend pass through this filter too.
  ScopedLogSink quiet([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) Log::WriteToStderr(level, line);
  });
  RenderScene scene;
  if (!scene.ready()) {
    state.SkipWithError("no SDL window");
    return;
  }
  scene.Frame(0);  // first frame rasterises the art; the game pays that once per size
  // Counting on from 1 gives the timed frames new win texts, 1037, 1074 and so on, none of them
  // drawn by the warm-up frame, which showed 1000.
  long long counter = 1;
  for (auto _ : state) scene.Frame(counter++);
  state.SetLabel("1280x720 software, ~60 sprites, 10 labels");
}
BENCHMARK(BM_MachineScreenFrame)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
  RenderScene scene;
  if (!scene.ready()) {
    state.SkipWithError("no SDL window");
    return;
  }
  long long counter = 0;
  for (auto _ : state) scene.EmptyFrame(counter++);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
