/*
 * Tests the SDL backend through SDL itself: events pushed into SDL's queue come back as engine
 * events through Poll, and frames drawn with DrawFrame are read back as pixels with Capture. The
 * design space is 1280 by 720 with y pointing up, fitted into a window whose y points down, and
 * the expected coordinates follow from that. Further tests cover screenshots, timing, opening
 * URLs, when an unchanged frame is painted again, and the choice of renderer.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/base/Log.h"
#include "platform/sdl/RasterSizer.h"

namespace reelhall::testing {
namespace {

using platform::Color;
using platform::InputEvent;
using platform::Key;
using platform::Renderer;
using platform::Vec2;


// x and y are window pixels counted from the top left, as SDL reports them, not design
// coordinates.
void PushMouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

// Only the key code is filled in and the scan code stays zero, so the backend has to go by the key
// code.
void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

// Takes what is waiting in the queue. Some tests call it once and drop the result, so that
// start-up events do not mix with their own.
std::vector<InputEvent> Poll(platform::SdlBackend& backend) {
  std::vector<InputEvent> events;
  backend.PollEvents(events);
  return events;
}

TEST(SdlBackend, SquareWindowShowsTheDesignSpaceBetweenBlackBars) {
  // 1000 / 1280 gives a scale of 0.78125, so 720 units become 562.5 rows and each bar is (1000 -
  // 562.5) / 2 = 218.75 rows high.
  auto backend = MakeTestBackend(1000, 1000);
  ASSERT_NE(backend, nullptr);
  DrawFrame(*backend, kWhite, [](Renderer& r) {
    platform::ImageDraw overflow;  // reaches past the design space's top edge
    // Centred on the top edge, so half of its 200 units lie above the design space. Without
    // clipping it would reach up to about row 141 and cover the pixel tested at (500, 215).
    overflow.position = {640, 720};
    overflow.size = {200, 200};
    overflow.color = {1, 0, 0, 1};
    r.DrawImage(overflow);
  });
  const Capture frame(*backend);
  ASSERT_EQ(frame.width(), 1000);
  ASSERT_EQ(frame.height(), 1000);
  // Design space: rows 218.75 .. 781.25.
  EXPECT_TRUE(frame.Pixel(100, 100).IsBlack());
  // The rows tested lie a few pixels to either side of 218.75 and 781.25, away from the rows that
  // the edges cut through.
  EXPECT_TRUE(frame.Pixel(100, 215).IsBlack());
  EXPECT_TRUE(frame.Pixel(100, 222).IsWhite());
  EXPECT_TRUE(frame.Pixel(100, 778).IsWhite());
  EXPECT_TRUE(frame.Pixel(100, 785).IsBlack());
  EXPECT_TRUE(frame.Pixel(100, 900).IsBlack());
  EXPECT_TRUE(frame.Pixel(500, 215).IsBlack()) << "drawing is clipped to the design space";
  EXPECT_GT(frame.Pixel(500, 222).r, 240);
}

TEST(SdlBackend, PointerThroughTheLetterboxArrivesInDesignCoordinates) {
  auto backend = MakeTestBackend(1000, 1000);
  ASSERT_NE(backend, nullptr);
  Poll(*backend);  // window start-up events
  // One window pixel is 1.28 design units, and y is measured up from row 781.25. So (100, 300)
  // becomes (128, 481.25 * 1.28 = 616), and (500, 781) becomes (640, 0.25 * 1.28 = 0.32).
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 300);
  PushMouseButton(SDL_MOUSEBUTTONUP, 500, 781);
  const auto events = Poll(*backend);
  std::vector<InputEvent> pointer;
  for (const auto& e : events) {
    // The batch may hold other kinds of event, so only presses and releases are compared.
    if (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerUp) pointer.push_back(e);
  }
  ASSERT_EQ(pointer.size(), 2u);
  EXPECT_EQ(pointer[0].kind, InputEvent::Kind::PointerDown);
  EXPECT_NEAR(pointer[0].position.x, 128, 0.01f);
  EXPECT_NEAR(pointer[0].position.y, 616, 0.01f);
  EXPECT_EQ(pointer[1].kind, InputEvent::Kind::PointerUp);
  EXPECT_NEAR(pointer[1].position.x, 640, 0.01f);
  EXPECT_NEAR(pointer[1].position.y, 0.32f, 0.01f);
}

TEST(SdlBackend, KeysArriveAsGameKeysWithTheirRepeatFlag) {
  auto backend = MakeTestBackend();
  ASSERT_NE(backend, nullptr);
  Poll(*backend);
  PushKey(SDL_KEYDOWN, SDLK_SPACE);
  PushKey(SDL_KEYDOWN, SDLK_SPACE, true);
  PushKey(SDL_KEYUP, SDLK_SPACE);
  PushKey(SDL_KEYDOWN, SDLK_q);  // not a game key
  PushKey(SDL_KEYDOWN, SDLK_m);
  // The keypad's Enter arrives as the same game key as Return.
  PushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
  const auto events = Poll(*backend);
  // Six keys were pushed and q is dropped entirely, not reported as Unknown, so M and Enter move
  // up to indices 3 and 4.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(events[0].key, Key::Space);
  EXPECT_FALSE(events[0].repeat);
  EXPECT_TRUE(events[1].repeat);
  EXPECT_EQ(events[2].kind, InputEvent::Kind::KeyUp);
  EXPECT_EQ(events[3].key, Key::M);
  EXPECT_EQ(events[4].key, Key::Enter);
}

TEST(SdlBackend, KeyTableCoversEveryGameKey) {
  const std::vector<std::pair<SDL_Keycode, Key>> table{
      {SDLK_SPACE, Key::Space}, {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right}, {SDLK_RETURN, Key::Enter}, {SDLK_ESCAPE, Key::Escape}, {SDLK_m, Key::M},
      {SDLK_F11, Key::F11},     {SDLK_F12, Key::F12},     {SDLK_b, Key::B},       {SDLK_a, Key::Unknown}};
  for (const auto& [sdl, key] : table) EXPECT_EQ(platform::SdlInput::ToKey(sdl), key) << SDL_GetKeyName(sdl);
}

TEST(SdlBackend, F11TogglesFullscreenAndIsStillReported) {
  auto backend = MakeTestBackend();
  ASSERT_NE(backend, nullptr);
  Poll(*backend);
  ASSERT_FALSE(backend->fullscreen());
  PushKey(SDL_KEYDOWN, SDLK_F11);
  PushKey(SDL_KEYDOWN, SDLK_F11, true);  // held: no second toggle
  // The switch to fullscreen happens inside the poll, and the key press is still passed on to the
  // caller.
  auto events = Poll(*backend);
  EXPECT_TRUE(backend->fullscreen());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().key, Key::F11);
  // No key-up was sent in between: the repeat flag alone tells a held key from a new press.
  PushKey(SDL_KEYDOWN, SDLK_F11);
  Poll(*backend);
  EXPECT_FALSE(backend->fullscreen());
}

TEST(SdlBackend, TypedTextArrivesAsTextAndBackspaceAsAKey) {
  auto backend = MakeTestBackend();
  ASSERT_NE(backend, nullptr);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The text is UTF-8, and the bounded copy keeps it terminated within SDL's fixed-size buffer.
  SDL_strlcpy(typed.text.text, "Zoë", sizeof typed.text.text);
  SDL_PushEvent(&typed);
  PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
  const auto events = Poll(*backend);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Text);
  EXPECT_EQ(events[0].text, "Zoë");
  EXPECT_EQ(events[1].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(events[1].key, Key::Backspace);
}

TEST(SdlBackend, ClosingTheWindowQuits) {
  auto backend = MakeTestBackend();
  ASSERT_NE(backend, nullptr);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const auto events = Poll(*backend);
  // The queue was not emptied first, so start-up events may come before the quit; hence the check
  // on the last event.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, InputEvent::Kind::Quit);
}

TEST(SdlBackend, ScreenshotIsAPngOfTheWindowsPixelSize) {
  auto backend = MakeTestBackend(640, 360);
  ASSERT_NE(backend, nullptr);
  DrawFrame(*backend, {0, 0, 1, 1}, [](Renderer&) {});
  TempFolder folder;
  const auto file = folder.path() / "shot.png";
  ASSERT_TRUE(backend->SaveScreenshot(file));
  // Decodes the file again, so the test covers the format and the size as well as the file's
  // existence.
  platform::SurfacePtr png(IMG_Load(file.string().c_str()));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 640);
  EXPECT_EQ(png->h, 360);
  // Read from the backend, not from the PNG: the picture must still be there after the screenshot.
  EXPECT_GT(Capture(*backend).Pixel(320, 180).b, 240);
}

TEST(SdlBackend, ScreenshotIntoAMissingFolderFailsWithALoggedError) {
  auto backend = MakeTestBackend(320, 180);
  ASSERT_NE(backend, nullptr);
  std::vector<std::string> errors;
  // Installed after the backend was created, so only errors from the screenshot are counted.
  platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error) errors.emplace_back(line);
  });
  TempFolder folder;
  EXPECT_FALSE(backend->SaveScreenshot(folder.path() / "no/such/folder/shot.png"));
  EXPECT_EQ(errors.size(), 1u);
}

TEST(SdlBackend, WaitUntilReturnsNoEarlierThanAskedAndClockMovesForward) {
  auto backend = MakeTestBackend(320, 180);
  ASSERT_NE(backend, nullptr);
  const double start = backend->Seconds();
  // A sixtieth of a second, the length of one frame at 60 Hz.
  const double target = start + 1.0 / 60;
  backend->WaitUntil(target);
  EXPECT_GE(backend->Seconds(), target);
  backend->WaitUntil(start);  // already past: returns
  EXPECT_GE(backend->Seconds(), target);
}

TEST(SdlBackend, OpenUrlPassesTheUrlAsOneArgumentWithoutAShell) {
  TempFolder folder;
  const auto record = folder.path() / "opened.txt";
  const auto opener = folder.path() / "opener.sh";
  {
    // The inner scope closes the stream, so the whole script is on disk and no longer open for
    // writing when it is run.
    std::ofstream script(opener);
    // The script records its argument count and its first argument. It writes to a .tmp file and
    // then renames it, so the record appears only when complete and the waiting loop cannot read
    // half of it.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '" << record.string()
           << ".tmp' '" << record.string() << "'\n";
  }
  // A newly written file is not executable, and the opener has to be run directly.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  // Both drivers must be chosen before Create, since SDL reads these variables when it starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SdlOptions options;
  options.offscreen = options.hidden = true;
  options.renderer = platform::RendererMode::Software;
  options.windowWidth = 320, options.windowHeight = 180;
  options.urlOpener = opener.string();
  auto backend = platform::SdlBackend::Create(options);
  ASSERT_NE(backend, nullptr);

  // The text after the semicolon is a shell command. If a shell saw this URL, it would split it
  // there and create the "hacked" file; passed as one plain argument, it stays text.
  const std::string url = "https://example.test/page?a=1&b=2; touch '" + (folder.path() / "hacked").string() + "'";
  backend->OpenUrl(url);
  // The opener runs on its own; wait for what it records.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // If the opener never ran, the wait ends after 500 rounds of 10 ms and the lines read are empty,
  // so the test fails and does not hang.
  std::ifstream in(record);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "hacked"));
}

TEST(SdlBackend, OpenUrlRefusesWhatWouldReadAsAnOption) {
  std::vector<std::string> errors;
  platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error) errors.emplace_back(line);
  });
  // /bin/true accepts any argument, so a false result can only come from UrlOpener's own check.
  // Each refusal logs one error, which makes two.
  EXPECT_FALSE(platform::UrlOpener("/bin/true").Open("--help"));
  EXPECT_FALSE(platform::UrlOpener("/bin/true").Open(""));
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(platform::UrlOpener("/bin/true").Open("https://example.test/"));
}

TEST(SdlBackend, FactoryGivesTheBackendInterface) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SdlOptions options;
  options.offscreen = options.hidden = true;
  options.renderer = platform::RendererMode::Software;
  std::unique_ptr<platform::Backend> backend = platform::MakeSdlBackend(options);
  ASSERT_NE(backend, nullptr);
  platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
  // A sprite that cannot be found has a zero size; the sink above only keeps the log quiet.
  EXPECT_EQ(backend->renderer().SpriteNativeSize("nothing-here.svg"), (Vec2{}));
}


// A centred square of `color`, as a draw callback for DrawFrame.
auto CentredSquare(Color color) {
  // Captures the colour by value, because the callback is used after CentredSquare has returned.
  return [color](Renderer& r) {
    platform::ImageDraw square;
    square.position = {640, 360};
    square.size = {200, 200};
    square.color = color;
    r.DrawImage(square);
  };
}

const Color kRed{1, 0, 0, 1};
// How often an unchanged frame is painted before painting stops. The loops that let a frame settle
// must run at least this many times, and the shortest has 5 rounds.
constexpr int64_t kSettlingPaints = platform::RasterSizer::kSteadyUses;

TEST(SdlBackend, AStillFrameIsPaintedUntilItSettlesAndThenNoMore) {
  auto backend = MakeTestBackend(640, 360);
  ASSERT_NE(backend, nullptr);
  for (int frame = 0; frame < 10; ++frame) DrawFrame(*backend, kBlack, CentredSquare(kWhite));
  EXPECT_EQ(backend->paintedFrames(), kSettlingPaints);
  EXPECT_TRUE(Capture(*backend).Pixel(320, 180).IsWhite()) << "the settled frame is still on screen";

  DrawFrame(*backend, kBlack, CentredSquare(kRed));
  EXPECT_EQ(backend->paintedFrames(), kSettlingPaints + 1) << "a change is painted at once";
  EXPECT_GT(Capture(*backend).Pixel(320, 180).r, 240);
  EXPECT_LT(Capture(*backend).Pixel(320, 180).g, 10);
  // The first red frame was already painted above, so these ten add kSettlingPaints - 1 more,
  // which brings the total to twice kSettlingPaints.
  for (int frame = 0; frame < 10; ++frame) DrawFrame(*backend, kBlack, CentredSquare(kRed));
  EXPECT_EQ(backend->paintedFrames(), 2 * kSettlingPaints);
}

// Whatever leaves the window without its picture paints the unchanged frame again.
TEST(SdlBackend, AWindowThatLostItsPixelsIsPaintedAgain) {
  struct Case {
    const char* what;
    std::function<void(platform::SdlBackend&)> loss;
  };
  // Returns a function because the event needs the id of a window that exists only once the loop
  // has made its backend.
  const auto push = [](Uint32 type, Uint8 windowEvent) {
    return [type, windowEvent](platform::SdlBackend& backend) {
      SDL_Event event{};
      event.type = type;
      event.window.event = windowEvent;
      event.window.windowID = SDL_GetWindowID(backend.window());
      SDL_PushEvent(&event);
    };
  };
  const std::vector<Case> cases = {
      {"uncovered", push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED)},
      {"render targets lost", push(SDL_RENDER_TARGETS_RESET, 0)},
      {"resized", [](platform::SdlBackend& backend) { SDL_SetWindowSize(backend.window(), 800, 450); }},
  };
  for (const Case& c : cases) {
    // A new backend for each case starts the paint count from zero.
    auto backend = MakeTestBackend(640, 360);
    ASSERT_NE(backend, nullptr);
    for (int frame = 0; frame < 5; ++frame) DrawFrame(*backend, kBlack, CentredSquare(kWhite));
    ASSERT_EQ(backend->paintedFrames(), kSettlingPaints) << c.what;
    c.loss(*backend);
    // The backend learns of the loss from the event queue, so it has to poll before the next frame
    // is drawn.
    Poll(*backend);
    DrawFrame(*backend, kBlack, CentredSquare(kWhite));
    // Exactly one extra paint is expected, though the frame itself has not changed since it
    // settled.
    EXPECT_EQ(backend->paintedFrames(), kSettlingPaints + 1) << c.what;
    // The centre is taken from the captured size because the "resized" case ends with a window of
    // 800 by 450.
    const Capture frame(*backend);
    EXPECT_TRUE(frame.Pixel(frame.width() / 2, frame.height() / 2).IsWhite()) << c.what;
  }
}

TEST(SdlBackend, OnTheOffscreenDriverTheAutomaticChoiceDrawsInSoftware) {
#if REELHALL_LEAK_CHECKED
  GTEST_SKIP() << "the GL driver leaks on unload under the leak checker";
#endif
  std::vector<std::string> lines;
  // Keeps lines of every level, since the renderer choice need not be logged as an error.
  platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto backend = MakeTestBackend(640, 360, platform::RendererMode::Automatic);
  ASSERT_NE(backend, nullptr);
  ASSERT_FALSE(lines.empty());
  // Refers to an element of lines, so it is valid only until another line is logged and the vector
  // grows. It is read before the next frame is drawn.
  const std::string& choice = lines.back();
  if (choice.find(", a GPU") != std::string::npos) GTEST_SKIP() << "this machine's offscreen GL is a GPU: " << choice;
  // Mesa's rasteriser behind the offscreen driver's GL, or no GL at all.
  EXPECT_TRUE(backend->software()) << choice;
  // Either reason will do: GL was found but runs on the CPU, or there was no accelerated renderer.
  EXPECT_TRUE(choice.find("rasterises on the CPU") != std::string::npos ||
              choice.find("no accelerated renderer") != std::string::npos)
      << choice;
  DrawFrame(*backend, kBlack, CentredSquare(kWhite));  // the window made after dropping GL draws
  EXPECT_TRUE(Capture(*backend).Pixel(320, 180).IsWhite());
}

}  // namespace
}  // namespace reelhall::testing
