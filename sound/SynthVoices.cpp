/*
 * Provides the signal processing under the recipes: generators that return mono voices, filters
 * and envelopes that shape them, and a stereo track that collects them. Voices are mixed first,
 * echo and reverb then run over the complete track, and Finish turns it into 16-bit samples,
 * changing the track as it goes. Looping is handled all the way through: mixing wraps round the
 * end, effects run until their delay lines have settled, and Finish may start a loop at a later
 * frame.
 */
#include "sound/SynthVoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace reelhall::synth {
namespace {

// Rounds to the nearest frame; zero and negative times give 0, so a negative start time means the
// beginning of the track.
size_t FramesFor(double seconds) { return seconds <= 0 ? 0 : static_cast<size_t>(std::llround(seconds * kRate)); }

// Runs `process(frame, left, right)` over the track. On a loop the process runs round the
// track several times so that delay lines are full when the kept (last) pass begins: the
// result is what the loop sounds like after it has been playing for a while.
template <typename Process>
void RunSettled(StereoTrack& track, double settleSeconds, Process process) {
  const size_t frames = track.frames();
  if (frames == 0) return;
  const std::vector<float> dryL = track.left(), dryR = track.right();
  // A 3 s settling time on a 1.2 s loop gives ceil(2.5) + 1 = 4 passes, of which only the last is
  // kept. A one-shot gets a single pass, and its tail is cut at the end of the track.
  const int passes = track.loops() ? 1 + static_cast<int>(std::ceil(settleSeconds * kRate / frames)) : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (size_t i = 0; i < frames; ++i) {
      float wetL = 0, wetR = 0;
      process(dryL[i], dryR[i], wetL, wetR);
      if (keep) {
        track.left()[i] = dryL[i] + wetL;
        track.right()[i] = dryR[i] + wetR;
      }
    }
  }
}

// A delay line feeding back on itself. The fed-back signal passes a one-pole low-pass, so high
// frequencies fade sooner than low ones, as in a real room. The length must be at least 1.
class Comb {
 public:
  Comb(size_t length, float feedback, float damp) : _buffer(length, 0.0f), _feedback(feedback), _damp(damp) {}
  float Process(float in) {
    const float out = _buffer[_index];
    _filtered = out * (1 - _damp) + _filtered * _damp;
    _buffer[_index] = in + _filtered * _feedback;
    if (++_index == _buffer.size()) _index = 0;
    return out;
  }

 private:
  std::vector<float> _buffer;
  size_t _index = 0;
  float _filtered = 0, _feedback, _damp;
};

// Smears the combs' distinct echoes into a denser tail. Half of each delayed sample goes back into
// the line, so successive repeats halve in strength. The length must be at least 1.
class AllPass {
 public:
  explicit AllPass(size_t length) : _buffer(length, 0.0f) {}
  float Process(float in) {
    const float delayed = _buffer[_index];
    const float out = delayed - in;
    _buffer[_index] = in + delayed * 0.5f;
    if (++_index == _buffer.size()) _index = 0;
    return out;
  }

 private:
  std::vector<float> _buffer;
  size_t _index = 0;
};

// One side of the room; the other side uses slightly longer lines so the two decorrelate.
class RoomSide {
 public:
  // The combs are about 25 to 35 ms long at 44100 Hz, all of different length, so their echoes do
  // not pile up on the same frames. They run side by side at a quarter of the input each, then the
  // two all-passes follow in series.
  RoomSide(size_t spread, float feedback)
      : _combs{Comb(1116 + spread, feedback, 0.3f), Comb(1277 + spread, feedback, 0.3f),
               Comb(1422 + spread, feedback, 0.3f), Comb(1557 + spread, feedback, 0.3f)},
        _allPasses{AllPass(556 + spread), AllPass(341 + spread)} {}
  float Process(float in) {
    float sum = 0;
    for (auto& comb : _combs) sum += comb.Process(in * 0.25f);
    for (auto& allPass : _allPasses) sum = allPass.Process(sum);
    return sum;
  }

 private:
  std::array<Comb, 4> _combs;
  std::array<AllPass, 2> _allPasses;
};

// Taking x at the middle of each frame makes fade-in and fade-out mirror images: with count 4 the
// gains are about 0.04, 0.31, 0.69 and 0.96. A count of 0 leaves the channel alone.
void RaisedCosineFade(std::vector<float>& channel, size_t from, size_t count, bool fadeIn) {
  for (size_t k = 0; k < count && from + k < channel.size(); ++k) {
    const double x = (k + 0.5) / count;
    const double gain = 0.5 - 0.5 * std::cos(kPi * (fadeIn ? x : 1 - x));
    channel[from + k] *= static_cast<float>(gain);
  }
}

}  // namespace

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz. Fractions of a note are allowed.
double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// Release starts from whatever level the note had at the gate, so a short note does not jump. With
// attack 0.025, decay 0.12, sustain 0.75 and gate 0.09 it falls from about 0.86. A stage of zero
// length is skipped before its division.
float Adsr::At(double t, double gate) const {
  auto held = [this](double time) {
    if (time < attack) return time / attack;
    if (time < attack + decay) return 1.0 - (1.0 - sustain) * (time - attack) / decay;
    return sustain;
  };
  if (t < 0) return 0;
  if (t < gate) return static_cast<float>(held(t));
  const double released = t - gate;
  if (released >= release) return 0;
  return static_cast<float>(held(gate) * (1.0 - released / release));
}

Mono Tone(double hz, double gate, const Adsr& env, Wave wave, double vibrato) {
  Mono out(FramesFor(gate + env.release));
  // Few harmonics keep the tone mellow and the synthesis cheap; none above Nyquist (aliasing).
  // A triangle's harmonics fall off as 1/n^2, so seven already give its shape.
  const int wanted = wave == Wave::Sine ? 1 : wave == Wave::Triangle ? 7 : 16;
  // A saw at 1000 Hz has room for 22 harmonics and gets its 16; at 2000 Hz it is held to 11. The
  // fundamental is always kept.
  const int harmonics = std::max(1, std::min(wanted, static_cast<int>(kRate / 2 / hz)));
  const double step = 2 * kPi * hz / kRate;
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    if (vibrato == 0) {
      phase += step;
    } else {
      // Vibrato depth is in semitones, at 5.5 Hz, and grows over the first 0.3 s so that a note
      // starts steady. Adding up phase keeps the wave continuous while the pitch moves.
      const double wobble = vibrato * std::min(1.0, t / 0.3) * std::sin(2 * kPi * 5.5 * t);
      phase += step * std::exp2(wobble / 12.0);
    }
    // sin(n x) by the Chebyshev recurrence: two multiply-adds per harmonic.
    const double c2 = 2 * std::cos(phase);
    // The recurrence starts from sin(0) and sin(phase); each further harmonic is c2 times the
    // current one minus the one before.
    double previous = 0, current = std::sin(phase), sum = 0;
    for (int n = 1; n <= harmonics; ++n) {
      double weight = 0;
      switch (wave) {
        case Wave::Sine: weight = 1; break;
        case Wave::Saw: weight = 1.0 / n; break;
        case Wave::Square: weight = n % 2 ? 1.0 / n : 0; break;
        // Only odd harmonics count, with alternating sign: 1, -1/9, 1/25, -1/49.
        case Wave::Triangle: weight = n % 2 ? ((n / 2) % 2 ? -1.0 : 1.0) / (double(n) * n) : 0; break;
      }
      sum += weight * current;
      const double next = c2 * current - previous;
      previous = current;
      current = next;
    }
    out[i] = static_cast<float>(sum * env.At(t, gate));
  }
  return out;
}

// Karplus-Strong string: a noise-filled delay line one period long is read round and round, and
// losing a little on each trip makes it ring down.
Mono Pluck(double hz, double seconds, const PluckTone& tone, platform::Random& rng) {
  Mono out(FramesFor(seconds));
  const double period = kRate / hz;
  // The averaging filter adds half a sample and a first-order all-pass the fraction left over,
  // so high notes stay in tune.
  const size_t length = static_cast<size_t>(std::max(2.0, std::floor(period - 0.6)));
  // At 440 Hz the period is 100.23 samples: the line takes 99, the averaging 0.5, and the all-pass
  // the remaining 0.73. Subtracting 0.6 above keeps this fraction at 0.1 or more, unless the
  // two-sample minimum applies, so the coefficient stays clear of 1.
  const double fraction = period - 0.5 - length;
  const double allPassCoefficient = (1 - fraction) / (1 + fraction);
  const double ringSeconds = 0.3 + 4.0 * tone.sustain;
  // Spreads a fall to one thousandth over the ring time. With sustain 0.35 that is 1.7 s, or 748
  // trips at 440 Hz, giving about 0.991 a trip. The cap keeps the loop gain below one.
  const double loss = std::min(0.99995, std::pow(0.001, 1.0 / (hz * ringSeconds)));

  std::vector<float> line(length);
  // Brightness 1 leaves the noise raw; lower values smooth it and so take the edge off the attack.
  const float smoothing = 0.1f + 0.9f * tone.brightness;
  float smoothed = 0, mean = 0;
  for (auto& sample : line) {
    smoothed += smoothing * (rng.Range(-1.0f, 1.0f) - smoothed);
    sample = smoothed;
  }
  const size_t pick = std::max<size_t>(1, static_cast<size_t>(tone.pickPosition * length));
  // Subtracting a shifted copy thins out the harmonics that a pick at that point would not excite.
  // It runs backwards so that line[i - pick] still holds its original value.
  for (size_t i = length; i-- > pick;) line[i] -= line[i - pick];
  for (float sample : line) mean += sample;
  // A constant offset would pass the averaging untouched and circulate with the note, so it is
  // removed before the string starts.
  mean /= length;
  for (auto& sample : line) sample -= mean;

  size_t index = 0;
  float last = 0;
  double allPassIn = 0, allPassOut = 0;
  for (auto& sample : out) {
    const float current = line[index];
    // Averaging neighbouring samples dulls the high harmonics on every trip, so the tone darkens
    // as it fades.
    const double averaged = loss * 0.5 * (current + last);
    last = current;
    allPassOut = allPassCoefficient * averaged + allPassIn - allPassCoefficient * allPassOut;
    allPassIn = averaged;
    line[index] = static_cast<float>(allPassOut);
    if (++index == length) index = 0;
    sample = current;
  }
  // A pick is never a perfect step: a short fade-in keeps the attack crisp but click-free.
  RaisedCosineFade(out, 0, std::min(out.size(), FramesFor(0.0015)), true);
  // The last 10 ms are faded because the string may still be ringing when the voice ends.
  const size_t fade = std::min(out.size(), FramesFor(0.01));
  RaisedCosineFade(out, out.size() - fade, fade, false);
  return out;
}

Mono FmBell(double hz, double seconds, double ratio, double index, double decay) {
  Mono out(FramesFor(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    // The modulation dies twice as fast as the loudness, so the bell strikes bright and settles
    // towards a plain sine. Ratios that are not whole numbers give clangorous overtones.
    const double modulation = index * std::exp(-t / (decay * 0.5)) * std::sin(2 * kPi * hz * ratio * t);
    const double amplitude = std::min(1.0, t / 0.002) * std::exp(-t / decay);
    out[i] = static_cast<float>(amplitude * std::sin(2 * kPi * hz * t + modulation));
  }
  const size_t fade = std::min(out.size(), FramesFor(0.01));
  RaisedCosineFade(out, out.size() - fade, fade, false);
  return out;
}

Mono Sweep(double fromHz, double toHz, double seconds, double glide, double decay) {
  Mono out(FramesFor(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    // The pitch glides exponentially: from 170 to 70 Hz it has reached about 107 Hz after one
    // glide time. No fade is applied at the end, so decay has to be short compared with seconds.
    phase += 2 * kPi * (toHz + (fromHz - toHz) * std::exp(-t / glide)) / kRate;
    out[i] = static_cast<float>(std::min(1.0, t / 0.001) * std::exp(-t / decay) * std::sin(phase));
  }
  return out;
}

Mono WhiteNoise(double seconds, platform::Random& rng) {
  Mono out(FramesFor(seconds));
  for (auto& sample : out) sample = rng.Range(-1.0f, 1.0f);
  return out;
}

// Attack and decay must both be above zero: the first frame has t = 0, and 0 / 0 would put a NaN
// into the voice.
void Percussive(Mono& voice, double attack, double decay) {
  for (size_t i = 0; i < voice.size(); ++i) {
    const double t = i / kRate;
    voice[i] *= static_cast<float>(std::min(1.0, t / attack) * std::exp(-t / decay));
  }
}

// Coefficients are divided by a0 so that Process needs no division. The gain is 1 at 0 Hz.
Biquad Biquad::LowPass(double hz, double q) {
  const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f._b0 = (1 - c) / 2 / a0;
  f._b1 = (1 - c) / a0;
  f._b2 = f._b0;
  f._a1 = -2 * c / a0;
  f._a2 = (1 - alpha) / a0;
  return f;
}

// The numerator coefficients sum to zero, so a constant offset is removed completely; Finish
// relies on this for one-shots.
Biquad Biquad::HighPass(double hz, double q) {
  const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f._b0 = (1 + c) / 2 / a0;
  f._b1 = -(1 + c) / a0;
  f._b2 = f._b0;
  f._a1 = -2 * c / a0;
  f._a2 = (1 - alpha) / a0;
  return f;
}

// The gain is 1 at the centre frequency whatever q is; a higher q only narrows the band.
Biquad Biquad::BandPass(double hz, double q) {
  const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f._b0 = alpha / a0;
  f._b1 = 0;
  f._b2 = -alpha / a0;
  f._a1 = -2 * c / a0;
  f._a2 = (1 - alpha) / a0;
  return f;
}

float Biquad::Process(float x) {
  const double y = _b0 * x + _z1;
  // _z1 needs the old _z2, so these two updates must keep their order. The state carries over
  // between calls, so separate signals need separate filters.
  _z1 = _b1 * x - _a1 * y + _z2;
  _z2 = _b2 * x - _a2 * y;
  return static_cast<float>(y);
}

void Biquad::Apply(Mono& voice) {
  for (auto& sample : voice) sample = Process(sample);
}

void Biquad::ApplyLooped(Mono& voice) {
  // The first pass is thrown away and only fills the filter's state, as if the loop had already
  // been playing.
  for (float sample : voice) Process(sample);
  Apply(voice);
}

StereoTrack::StereoTrack(double seconds, bool loops)
    : _left(FramesFor(seconds), 0.0f), _right(FramesFor(seconds), 0.0f), _loops(loops) {}

void StereoTrack::Mix(const Mono& voice, double startSeconds, float gain, float pan) {
  const size_t frames = this->frames();
  if (frames == 0) return;
  // Pan -1, 0 and 1 become 0, 45 and 90 degrees. In the middle both gains are 1 times gain; hard
  // left gives 1.41 on the left and nothing on the right.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
  // Equal power, unity in the middle.
  const float gainL = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
  const float gainR = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
  size_t at = FramesFor(startSeconds);
  for (float sample : voice) {
    if (at >= frames) {
      if (!_loops) break;
      // In a 2 s loop a 0.25 s voice starting at 1.9 s puts its last 0.15 s at the beginning. A
      // one-shot drops whatever runs past its end.
      at %= frames;
    }
    _left[at] += sample * gainL;
    _right[at] += sample * gainR;
    ++at;
  }
}

void AddReverb(StereoTrack& track, float wet, float roomSize) {
  // Room size 0 to 1 maps to feedback 0.7 to 0.98, so the combs always die away; 0.6 gives about
  // 0.87.
  const float feedback = 0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f);
  RoomSide sideL(0, feedback), sideR(23, feedback);
  RunSettled(track, 3.0, [&](float inL, float inR, float& outL, float& outR) {
    const float in = (inL + inR) * 0.5f;
    outL = wet * sideL.Process(in);
    outR = wet * sideR.Process(in);
  });
}

void AddEcho(StereoTrack& track, double delaySeconds, float feedback, float wet) {
  const size_t delay = std::max<size_t>(1, FramesFor(delaySeconds));
  std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
  size_t index = 0;
  // Time until the repeats have fallen to one thousandth: 0.12 s at feedback 0.3 gives about 0.69
  // s. Feedback must be below 1, or the repeats never fade and this length has no meaning.
  const double settle = delaySeconds * std::log(0.001) / std::log(std::max(0.01f, feedback));
  RunSettled(track, settle, [&](float inL, float inR, float& outL, float& outR) {
    const float echoL = lineL[index], echoR = lineR[index];
    // The dry signal enters on the left; each repeat crosses to the other side.
    lineL[index] = (inL + inR) * 0.5f + echoR * feedback;
    // With a 0.15 s delay and feedback 0.25, the first repeat is heard on the left at 0.15 s and
    // the next on the right at 0.30 s, a quarter as strong.
    lineR[index] = echoL * feedback;
    if (++index == delay) index = 0;
    outL = wet * echoL;
    outR = wet * echoR;
  });
}

platform::SoundBuffer Finish(StereoTrack& track, float peak) {
  platform::SoundBuffer buffer;
  const size_t frames = track.frames();
  if (frames == 0) return buffer;
  auto& left = track.left();
  auto& right = track.right();
  size_t start = 0;
  if (track.loops()) {
    // Subtracting each channel's mean removes the offset without a filter, whose start-up would
    // show at the seam.
    for (auto* channel : {&left, &right}) {
      double mean = 0;
      for (float s : *channel) mean += s;
      mean /= frames;
      for (auto& s : *channel) s -= static_cast<float>(mean);
    }
    // A loop cannot fade in without a dip at every repeat; beginning where it is quietest
    // (within the first 20 ms, so music keeps its downbeat) makes the first start soft instead.
    const size_t search = std::min(frames, FramesFor(0.02));
    float quietest = std::abs(left[0]) + std::abs(right[0]);
    for (size_t i = 1; i < search; ++i) {
      const float level = std::abs(left[i]) + std::abs(right[i]);
      // Strictly less, so the earliest of equally quiet frames wins.
      if (level < quietest) quietest = level, start = i;
    }
  } else {
    for (auto* channel : {&left, &right}) {
      // A fresh filter for each channel, run before the fades so that the fades have the last word
      // and both ends stay close to silence.
      auto highPass = Biquad::HighPass(25);
      for (auto& s : *channel) s = highPass.Process(s);
      RaisedCosineFade(*channel, 0, std::min(frames, FramesFor(0.003)), true);
      const size_t fadeOut = std::min(frames, FramesFor(0.03));
      RaisedCosineFade(*channel, frames - fadeOut, fadeOut, false);
    }
  }
  float loudest = 0;
  for (size_t i = 0; i < frames; ++i) loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
  // One factor for both channels keeps the stereo balance. A peak of 0.7 puts the loudest sample
  // near 22937; a silent track scales by 0 instead of dividing by it.
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
  buffer.channels = 2;
  buffer.samples.resize(frames * 2);
  for (size_t k = 0; k < frames; ++k) {
    // Writes the loop from its quiet starting frame and wraps, so no frame is lost; for one-shots
    // start is 0. Left and right samples alternate.
    const size_t i = (start + k) % frames;
    buffer.samples[2 * k] = static_cast<int16_t>(std::lround(std::clamp(left[i] * scale, -32767.0f, 32767.0f)));
    buffer.samples[2 * k + 1] = static_cast<int16_t>(std::lround(std::clamp(right[i] * scale, -32767.0f, 32767.0f)));
  }
  return buffer;
}

}  // namespace reelhall::synth
