#pragma once

#include <cstdint>

namespace reelhall::platform {

// The number of a frame since the engine started. Everything that remembers a frame keeps it in
// this type, so comparing two never converts one and hides a wrap.
using FrameNumber = int64_t;

// Frames add up to sums like 1.4999999999999998; an end within this margin counts as reached.
inline constexpr double kTimeEpsilon = 1e-7;

// The engine's clocks, advanced once per frame. Game time (`deltaTime`, `time`) runs at the
// global time scale, so a scale of 0 pauses the game; unscaled time keeps running for what must
// move while paused (pop-up animations). A long stall (a dragged window, a debugger) is capped
// at `maximumDeltaTime` so nothing jumps through a whole animation in one frame.
class Time {
 public:
  float deltaTime() const { return _deltaTime; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  // The same in double precision: what tweens and sequences add up, so that long runs of
  // frames sum to exact times.
  double preciseDeltaTime() const { return _preciseDelta; }
  double preciseUnscaledDeltaTime() const { return _preciseUnscaledDelta; }
  float timeScale() const { return _timeScale; }
  void setTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
  double time() const { return _time; }
  double unscaledTime() const { return _unscaledTime; }
  FrameNumber frameCount() const { return _frameCount; }

  // Frames per second the frame loop paces itself to.
  int targetFrameRate() const { return _targetFrameRate; }
  void setTargetFrameRate(int fps) { _targetFrameRate = fps > 0 ? fps : 60; }
  float maximumDeltaTime() const { return _maximumDeltaTime; }
  void setMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds > 0 ? seconds : _maximumDeltaTime; }

  // Starts a new frame that took `realSeconds` of real (or virtual) time.
  void Advance(double realSeconds) {
    double unscaled = realSeconds > 0 ? realSeconds : 0;
    if (unscaled > _maximumDeltaTime) unscaled = _maximumDeltaTime;
    _preciseUnscaledDelta = unscaled;
    _preciseDelta = unscaled * _timeScale;
    _unscaledDeltaTime = static_cast<float>(unscaled);
    _deltaTime = static_cast<float>(unscaled * _timeScale);
    _unscaledTime += unscaled;
    _time += unscaled * _timeScale;
    ++_frameCount;
  }

 private:
  float _deltaTime = 0;
  double _preciseDelta = 0;
  double _preciseUnscaledDelta = 0;
  float _unscaledDeltaTime = 0;
  float _timeScale = 1;
  double _time = 0;
  double _unscaledTime = 0;
  FrameNumber _frameCount = 0;
  int _targetFrameRate = 60;
  float _maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace reelhall::platform
