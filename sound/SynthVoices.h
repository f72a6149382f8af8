#pragma once

#include <cstddef>
#include <vector>

#include "platform/Backend.h"
#include "platform/base/Random.h"

// Building blocks of the game's synthesised sounds: voices render mono float samples, a
// StereoTrack mixes them, effects colour the mix, Finish turns it into a playable buffer.
namespace reelhall::synth {

inline constexpr double kRate = platform::kAudioSampleRate;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midiNote);

// Attack-decay-sustain-release; the gate is how long the note is held before release.
struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.2;
  float At(double t, double gate) const;
};

enum class Wave { Sine, Triangle, Saw, Square };

// A band-limited tone (sum of harmonics up to Nyquist) shaped by an envelope; `vibrato` is
// the depth in semitones of a 5.5 Hz wobble that fades in, so held notes sing.
Mono Tone(double hz, double gate, const Adsr& env, Wave wave, double vibrato = 0);

// A Karplus-Strong plucked string: noise burst in a tuned delay line. `brightness` (0..1) is
// how sharp the pick is, `sustain` (0..1) how long the string rings.
struct PluckTone {
  float brightness = 0.6f;
  float sustain = 0.5f;
  float pickPosition = 0.2f;  // fraction of the string; a comb on the excitation, banjo-like twang
};
Mono Pluck(double hz, double seconds, const PluckTone& tone, platform::Random& rng);

// A two-operator FM bell: `ratio` sets the (in)harmonic partials, `index` their brightness,
// both decaying at `decay` seconds per e-fold.
Mono FmBell(double hz, double seconds, double ratio, double index, double decay);

// A sine whose pitch glides exponentially from `fromHz` to `toHz` (thumps and drums).
Mono Sweep(double fromHz, double toHz, double seconds, double glide, double decay);

Mono WhiteNoise(double seconds, platform::Random& rng);

// Multiplies by an exponential decay after a linear attack.
void Percussive(Mono& voice, double attack, double decay);

// RBJ biquad filters.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.707);
  static Biquad HighPass(double hz, double q = 0.707);
  static Biquad BandPass(double hz, double q);
  float Process(float x);
  void Apply(Mono& voice);
  // Filters a voice that repeats end to start: a first pass leaves the filter in the state the
  // end of the voice puts it in, so the kept second pass joins its own end without a step.
  void ApplyLooped(Mono& voice);

 private:
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _z1 = 0, _z2 = 0;
};

// Stereo float mix. A looping track wraps whatever runs past its end back to its start, so a
// note's tail continues across the loop point instead of being cut.
class StereoTrack {
 public:
  StereoTrack(double seconds, bool loops);
  size_t frames() const { return _left.size(); }
  bool loops() const { return _loops; }
  // Mixes a voice in at `startSeconds`; `pan` from -1 (left) to 1 (right).
  void Mix(const Mono& voice, double startSeconds, float gain, float pan = 0);
  std::vector<float>& left() { return _left; }
  std::vector<float>& right() { return _right; }

 private:
  std::vector<float> _left, _right;
  bool _loops;
};

// A small stereo room (parallel combs into all-passes, different per side for width).
// On a loop the room runs over the track until its tail has settled, so the echo of the end
// is heard at the start.
void AddReverb(StereoTrack& track, float wet, float roomSize = 0.8f);

// A ping-pong echo: each repeat alternates sides and loses `feedback`.
void AddEcho(StereoTrack& track, double delaySeconds, float feedback, float wet);

// Makes the mix playable: removes DC, fades a one-shot's edges (no click when it starts or
// ends), starts a loop at its quietest moment, and scales the peak to `peak` of full scale so
// mixing several sounds never clips.
platform::SoundBuffer Finish(StereoTrack& track, float peak = 0.7f);

}  // namespace reelhall::synth
