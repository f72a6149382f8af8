#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace reelhall::platform {

// Everything a backend (SDL window or headless) provides to the engine layer. The node tree
// computes what to draw in design coordinates; the backend only puts it on a screen (or not),
// plays sound buffers and reports input. Game code never sees this header's backends directly.

// Design space: 1280 x 720 units, origin at the bottom-left corner, y growing upward.
inline constexpr float kDesignWidth = 1280.0f;
inline constexpr float kDesignHeight = 720.0f;

// An axis-aligned rectangle of design space outside which a draw leaves no pixels (a reel
// window hides the symbols scrolling above and below it).
struct ClipRect {
  Vec2 min, max;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// How an image's fill amount cuts it (a progress bar, a radial timer).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// One picture, placed by its pivot point in design space.
struct ImageDraw {
  std::string sprite;         // content-relative path of an SVG or PNG ("art/farm/cow.svg"); empty = plain rect
  Vec2 position;              // where the pivot lands, design units
  Vec2 size;                  // drawn size, design units (already scaled)
  Vec2 pivot{0.5f, 0.5f};     // (0,0) bottom-left, (1,1) top-right of the picture
  float rotationDegrees = 0;  // counter-clockwise about the pivot
  Color color;                // tint and alpha (alpha already multiplied by canvas groups)
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;       // 0..1
  std::string material;       // optional effect name ("shine"), with its parameters below
  float materialParams[4] = {0, 0, 0, 0};
  std::optional<ClipRect> clip;
  friend bool operator==(const ImageDraw&, const ImageDraw&) = default;
};

enum class TextAlign { Left, Center, Right };

// One run of text. Rich text has been split by the engine: each run is plain text or an
// inline sprite (the coin in "<sprite=0>"), laid out left to right. A "\n" in a run's text
// starts a new line; it draws nothing itself.
struct TextRun {
  std::string text;    // UTF-8; empty when this run is a sprite
  std::string sprite;  // inline sprite path, drawn one line-height square
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextDraw {
  std::vector<TextRun> runs;
  Vec2 position;  // the pivot point of the text box, design units
  Vec2 size;      // the text box
  Vec2 pivot{0.5f, 0.5f};
  float rotationDegrees = 0;
  float fontSize = 24;  // design units
  bool bold = false;
  TextAlign align = TextAlign::Center;
  Color top;            // vertical gradient, top colour
  Color bottom;         // bottom colour (equal to top for plain text)
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  std::optional<ClipRect> clip;
  // Lines also break at spaces to fit the box width (a word wider than the box keeps a line
  // of its own); off, only "\n" breaks a line.
  bool wordWrap = false;
  friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

// The block a text lays out into: its widest line, its height (lines times the font's line
// height) and its number of lines, design units.
struct TextBlockSize {
  float width = 0;
  float height = 0;
  int lines = 0;
};

// A filled or stroked polyline (pay lines, simple shapes, particles).
struct ShapeDraw {
  std::vector<Vec2> points;  // design units
  Color color;
  float width = 4;           // stroke width; 0 fills the polygon
  bool closed = false;
  std::optional<ClipRect> clip;
  friend bool operator==(const ShapeDraw&, const ShapeDraw&) = default;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Clear(Color color) = 0;
  virtual void DrawImage(const ImageDraw& image) = 0;
  virtual void DrawText(const TextDraw& text) = 0;
  virtual void DrawShape(const ShapeDraw& shape) = 0;
  // Width of the widest line of text runs at a font size, in design units (for layout).
  virtual float MeasureText(const std::vector<TextRun>& runs, float fontSize, bool bold) = 0;
  // The block a text draw would fill: its runs at its font size, wrapped to its box width when
  // it wraps.
  virtual TextBlockSize MeasureTextBlock(const TextDraw& text) = 0;
  // The native size of a sprite in design units (an SVG's width/height, a PNG's pixels);
  // {0,0} when the sprite cannot be read.
  virtual Vec2 SpriteNativeSize(const std::string& sprite) = 0;
};

// Mono or stereo 16-bit PCM at kAudioSampleRate, interleaved.
inline constexpr int kAudioSampleRate = 44100;
struct SoundBuffer {
  std::vector<int16_t> samples;
  int channels = 2;
  double Seconds() const { return samples.empty() ? 0.0 : double(samples.size()) / channels / kAudioSampleRate; }
};

using ClipHandle = uint32_t;   // 0 = none
using VoiceHandle = uint32_t;  // 0 = none

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual ClipHandle LoadClip(const std::string& name, SoundBuffer buffer) = 0;
  virtual VoiceHandle Play(ClipHandle clip, bool loop, float volume) = 0;
  virtual void Stop(VoiceHandle voice) = 0;
  virtual void Pause(VoiceHandle voice) = 0;
  virtual void Resume(VoiceHandle voice) = 0;
  virtual void SetVolume(VoiceHandle voice, float volume) = 0;
  virtual bool IsPlaying(VoiceHandle voice) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

enum class Key { Unknown, Space, Up, Down, Left, Right, Enter, Escape, M, F11, F12, B, F, Backspace };

struct InputEvent {
  // Text: characters typed (after the keyboard layout and any input method), for text fields.
  enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, Quit };
  Kind kind = Kind::PointerMove;
  Vec2 position;  // design units, for pointer events
  Key key = Key::Unknown;
  bool repeat = false;  // key auto-repeat
  std::string text{};   // UTF-8, for Text events
};

// A backend: made by its factory (MakeHeadlessBackend, MakeSdlBackend), owned by the app.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Renderer& renderer() = 0;
  virtual AudioDevice& audio() = 0;
  // Appends the input that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  virtual void BeginFrame() = 0;
  virtual void EndFrame() = 0;
  // Monotonic seconds: the real clock for a window, the virtual clock headless.
  virtual double Seconds() = 0;
  // Waits until the given monotonic time (a window paces its frames; headless returns at once).
  virtual void WaitUntil(double seconds) = 0;
  // Writes the last drawn frame as PNG; false when the backend has no pixels or writing failed.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // Opens a URL or file with the desktop's handler (recorded, not opened, headless).
  virtual void OpenUrl(const std::string& url) = 0;
  // Keeps the screen from dimming or locking while the game runs.
  virtual void KeepScreenAwake() = 0;
};

}  // namespace reelhall::platform
