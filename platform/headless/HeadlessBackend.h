#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Backend.h"
#include "platform/Text.h"

namespace reelhall::platform {

// One recorded draw call of a frame.
using DrawCall = std::variant<ImageDraw, TextDraw, ShapeDraw>;

// Keeps what would have been drawn: the calls of the frame being drawn, and those of the last
// finished frame (what a screenshot would show).
class HeadlessRenderer : public Renderer {
 public:
  void Clear(Color color) override;
  void DrawImage(const ImageDraw& image) override { _current.push_back(image); }
  void DrawText(const TextDraw& text) override { _current.push_back(text); }
  void DrawShape(const ShapeDraw& shape) override { _current.push_back(shape); }
  // Half the font size per character (a line-height square per sprite), lines one font size
  // apart: a stand-in for a font.
  float MeasureText(const std::vector<TextRun>& runs, float fontSize, bool bold) override;
  TextBlockSize MeasureTextBlock(const TextDraw& text) override;
  // Where the lines of a text draw would go in its box, design units, with the stand-in font.
  TextLayout LayOut(const TextDraw& text) const;
  Vec2 SpriteNativeSize(const std::string& sprite) override;

  // Sprites have no pixels here; tests give them a size ({0,0} otherwise, as for a missing file).
  void SetSpriteSize(const std::string& sprite, Vec2 size) { _spriteSizes[sprite] = size; }

  void FinishFrame();
  const std::vector<DrawCall>& lastFrame() const { return _last; }
  Color lastClearColor() const { return _lastClear; }
  // The images, texts and shapes of the last frame.
  std::vector<ImageDraw> images() const;
  std::vector<TextDraw> texts() const;
  std::vector<ShapeDraw> shapes() const;
  // The last frame's images showing a sprite.
  std::vector<ImageDraw> imagesWithSprite(const std::string& sprite) const;

 private:
  std::vector<DrawCall> _current;
  std::vector<DrawCall> _last;
  Color _clear{0, 0, 0, 1}, _lastClear{0, 0, 0, 1};
  std::map<std::string, Vec2> _spriteSizes;
};

// Records every audio call. A voice plays for its clip's length on the virtual clock (forever
// when looping), so is-playing answers as a real device would.
class HeadlessAudio : public AudioDevice {
 public:
  struct Call {
    enum class Kind { Load, Play, Stop, Pause, Resume, SetVolume, SetMasterVolume };
    Kind kind;
    std::string clip;  // clip name (Load, Play, and calls on a voice of that clip)
    VoiceHandle voice = 0;
    bool loop = false;
    float volume = 1;
  };

  explicit HeadlessAudio(const double& clock) : _clock(clock) {}

  ClipHandle LoadClip(const std::string& name, SoundBuffer buffer) override;
  VoiceHandle Play(ClipHandle clip, bool loop, float volume) override;
  void Stop(VoiceHandle voice) override;
  void Pause(VoiceHandle voice) override;
  void Resume(VoiceHandle voice) override;
  void SetVolume(VoiceHandle voice, float volume) override;
  bool IsPlaying(VoiceHandle voice) override;
  void SetMasterVolume(float volume) override;

  const std::vector<Call>& calls() const { return _calls; }
  // How often a clip was started.
  int PlayCount(const std::string& clip) const;
  float masterVolume() const { return _masterVolume; }
  void ClearCalls() { _calls.clear(); }

 private:
  struct Clip {
    std::string name;
    double seconds;
  };
  struct Voice {
    ClipHandle clip;
    bool loop;
    bool paused = false;
    double remaining;  // seconds of sound left
    double since;      // clock when `remaining` was last brought up to date
  };
  void Settle(Voice& voice) const;
  std::string ClipNameOf(VoiceHandle voice) const;

  const double& _clock;
  std::vector<Clip> _clips;  // handle = index + 1
  std::map<VoiceHandle, Voice> _voices;
  VoiceHandle _lastVoice = 0;
  float _masterVolume = 1;
  std::vector<Call> _calls;
};

struct HeadlessOptions {
  int framesPerSecond = 60;
};

// A backend without window, pixels or speakers: a virtual clock the caller moves, and
// recorders of what would have been drawn, played and opened.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {});

  Renderer& renderer() override { return _renderer; }
  AudioDevice& audio() override { return _audio; }
  void PollEvents(std::vector<InputEvent>& out) override;
  void BeginFrame() override {}
  void EndFrame() override { _renderer.FinishFrame(); }
  double Seconds() override { return _clock; }
  // Moves the virtual clock forward to the time at once.
  void WaitUntil(double seconds) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
  void KeepScreenAwake() override {}  // no screen to keep awake

  HeadlessRenderer& draws() { return _renderer; }
  HeadlessAudio& sounds() { return _audio; }
  double frameSeconds() const { return 1.0 / _options.framesPerSecond; }
  void AdvanceClock(double seconds) { _clock += seconds; }
  // Input that the next PollEvents hands to the engine.
  void Push(const InputEvent& event) { _pending.push_back(event); }
  const std::vector<std::string>& openedUrls() const { return _openedUrls; }

 private:
  HeadlessOptions _options;
  double _clock = 0;
  HeadlessRenderer _renderer;
  HeadlessAudio _audio{_clock};
  std::vector<InputEvent> _pending;
  std::vector<std::string> _openedUrls;
};

std::unique_ptr<HeadlessBackend> MakeHeadlessBackend(HeadlessOptions options = {});

}  // namespace reelhall::platform
