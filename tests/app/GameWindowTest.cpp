/*
 * Runs the real game shell on SDL without a visible window and judges it by its screenshots, scene
 * names and frame counts. The base fixture builds a fresh shell on its own data folder for each
 * test, and the derived fixtures change the scene it opens with. Most tests step the engine by a
 * fixed frame time, so their counts are exact; one lets the play loop pace itself on the backend's
 * clock. Screenshots are read back from disk and sampled on a coarse grid, either against each
 * other or for their number of colours.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameShell.h"
#include "app/PlayLoop.h"
#include "app/Screenshots.h"
#include "lobby/KoGameLobby.h"
#include "machine/KoReels.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"
#include "scenes/ViredOradScene.h"
#include "support/TempFolder.h"

namespace reelhall::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

// A PNG read back, pixel by pixel.
class Picture {
 public:
  // Converting to RGB24 lets At read three bytes per pixel whatever format the file had. A file
  // that does not load leaves the surface null, so check loaded() before asking for the size or a
  // pixel.
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
      _pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
      SDL_FreeSurface(loaded);
    }
  }
  // SDL_FreeSurface accepts null, so a picture that failed to load needs no special case. Copies
  // are deleted because two owners would free the same surface twice.
  ~Picture() { SDL_FreeSurface(_pixels); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return _pixels != nullptr; }
  int width() const { return _pixels->w; }
  int height() const { return _pixels->h; }
  uint32_t At(int x, int y) const {
    // Rows are `pitch` bytes apart, which may be more than width * 3 because of padding. The
    // coordinates are not checked.
    const auto* p = static_cast<const uint8_t*>(_pixels->pixels) + y * _pixels->pitch + x * 3;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }

 private:
  SDL_Surface* _pixels = nullptr;
};

// Pixels with y downwards; x0 and y0 are inside the box, x1 and y1 just outside it.
struct PixelBox {
  int x0, y0, x1, y1;
};

// Fraction of the box's pixels that differ clearly between two pictures of the same size.
double Changed(const Picture& a, const Picture& b, PixelBox box) {
  auto channelGap = [](uint32_t p, uint32_t q, int shift) { return std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)); };
  int changed = 0, total = 0;
  // Every second pixel both ways is enough for a fraction and reads a quarter of the box. The box
  // must lie inside both pictures.
  for (int y = box.y0; y < box.y1; y += 2) {
    for (int x = box.x0; x < box.x1; x += 2) {
      const uint32_t p = a.At(x, y), q = b.At(x, y);
      // The gaps of the three channels are added up: 16 in each makes 48 and does not count, 17 in
      // each makes 51 and does.
      if (channelGap(p, q, 16) + channelGap(p, q, 8) + channelGap(p, q, 0) > 48) ++changed;
      ++total;
    }
  }
  // An empty box counts as unchanged instead of dividing by zero.
  return total ? double(changed) / total : 0;
}

size_t DistinctColours(const Picture& picture) {
  std::set<uint32_t> colours;
  // At 1280 x 720 a step of 8 gives 160 x 90, or 14,400 samples, so the result is a lower bound on
  // the picture's colours.
  for (int y = 0; y < picture.height(); y += 8) {
    for (int x = 0; x < picture.width(); x += 8) colours.insert(picture.At(x, y));
  }
  return colours.size();
}

// The game from the source tree's content on SDL's offscreen driver and the software renderer,
// at 1280 x 720, with a throw-away data folder. It opens with the lobby, as `reelhall play` does.
class GameWindow : public ::testing::Test {
 protected:
  explicit GameWindow(std::string firstScene = kFirstScene) : _firstScene(std::move(firstScene)) {}

  void SetUp() override {
    // Set before the backend is made, so that SDL picks its dummy audio driver and the test needs
    // no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL would keep the screen saver off by itself; allowed here, it is the game that stops it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The override must stand before the shell is built, so that whatever it looks up in the data
    // folder comes from the temporary one.
    platform::DataFolder::SetOverride(_data.path());
    platform::SdlOptions window;
    window.contentRoot = app::PlayOptions::BuiltInContentRoot();
    window.offscreen = true;
    window.renderer = platform::RendererMode::Software;
    auto backend = platform::MakeSdlBackend(window);
    // A fatal failure here skips the test body, so the tests may use `shell` without checking it;
    // TearDown still runs and copes with a null shell.
    ASSERT_NE(backend, nullptr);
    shell = std::make_unique<app::GameShell>(std::move(backend), window.contentRoot, _firstScene);
  }
  void TearDown() override {
    // The shell goes while the override still stands, so anything written as it closes lands in
    // the temporary folder.
    shell.reset();
    platform::DataFolder::SetOverride(std::nullopt);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) shell->engine().RunFrame(kFrame);
  }
  // The frame after the event gives the game a chance to act on it before the caller looks.
  void Key(platform::InputEvent::Kind kind, platform::Key key) {
    platform::InputEvent event;
    event.kind = kind;
    event.key = key;
    shell->engine().input().Dispatch(event);
    Frames(1);
  }
  std::filesystem::path Shot(const char* name) {
    const std::filesystem::path file = _data.path() / name;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. Callers notice a missing file through loaded().
    EXPECT_TRUE(shell->engine().backend().SaveScreenshot(file));
    return file;
  }
  // The reels' window in screenshot pixels (the window is the design size, y downwards).
  PixelBox ReelsBox() const {
    // World y runs upwards from the bottom of the 720-pixel screen, so top and bottom swap: a rect
    // from y 100 to 600 becomes rows 120 to 620. A machine must be open, as the instance is not
    // checked.
    const platform::Rect r = KoReels::instance()->node().worldRect();
    return {int(r.min.x), int(720 - r.max().y), int(r.max().x), int(720 - r.min.y)};
  }

  std::string _firstScene;
  TempFolder _data;
  std::unique_ptr<app::GameShell> shell;
};

// The farm machine opened directly (`reelhall play --machine ViredOrad`).
class FarmWindow : public GameWindow {
 protected:
  FarmWindow() : GameWindow(ViredOradScene::kName) {}
};

// A pack machine opened directly (`reelhall play --machine RazidEdovu`): its scene comes with
// its pack, so the game goes to its loading screen, and says nothing is wrong.
class PackMachineWindow : public GameWindow {
 protected:
  PackMachineWindow() : GameWindow("RazidEdovu") {}
  std::vector<std::string> errors;
  // A member is in place before SetUp builds the shell, so errors logged while the first scene
  // opens are caught. It is declared after `errors` and so is destroyed before the vector it
  // writes to.
  platform::ScopedLogSink keepErrors{[this](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error) errors.emplace_back(line);
  }};
};

TEST_F(PackMachineWindow, OpensItsLoadingScreenWithoutAnError) {
  EXPECT_EQ(shell->engine().scenes().activeSceneName(), "RazidEdovuLoading");
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(GameWindow, KeepsTheScreenFromDimmingWhileTheGameRuns) { EXPECT_FALSE(SDL_IsScreenSaverEnabled()); }

TEST_F(FarmWindow, ReelsChangeOnScreenWhileTheySpinAndNothingElseMovesMuch) {
  // Half a second for the scene to open and settle, so that the first picture shows the machine at
  // rest.
  Frames(30);
  ASSERT_NE(KoReels::instance(), nullptr) << "the farm machine opened";
  const Picture before(Shot("before.png"));
  ASSERT_TRUE(before.loaded());
  ASSERT_EQ(before.width(), 1280);
  ASSERT_EQ(before.height(), 720);
  EXPECT_GT(DistinctColours(before), 200u) << "a drawn screen, not a blank one";

  Key(platform::InputEvent::Kind::KeyDown, platform::Key::Space);
  Key(platform::InputEvent::Kind::KeyUp, platform::Key::Space);
  Frames(40);  // the reels are in full scroll
  ASSERT_FALSE(KoReels::instance()->enable()) << "the spin is running";
  const Picture during(Shot("during.png"));
  ASSERT_TRUE(during.loaded());
  EXPECT_GT(DistinctColours(during), 200u);

  const PixelBox reels = ReelsBox();
  EXPECT_GT(Changed(before, during, reels), 0.25) << "the symbols moved";
  // Left of the frame the background stands still.
  EXPECT_LT(Changed(before, during, {0, 100, reels.x0 - 40, 580}), 0.02);
}

// The machine at rest moves nothing, so once its frame has settled none is painted until the
// player does something.
TEST_F(FarmWindow, AMachineAtRestPaintsNoFramesUntilAKeyIsPressed) {
  // The cast holds because SetUp made this backend with MakeSdlBackend.
  const auto painted = [this] { return static_cast<platform::SdlBackend&>(shell->engine().backend()).paintedFrames(); };
  Frames(60);
  ASSERT_NE(KoReels::instance(), nullptr) << "the farm machine opened";
  const int64_t settled = painted();
  // The engine still steps through these 120 frames; the count of painted ones must not move.
  Frames(120);
  EXPECT_EQ(painted(), settled);

  Key(platform::InputEvent::Kind::KeyDown, platform::Key::Down);  // one bet step down
  Key(platform::InputEvent::Kind::KeyUp, platform::Key::Down);
  Frames(10);
  EXPECT_GT(painted(), settled) << "the new bet is shown";
}

TEST_F(GameWindow, OpensWithTheLobbyDrawn) {
  Frames(10);
  EXPECT_EQ(shell->engine().scenes().activeSceneName(), kFirstScene);
  EXPECT_NE(shell->engine().scenes().activeSceneRoot()->GetComponent<KoGameLobby>(), nullptr);
  EXPECT_EQ(KoReels::instance(), nullptr) << "no machine runs in the lobby";
  const Picture lobby(Shot("lobby.png"));
  ASSERT_TRUE(lobby.loaded());
  EXPECT_GT(DistinctColours(lobby), 200u) << "a drawn lobby, not a blank screen";
}

TEST_F(GameWindow, F12SavesAScreenshotInTheDataFolder) {
  app::ScreenshotKey key(shell->engine());
  Frames(2);
  Key(platform::InputEvent::Kind::KeyDown, platform::Key::F12);
  size_t pictures = 0;
  // Other files in the data folder are passed over: a picture counts when it has the extension and
  // also loads.
  for (const auto& entry : std::filesystem::directory_iterator(_data.path())) {
    if (entry.path().extension() == ".png" && Picture(entry.path()).loaded()) ++pictures;
  }
  EXPECT_EQ(pictures, 1u);
}

TEST_F(GameWindow, ScreenshotRunSavesOnceItsTimeHasComeAndStops) {
  app::PlayOptions options;
  options.screenshot = _data.path() / "shot.png";
  options.screenshotAfter = 0.49;  // between frames 29 and 30
  app::PlayLoop loop(*shell, options);
  // Starts at 1 because the Step that returns false has run a frame too: 29 steps return true, and
  // the thirtieth takes the picture and stops.
  int frames = 1;
  while (loop.Step(kFrame)) ++frames;
  EXPECT_EQ(frames, 30);
  EXPECT_FALSE(loop.screenshotFailed());
  EXPECT_TRUE(Picture(*options.screenshot).loaded());
}

TEST_F(GameWindow, AScreenshotThatCannotBeWrittenFailsTheRun) {
  app::PlayOptions options;
  options.screenshot = _data.path() / "no-such-folder" / "shot.png";
  // Due at once, so the very first Step tries to save, fails on the missing folder and ends the
  // run.
  options.screenshotAfter = 0;
  app::PlayLoop loop(*shell, options);
  EXPECT_FALSE(loop.Step(kFrame));
  EXPECT_TRUE(loop.screenshotFailed());
}

// A screenshot goes through a symlink and into a device; it never replaces a folder.
TEST_F(GameWindow, AScreenshotWritesWhatItMayAndRefusesTheRest) {
  using Type = std::filesystem::file_type;
  struct Target {
    const char* name;
    std::filesystem::path file;
    bool saved;
    Type typeAfter;  // what the path still is
  };
  // The link's target is relative to the link's own folder and does not exist yet, so saving
  // through the link has to create it.
  std::filesystem::create_symlink("linked.png", _data.path() / "link.png");
  std::filesystem::create_directory(_data.path() / "folder.png");
  const std::vector<Target> targets = {
      {"/dev/null", "/dev/null", true, Type::character},
      {"a symlink", _data.path() / "link.png", true, Type::symlink},
      {"a folder", _data.path() / "folder.png", false, Type::directory},
  };
  // One frame first, so that there is something drawn to save.
  Frames(1);
  for (const Target& target : targets) {
    EXPECT_EQ(shell->engine().backend().SaveScreenshot(target.file), target.saved) << target.name;
    // symlink_status does not follow the link, so a link that had been replaced by a plain file
    // would show up here.
    EXPECT_EQ(std::filesystem::symlink_status(target.file).type(), target.typeAfter) << target.name;
  }
  EXPECT_TRUE(Picture(_data.path() / "linked.png").loaded()) << "the link's target holds the picture";
}

TEST_F(GameWindow, FrameAndTimeLimitsEndTheRun) {
  struct Case {
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    int expectedFrames;
  };
  for (const Case& c : {Case{12, std::nullopt, 12}, Case{std::nullopt, 0.25, 15}}) {
    app::PlayOptions options;
    options.frames = c.frames;
    options.seconds = c.seconds;
    // The limits are absolute readings of the engine's frame count and clock, so each is offset by
    // where the shell stands now. The second case needs this, since the first has already run 12
    // frames on the same shell.
    const int64_t start = shell->engine().time().frameCount();
    const double startTime = shell->engine().time().unscaledTime();
    if (c.seconds) options.seconds = startTime + *c.seconds;
    if (c.frames) options.frames = start + *c.frames;
    app::PlayLoop loop(*shell, options);
    while (loop.Step(kFrame)) {
    }
    EXPECT_EQ(shell->engine().time().frameCount() - start, c.expectedFrames);
  }
}

TEST_F(GameWindow, RunPacesFramesOnTheBackendClockUntilTheFrameLimit) {
  app::PlayOptions options;
  const platform::FrameNumber start = shell->engine().time().frameCount();
  const double startTime = shell->engine().time().unscaledTime();
  options.frames = start + 12;
  app::PlayLoop loop(*shell, options);
  loop.Run();
  // Twelve frames have eleven waits between them, hence 11/60 of a second; the 1e-6 allows for
  // rounding.
  EXPECT_EQ(shell->engine().time().frameCount() - start, 12);
  // Every frame after the first waited out one frame of the target rate.
  EXPECT_GE(shell->engine().time().unscaledTime() - startTime, 11.0 / 60 - 1e-6);
}

TEST(ScreenshotFileName, TakesTheNextFreeNameWithinOneSecond) {
  TempFolder folder;
  EXPECT_EQ(app::ScreenshotFileName(folder.path(), "20250101-120000").filename(), "reelhall-20250101-120000.png");
  // With the plain name and "-2" both taken, the next one is "-3": the numbering starts at 2.
  std::ofstream(folder.path() / "reelhall-20250101-120000.png") << "x";
  std::ofstream(folder.path() / "reelhall-20250101-120000-2.png") << "x";
  EXPECT_EQ(app::ScreenshotFileName(folder.path(), "20250101-120000").filename(), "reelhall-20250101-120000-3.png");
}

}  // namespace
}  // namespace reelhall::testing
