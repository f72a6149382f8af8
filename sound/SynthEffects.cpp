/*
 * Renders each sound effect as a float stereo mix that still has to go through Finish. A recipe
 * opens a StereoTrack of fixed length, mixes short mono voices into it at chosen times, gains and
 * pans, then adds echo where it has one and reverb last, so the effects cover the whole mix.
 * Recipes share no state: those that need randomness seed their own generator, and voices draw
 * from it in turn, so adding or moving a random voice changes the later ones.
 */
#include "sound/SynthEffects.h"

#include <cmath>
#include <initializer_list>

namespace reelhall::synth {
namespace {

// Both arguments are copies, so the caller's voice stays as it was and the filter's state after
// one voice never leaks into another.
Mono Filtered(Mono voice, Biquad filter) {
  filter.Apply(voice);
  return voice;
}

// A burst of band-passed noise with a sharp attack: clicks, slaps, shakers.
Mono NoiseHit(double seconds, Biquad filter, double attack, double decay, platform::Random& rng) {
  // Filtering comes before shaping, so the envelope also governs the filter's ringing and the hit
  // keeps its sharp start.
  Mono voice = Filtered(WhiteNoise(seconds, rng), filter);
  Percussive(voice, attack, decay);
  return voice;
}

// A bright bell with a plucked body under it, the voice of every win jingle.
void MixSparkleNote(StereoTrack& track, double midi, double at, float gain, float pan, platform::Random& rng) {
  track.Mix(FmBell(NoteHz(midi), 1.2, 2.0, 1.6, 0.32), at, gain, pan);
  // The pluck sits an octave (12 semitones) below the bell, at 0.6 of its gain and on the mirrored
  // side: note 84 at gain 0.5 and pan -0.45 gets a pluck on note 72 at gain 0.3 and pan 0.45.
  track.Mix(Pluck(NoteHz(midi - 12), 1.0, {0.8f, 0.35f, 0.2f}, rng), at, gain * 0.6f, -pan);
}

// Short high bells scattered over [from, to] seconds, across the stereo field: the glitter
// over a fanfare.
void MixGlitter(StereoTrack& track, int bells, float lowHz, float highHz, double index, float from, float to,
                platform::Random& rng) {
  for (int i = 0; i < bells; ++i) {
    // A bell may start as late as `to` and lasts 0.3 s, so a range ending at 2.2 s rings until 2.5
    // s; the track has to be longer than that.
    track.Mix(FmBell(rng.Range(lowHz, highHz), 0.3, 1.41, index, 0.05), rng.Range(from, to), 0.1f,
              rng.Range(-0.9f, 0.9f));
  }
}

// Brass-like chord: saw tones, softened by a low-pass, with a little vibrato on held notes.
void MixBrassChord(StereoTrack& track, std::initializer_list<double> notes, double at, double gate, float gain) {
  // Short hits release quickly so a pick-up of repeated chords stays separate notes.
  const Adsr env{0.025, 0.12, 0.75, gate > 0.4 ? 0.3 : 0.05};
  // Notes move rightwards in steps of 0.6 / n in the order listed: three notes land at -0.3, -0.1
  // and 0.1. The gain is per note, so larger chords come out louder.
  float pan = -0.3f;
  for (double midi : notes) {
    Mono voice = Filtered(Tone(NoteHz(midi), gate, env, Wave::Saw, gate > 0.4 ? 0.12 : 0), Biquad::LowPass(2600));
    track.Mix(voice, at, gain, pan);
    pan += 0.6f / notes.size();
  }
}

}  // namespace

StereoTrack UiTick() {
  platform::Random rng(101);
  StereoTrack track(0.12, false);
  track.Mix(Sweep(2100, 1500, 0.1, 0.01, 0.012), 0, 0.55f);
  track.Mix(FmBell(1320, 0.1, 2.0, 0.8, 0.02), 0, 0.25f);
  track.Mix(NoiseHit(0.01, Biquad::BandPass(4000, 2), 0.0005, 0.002, rng), 0, 0.35f);
  AddReverb(track, 0.08f, 0.3f);
  return track;
}

StereoTrack ReelWhirr() {
  platform::Random rng(202);
  const double loopSeconds = 1.2;
  const int ticks = 18;  // symbols passing the window, 15 a second
  StereoTrack track(loopSeconds, true);
  for (int i = 0; i < ticks; ++i) {
    const float accent = i % 3 == 0 ? 1.0f : 0.75f;
    // Ticks are 1.2 / 18 s, about 67 ms, apart. 18 divides by both 2 and 3, so the left-right
    // alternation and the accent on every third tick carry on unbroken across the loop point.
    const double at = loopSeconds * i / ticks;
    track.Mix(NoiseHit(0.03, Biquad::BandPass(2500, 3), 0.0005, 0.006, rng), at, 0.35f * accent, i % 2 ? 0.2f : -0.2f);
    track.Mix(Sweep(900, 700, 0.03, 0.005, 0.008), at, 0.18f * accent);
  }
  // The whirr swells with every passing symbol; 18 swells fit the loop exactly.
  Mono whirr = WhiteNoise(loopSeconds, rng);
  // A plain Apply would start from an empty filter state and leave a step where the end meets the
  // start.
  Biquad::BandPass(320, 0.8).ApplyLooped(whirr);
  for (size_t i = 0; i < whirr.size(); ++i) {
    // The gain moves between 0.2 and 1.0 at 15 Hz; the phase makes 18 whole turns in 1.2 s, so it
    // ends where it began.
    whirr[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * kPi * ticks / loopSeconds * i / kRate));
  }
  track.Mix(whirr, 0, 0.25f);
  AddReverb(track, 0.08f, 0.4f);
  return track;
}

StereoTrack ReelThunk() {
  platform::Random rng(303);
  StereoTrack track(0.4, false);
  track.Mix(Sweep(170, 70, 0.4, 0.03, 0.07), 0, 1.0f);
  track.Mix(NoiseHit(0.1, Biquad::LowPass(600), 0.001, 0.03, rng), 0, 0.5f);
  track.Mix(Sweep(520, 420, 0.1, 0.01, 0.025), 0, 0.25f);
  AddReverb(track, 0.12f, 0.4f);
  return track;
}

StereoTrack SmallWinJingle() {
  platform::Random rng(404);
  StereoTrack track(1.5, false);
  const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i) MixSparkleNote(track, notes[i], 0.07 * i, 0.5f, -0.45f + 0.3f * i, rng);
  for (int i = 0; i < 5; ++i) {
    track.Mix(FmBell(rng.Range(3000.0f, 5200.0f), 0.3, 1.41, 0.7, 0.05), 0.3 + 0.08 * i, 0.12f, rng.Range(-0.8f, 0.8f));
  }
  AddEcho(track, 0.12, 0.3f, 0.25f);
  AddReverb(track, 0.2f, 0.6f);
  return track;
}

StereoTrack BigWinFanfare() {
  platform::Random rng(505);
  StereoTrack track(3.4, false);
  // Each hit is held 0.09 s and released in 0.05 s, ending 0.14 s after it starts, just before the
  // next at 0.15 s. The held chord falls on the following step, 3 * 0.15 = 0.45 s.
  for (int i = 0; i < 3; ++i) MixBrassChord(track, {55, 59, 62}, 0.15 * i, 0.09, 0.22f);  // G pick-up
  MixBrassChord(track, {48, 60, 64, 67, 72}, 0.45, 1.5, 0.22f);                          // C held
  track.Mix(Sweep(95, 55, 1.2, 0.08, 0.35), 0.45, 0.9f);                                  // drum boom
  const double run[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) MixSparkleNote(track, run[i], 0.55 + 0.09 * i, 0.35f, -0.6f + 0.3f * i, rng);
  MixGlitter(track, 14, 2800, 6000, 0.8, 0.5f, 2.2f, rng);
  AddEcho(track, 0.15, 0.25f, 0.15f);
  AddReverb(track, 0.25f, 0.75f);
  return track;
}

StereoTrack BigWinTier() {
  platform::Random rng(511);
  StereoTrack track(2.4, false);
  MixBrassChord(track, {48, 60, 64, 67}, 0, 0.9, 0.24f);  // C
  const double run[] = {84, 88, 91};
  for (int i = 0; i < 3; ++i) MixSparkleNote(track, run[i], 0.12 + 0.08 * i, 0.35f, -0.4f + 0.4f * i, rng);
  MixGlitter(track, 8, 2800, 5600, 0.8, 0.3f, 1.4f, rng);
  AddEcho(track, 0.14, 0.25f, 0.15f);
  AddReverb(track, 0.22f, 0.7f);
  return track;
}

StereoTrack HugeWinTier() {
  platform::Random rng(522);
  StereoTrack track(3.0, false);
  MixBrassChord(track, {53, 65, 69, 72}, 0, 0.22, 0.22f);   // F hit
  MixBrassChord(track, {55, 67, 71, 74}, 0.3, 1.1, 0.24f);  // up to a held G
  track.Mix(Sweep(100, 55, 1.0, 0.08, 0.3), 0.3, 0.8f);     // drum boom
  const double run[] = {86, 91, 95, 98, 103};
  for (int i = 0; i < 5; ++i) MixSparkleNote(track, run[i], 0.38 + 0.08 * i, 0.33f, -0.6f + 0.3f * i, rng);
  MixGlitter(track, 14, 3000, 6000, 0.8, 0.4f, 2.0f, rng);
  AddEcho(track, 0.15, 0.25f, 0.15f);
  AddReverb(track, 0.25f, 0.75f);
  return track;
}

StereoTrack MegaWinTier() {
  platform::Random rng(533);
  StereoTrack track(3.8, false);
  // A snare roll that tightens into the chord.
  double at = 0;
  for (int i = 0; i < 14; ++i) {
    track.Mix(NoiseHit(0.06, Biquad::BandPass(2200, 1.2), 0.0005, 0.02, rng), at, 0.2f + 0.03f * i,
              i % 2 ? 0.25f : -0.25f);
    // Gaps shrink by 3 ms a hit, from 70 ms to 34 ms before the last one, which starts at 0.676 s,
    // just after the chord enters at 0.65 s. From i = 24 on the step would be negative and place
    // hits backwards.
    at += 0.07 - 0.003 * i;
  }
  MixBrassChord(track, {36, 48, 60, 64, 67, 72}, 0.65, 1.8, 0.2f);  // a full C
  track.Mix(Sweep(90, 45, 1.5, 0.1, 0.45), 0.65, 1.0f);              // drum boom
  const double arpeggio[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) MixSparkleNote(track, arpeggio[i], 0.7 + 0.07 * i, 0.32f, -0.6f + 0.2f * i, rng);
  MixGlitter(track, 24, 2800, 6500, 0.8, 0.7f, 3.0f, rng);
  AddEcho(track, 0.16, 0.3f, 0.18f);
  AddReverb(track, 0.28f, 0.8f);
  return track;
}

StereoTrack CoinShimmer() {
  platform::Random rng(606);
  const double loopSeconds = 2.0;
  StereoTrack track(loopSeconds, true);
  // Bells start anywhere in the loop: one of 0.25 s starting at 1.9 s rings its last 0.15 s at the
  // start of the track, so the shimmer has no gap at the seam.
  for (int i = 0; i < 64; ++i) {
    // An inharmonic modulator (1.41) gives the metallic ring of a small coin.
    track.Mix(FmBell(rng.Range(2500.0f, 5500.0f), 0.25, 1.41, 0.9, rng.Range(0.035f, 0.09f)),
              rng.Range(0.0f, static_cast<float>(loopSeconds)), rng.Range(0.15f, 0.4f), rng.Range(-0.8f, 0.8f));
  }
  Mono pour = WhiteNoise(loopSeconds, rng);
  Biquad::HighPass(6000).ApplyLooped(pour);
  track.Mix(pour, 0, 0.04f);
  AddReverb(track, 0.15f, 0.5f);
  return track;
}

StereoTrack LevelUpFanfare() {
  platform::Random rng(707);
  StereoTrack track(2.8, false);
  const double arpeggio[] = {72, 76, 79, 84, 88, 91, 96};  // C5 up to C7
  for (int i = 0; i < 7; ++i) MixSparkleNote(track, arpeggio[i], 0.08 * i, 0.4f, -0.6f + 0.2f * i, rng);
  const Adsr pad{0.05, 0.2, 0.8, 0.6};
  // The pad enters at 0.6 s, after the run's last note at 0.48 s, and with its 0.6 s release ends
  // at 2.4 s, as does the high bell mixed in after it.
  for (double midi : {48.0, 55.0, 60.0, 64.0, 67.0}) {
    track.Mix(Filtered(Tone(NoteHz(midi), 1.2, pad, Wave::Triangle, 0.1), Biquad::LowPass(3000)), 0.6, 0.16f);
  }
  track.Mix(FmBell(NoteHz(96), 1.8, 3.5, 1.2, 0.5), 0.6, 0.3f);
  MixGlitter(track, 10, 3000, 6500, 0.6, 0.6f, 1.8f, rng);
  AddEcho(track, 0.16, 0.3f, 0.2f);
  AddReverb(track, 0.22f, 0.7f);
  return track;
}

StereoTrack WheelRatchet() {
  platform::Random rng(808);
  const double loopSeconds = 1.0;
  const int clicks = 16;
  StereoTrack track(loopSeconds, true);
  for (int i = 0; i < clicks; ++i) {
    // Clicks are 62.5 ms apart, and their even number keeps the strong-weak alternation going
    // through the loop point.
    const double at = loopSeconds * i / clicks;
    const float gain = i % 2 ? 0.8f : 1.0f;
    track.Mix(NoiseHit(0.015, Biquad::HighPass(2000), 0.0003, 0.0025, rng), at, 0.6f * gain);
    track.Mix(FmBell(3200, 0.05, 1.5, 0.5, 0.006), at, 0.3f * gain);
    track.Mix(Sweep(700, 500, 0.03, 0.004, 0.006), at, 0.2f * gain);
  }
  AddReverb(track, 0.08f, 0.3f);
  return track;
}

// Needs no generator, as FmBell takes none. Later bells are shorter (2.0, 1.9, 1.8 s), so all have
// ended by 2.0 s of the 2.2 s track.
StereoTrack WheelChime() {
  StereoTrack track(2.2, false);
  track.Mix(FmBell(NoteHz(81), 2.0, 3.5, 1.8, 0.6), 0, 0.5f, -0.2f);     // A5
  track.Mix(FmBell(NoteHz(88), 1.9, 3.5, 1.4, 0.5), 0.08, 0.4f, 0.2f);   // E6
  track.Mix(FmBell(NoteHz(93), 1.8, 2.0, 0.8, 0.45), 0.16, 0.25f);       // A6
  AddReverb(track, 0.3f, 0.7f);
  return track;
}

StereoTrack CardSlap() {
  platform::Random rng(909);
  StereoTrack track(0.25, false);
  track.Mix(NoiseHit(0.15, Biquad::BandPass(1800, 0.9), 0.0005, 0.018, rng), 0, 1.0f);
  track.Mix(NoiseHit(0.05, Biquad::HighPass(5000), 0.0003, 0.006, rng), 0, 0.4f);
  track.Mix(Sweep(180, 90, 0.1, 0.01, 0.02), 0, 0.3f);
  AddReverb(track, 0.06f, 0.3f);
  return track;
}

StereoTrack LimitKnock() {
  platform::Random rng(1010);
  StereoTrack track(0.35, false);
  // Two dull knocks, the second lower: a button that goes no further.
  for (int i = 0; i < 2; ++i) {
    const double at = 0.1 * i;
    // The first knock falls from 360 to 260 Hz; the second, 0.1 s later, from 270 to 190 Hz.
    track.Mix(Sweep(360 - 90 * i, 260 - 70 * i, 0.12, 0.005, 0.035), at, 0.9f);
    track.Mix(NoiseHit(0.03, Biquad::BandPass(1100, 2), 0.0005, 0.008, rng), at, 0.3f);
  }
  AddReverb(track, 0.06f, 0.3f);
  return track;
}

}  // namespace reelhall::synth
