/*
 * Stands in for window, graphics and sound with plain bookkeeping that tests can inspect. The
 * renderer collects draw calls and publishes them when a frame finishes, the audio part logs its
 * calls and works out from a virtual clock what is still playing, and the backend hands out queued
 * input. Text is measured by a fixed rule, so layouts do not depend on fonts.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <limits>

namespace reelhall::platform {

// --- renderer ---

void HeadlessRenderer::Clear(Color color) {
  // Clearing also discards the draws recorded so far in this frame, as they would be painted over.
  _current.clear();
  _clear = color;
}

float HeadlessRenderer::MeasureText(const std::vector<TextRun>& runs, float fontSize, bool) {
  TextDraw text;
  text.runs = runs;
  text.fontSize = fontSize;
  return LayOut(text).block.width;
}

TextBlockSize HeadlessRenderer::MeasureTextBlock(const TextDraw& text) { return LayOut(text).block; }

TextLayout HeadlessRenderer::LayOut(const TextDraw& text) const {
  const float fontSize = text.fontSize;
  return LayOutText(text.runs, text.size, text.align, fontSize, text.wordWrap, [fontSize](const std::vector<TextRun>& line) {
    float width = 0;
    for (const TextRun& run : line) {
      // Each unit of text.size() is half the font size wide and a sprite is a full font size. At
      // size 24, "WIN!" is 48 wide, or 72 with one sprite beside it.
      width += run.sprite.empty() ? 0.5f * fontSize * static_cast<float>(run.text.size()) : fontSize;
    }
    return width;
  });
}

Vec2 HeadlessRenderer::SpriteNativeSize(const std::string& sprite) {
  auto it = _spriteSizes.find(sprite);
  return it == _spriteSizes.end() ? Vec2{} : it->second;
}

void HeadlessRenderer::FinishFrame() {
  // The queries below read _last, so they show the last finished frame even while a new one is
  // being recorded.
  _last.swap(_current);
  _current.clear();
  _lastClear = _clear;
}

// Copies the draws of one type out of the mixed list, keeping their drawing order.
template <class T>
static std::vector<T> OfKind(const std::vector<DrawCall>& calls) {
  std::vector<T> result;
  for (const DrawCall& call : calls) {
    if (const T* item = std::get_if<T>(&call)) result.push_back(*item);
  }
  return result;
}

std::vector<ImageDraw> HeadlessRenderer::images() const { return OfKind<ImageDraw>(_last); }
std::vector<TextDraw> HeadlessRenderer::texts() const { return OfKind<TextDraw>(_last); }
std::vector<ShapeDraw> HeadlessRenderer::shapes() const { return OfKind<ShapeDraw>(_last); }

std::vector<ImageDraw> HeadlessRenderer::imagesWithSprite(const std::string& sprite) const {
  std::vector<ImageDraw> result = images();
  std::erase_if(result, [&](const ImageDraw& image) { return image.sprite != sprite; });
  return result;
}

// --- audio ---

ClipHandle HeadlessAudio::LoadClip(const std::string& name, SoundBuffer buffer) {
  _clips.push_back({name, buffer.Seconds()});
  _calls.push_back({Call::Kind::Load, name});
  // The handle is the index plus one, which leaves 0 free to mean no clip; Play subtracts the one
  // again.
  return static_cast<ClipHandle>(_clips.size());
}

VoiceHandle HeadlessAudio::Play(ClipHandle clip, bool loop, float volume) {
  // An unknown clip returns voice 0 and leaves no entry in the call log.
  if (clip == 0 || clip > _clips.size()) return 0;
  const VoiceHandle voice = ++_lastVoice;
  _voices[voice] = {clip, loop, false, _clips[clip - 1].seconds, _clock};
  _calls.push_back({Call::Kind::Play, _clips[clip - 1].name, voice, loop, volume});
  return voice;
}

// Charges the time since the last settlement to the voice, so nothing needs updating per frame. It
// has to run before paused changes. A 2-second clip started at 10 and paused at 10.5 has 1.5 left;
// resumed at 14, it ends at 15.5. Loops do not count down.
void HeadlessAudio::Settle(Voice& voice) const {
  if (!voice.paused && !voice.loop) voice.remaining -= _clock - voice.since;
  voice.since = _clock;
}

std::string HeadlessAudio::ClipNameOf(VoiceHandle voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? std::string{} : _clips[it->second.clip - 1].name;
}

void HeadlessAudio::Stop(VoiceHandle voice) {
  // The name is looked up before the voice is erased. A call for an unknown voice is still logged,
  // with an empty name.
  _calls.push_back({Call::Kind::Stop, ClipNameOf(voice), voice});
  _voices.erase(voice);
}

void HeadlessAudio::Pause(VoiceHandle voice) {
  _calls.push_back({Call::Kind::Pause, ClipNameOf(voice), voice});
  if (auto it = _voices.find(voice); it != _voices.end()) {
    Settle(it->second);
    it->second.paused = true;
  }
}

void HeadlessAudio::Resume(VoiceHandle voice) {
  _calls.push_back({Call::Kind::Resume, ClipNameOf(voice), voice});
  if (auto it = _voices.find(voice); it != _voices.end()) {
    // Settling while the voice is still marked paused moves its start point to now without
    // charging the pause.
    Settle(it->second);
    it->second.paused = false;
  }
}

void HeadlessAudio::SetVolume(VoiceHandle voice, float volume) {
  // The volume is only logged and does not affect whether the voice plays.
  _calls.push_back({Call::Kind::SetVolume, ClipNameOf(voice), voice, false, volume});
}

bool HeadlessAudio::IsPlaying(VoiceHandle voice) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return false;
  Settle(it->second);
  if (it->second.loop) return !it->second.paused;
  // A clip that has run out stays in the map until Stop, so its name can still be found for the
  // log.
  return !it->second.paused && it->second.remaining > 0;
}

void HeadlessAudio::SetMasterVolume(float volume) {
  _masterVolume = volume;
  _calls.push_back({Call::Kind::SetMasterVolume, {}, 0, false, volume});
}

int HeadlessAudio::PlayCount(const std::string& clip) const {
  // Counts the logged starts, so voices that have since ended are included.
  return static_cast<int>(std::count_if(_calls.begin(), _calls.end(), [&](const Call& call) {
    return call.kind == Call::Kind::Play && call.clip == clip;
  }));
}

// --- backend ---

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : _options(options) {
  // A rate of zero or below would give no usable frame time, and Harness divides by that.
  if (_options.framesPerSecond <= 0) _options.framesPerSecond = 60;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  // Events are appended to whatever the caller already has, and the queue is emptied so each is
  // delivered once.
  out.insert(out.end(), _pending.begin(), _pending.end());
  _pending.clear();
}

// Waiting jumps the virtual clock forward without sleeping; a time already past leaves it
// unchanged.
void HeadlessBackend::WaitUntil(double seconds) { _clock = std::max(_clock, seconds); }

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path&) { return false; }

std::unique_ptr<HeadlessBackend> MakeHeadlessBackend(HeadlessOptions options) {
  return std::make_unique<HeadlessBackend>(options);
}

}  // namespace reelhall::platform
