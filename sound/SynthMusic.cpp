/*
 * Renders two tunes from note tables into looping stereo tracks. A Band takes one tune, lays the
 * accompaniment down bar by bar from the bar's chord, plays the melody over the whole length and
 * adds reverb at the end. Parts write into one shared track and the plucked and noisy ones draw
 * from one seeded generator, so reordering them or adding a draw alters the fine detail of what
 * follows. Pitches are stored as MIDI numbers in G and shifted only when turned into a frequency.
 */
#include "sound/SynthMusic.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace reelhall::synth {
namespace {

// Chords by degree; every tune is written in G and transposed.
enum class Chord { I, IV, V };

struct Voicing {
  int bassRoot, bassFifth;
  std::array<int, 4> roll;   // banjo roll notes, low to high
  std::array<int, 3> strum;  // muted guitar chick
};

// The roll voicings lie close together: between any two chords each of the four strings moves by
// at most three semitones, so the banjo part does not leap at chord changes.
const Voicing& VoicingOf(Chord chord) {
  static const Voicing kG{43, 38, {55, 59, 62, 67}, {50, 55, 59}};
  static const Voicing kC{48, 43, {55, 60, 64, 67}, {48, 52, 55}};
  static const Voicing kD{38, 45, {54, 57, 62, 66}, {50, 54, 57}};
  switch (chord) {
    case Chord::I: return kG;
    case Chord::IV: return kC;
    case Chord::V: return kD;
  }
  // Reached only by a value outside the enumerators; it falls back to the home chord.
  return kG;
}

struct Note {
  int midi;  // 0 is a rest
  double beats;
};

enum class Lead { Whistle, Mandolin };

// The bars set the length of the track, four beats each, and the melody is laid over them
// independently. Both tunes have 16 bars and 64 beats of melody; surplus beats would wrap round
// onto the start of the loop.
struct Tune {
  double bpm;
  int transpose;
  std::vector<Chord> bars;  // one chord per 4/4 bar
  std::vector<Note> melody;
  Lead lead;
  bool drivingBeat;  // brushes on every eighth and a soft kick: the livelier feel
  uint64_t seed;
};

class Band {
 public:
  // The track length is computed from _beat, so _beat must stay declared before _track. At 136 bpm
  // a beat is about 0.441 s and 16 bars last about 28.2 s. The tune is held by reference and must
  // outlive the band.
  explicit Band(const Tune& tune)
      : _tune(tune), _beat(60.0 / tune.bpm), _track(tune.bars.size() * 4 * _beat, true), _rng(tune.seed) {}

  StereoTrack Play() {
    for (size_t bar = 0; bar < _tune.bars.size(); ++bar) {
      const double start = bar * 4 * _beat;
      const Voicing& chord = VoicingOf(_tune.bars[bar]);
      PlayBass(chord, start);
      PlayStrums(chord, start);
      PlayRoll(chord, start);
      PlayDrums(start);
    }
    PlayMelody();
    // Added after all parts, so the whole band shares one room and the tail wraps into the start
    // of the loop.
    AddReverb(_track, 0.18f, 0.6f);
    // Moves the track out, which makes a Band good for one performance.
    return std::move(_track);
  }

 private:
  double Hz(int midi) const { return NoteHz(midi + _tune.transpose); }
  // A few milliseconds of looseness so the band does not sound like a sequencer.
  double Loose(double at) { return at + _rng.Range(0.0f, 0.006f); }

  // Boom-chick: root on one, fifth on three.
  void PlayBass(const Voicing& chord, double start) {
    for (auto [beat, midi] : {std::pair{0, chord.bassRoot}, std::pair{2, chord.bassFifth}}) {
      const double at = start + beat * _beat;
      _track.Mix(Pluck(Hz(midi), 1.2, {0.35f, 0.45f, 0.3f}, _rng), at, 0.55f);
      // A sine under the pluck gives the note a firm low end. Its sustain is zero, so it has died
      // away after 0.255 s, before the gate closes.
      _track.Mix(Tone(Hz(midi), 0.3, {0.005, 0.25, 0.0, 0.1}, Wave::Sine), at, 0.3f);
    }
  }

  void PlayStrums(const Voicing& chord, double start) {
    for (int beat : {1, 3}) {
      for (size_t string = 0; string < chord.strum.size(); ++string) {
        // Strings start 10 ms apart, low to high, like a hand brushing across them, and the low
        // sustain keeps the chick short.
        _track.Mix(Pluck(Hz(chord.strum[string]), 0.4, {0.45f, 0.05f, 0.25f}, _rng),
                   start + beat * _beat + 0.01 * string, 0.13f, -0.35f);
      }
    }
  }

  // The forward roll, grouped 3-3-2 across the eighths of the bar.
  void PlayRoll(const Voicing& chord, double start) {
    // Entries index chord.roll, so they must stay within 0 to 3. The accents on eighths 0, 3 and 6
    // make the groups of three, three and two.
    static constexpr int kPattern[8] = {0, 1, 3, 0, 2, 3, 1, 3};
    for (int eighth = 0; eighth < 8; ++eighth) {
      const bool accent = eighth == 0 || eighth == 3 || eighth == 6;
      _track.Mix(Pluck(Hz(chord.roll[kPattern[eighth]]), 1.0, {0.85f, 0.18f, 0.12f}, _rng),
                 Loose(start + eighth * _beat / 2), (accent ? 0.26f : 0.19f) * _rng.Range(0.9f, 1.0f), 0.3f);
    }
  }

  void PlayDrums(double start) {
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double at = start + eighth * _beat / 2;
      // Counting eighths from zero, 2 and 6 are beats two and four, where the strums fall as well.
      const bool backbeat = eighth == 2 || eighth == 6;
      if (backbeat) _track.Mix(Brush(0.05), at, 0.11f, 0.15f);
      else if (_tune.drivingBeat) _track.Mix(Brush(0.03), at, 0.05f, 0.15f);
      // The shaker fills the off-beat eighths and is loosened, while brushes and kick stay exactly
      // on the grid to hold the time.
      if (eighth % 2) _track.Mix(Shaker(), Loose(at), 0.05f, -0.5f);
      // The kick is a tone falling from 110 Hz towards 50 Hz, on beats one and three together with
      // the bass.
      if (_tune.drivingBeat && (eighth == 0 || eighth == 4)) _track.Mix(Sweep(110, 50, 0.3, 0.02, 0.09), at, 0.35f);
    }
  }

  void PlayMelody() {
    // Time advances over rests as well as notes, so a wrong length anywhere shifts the rest of the
    // melody against the chords.
    double at = 0;
    for (const Note& note : _tune.melody) {
      const double length = note.beats * _beat;
      if (note.midi != 0) {
        if (_tune.lead == Lead::Whistle) PlayWhistle(note.midi, at, length);
        else PlayMandolin(note.midi, at, length);
      }
      at += length;
    }
  }

  void PlayWhistle(int midi, double at, double length) {
    // The gate closes at nine tenths of the note, but the 0.12 s release follows it. For a
    // one-beat note at 136 bpm the sound lasts about 0.52 s against 0.44 s, so neighbouring notes
    // join smoothly.
    Mono voice = Tone(Hz(midi), length * 0.9, {0.03, 0.1, 0.8, 0.12}, Wave::Triangle, 0.15);
    Biquad::LowPass(3500).Apply(voice);
    _track.Mix(voice, at, 0.2f, -0.2f);
  }

  // Two slightly detuned courses; long notes are tremolo-picked in sixteenths.
  void PlayMandolin(int midi, double at, double length) {
    const double sixteenth = _beat / 4;
    // A two-beat note gets eight picks, a half-beat note just one. Adding 0.5 rounds to nearest,
    // so a quotient slightly under a whole number does not lose a pick.
    const int picks = length >= _beat ? static_cast<int>(length / sixteenth + 0.5) : 1;
    for (int pick = 0; pick < picks; ++pick) {
      const float gain = pick == 0 ? 0.2f : 0.11f;
      // One string is about four cents sharp and the other equally flat, so they beat against each
      // other while the pitch stays centred.
      for (double detune : {1.0023, 1 / 1.0023}) {
        _track.Mix(Pluck(Hz(midi) * detune, 0.9, {0.75f, 0.35f, 0.18f}, _rng), at + pick * sixteenth, gain, -0.25f);
      }
    }
  }

  Mono Brush(double decay) {
    // The noise lasts four decay times, by which point the envelope is down to about 2 percent and
    // the cut is hard to hear.
    Mono voice = WhiteNoise(decay * 4, _rng);
    Biquad::BandPass(2500, 0.7).Apply(voice);
    Percussive(voice, 0.003, decay);
    return voice;
  }

  Mono Shaker() {
    Mono voice = WhiteNoise(0.06, _rng);
    Biquad::HighPass(6000).Apply(voice);
    Percussive(voice, 0.002, 0.015);
    return voice;
  }

  const Tune& _tune;
  double _beat;
  StereoTrack _track;
  platform::Random _rng;
};

}  // namespace

StereoTrack BaseReelMusic() {
  using C = Chord;
  // Notes in G: 67 G4, 69 A4, 71 B4, 72 C5, 74 D5, 76 E5, 78 F#5, 79 G5.
  static const Tune kTune{
      136,
      0,
      {C::I, C::I, C::IV, C::I, C::I, C::I, C::V, C::V, C::I, C::I, C::IV, C::I, C::IV, C::V, C::I, C::I},
      {
          {71, 1}, {74, 1}, {76, .5}, {74, .5}, {71, 1},            // 1
          {67, 1}, {69, .5}, {71, .5}, {69, 2},                     // 2
          {67, 1}, {76, 1}, {74, .5}, {72, .5}, {76, 1},            // 3
          {74, 3}, {0, 1},                                          // 4
          {71, 1}, {74, 1}, {79, 1}, {76, .5}, {74, .5},            // 5
          {71, 1}, {74, .5}, {71, .5}, {69, 2},                     // 6
          {69, 1}, {71, .5}, {69, .5}, {66, 1}, {69, 1},            // 7
          {74, 2}, {72, .5}, {71, .5}, {69, 1},                     // 8
          {71, 1}, {74, 1}, {76, .5}, {74, .5}, {71, 1},            // 9
          {67, 1}, {69, .5}, {71, .5}, {69, 2},                     // 10
          {67, 1}, {76, 1}, {74, .5}, {72, .5}, {76, 1},            // 11
          {74, 1}, {71, 1}, {67, 2},                                // 12
          {76, 1}, {79, 1}, {76, .5}, {74, .5}, {72, 1},            // 13
          {74, 1}, {72, .5}, {71, .5}, {69, 2},                     // 14
          {71, .5}, {69, .5}, {67, 1}, {71, 1}, {74, 1},            // 15
          {67, 2.5}, {0, 1.5},                                      // 16
      },
      Lead::Whistle,
      false,
      1001};
  // The tune is static because Band keeps only a reference to it.
  return Band(kTune).Play();
}

StereoTrack BonusReelMusic() {
  using C = Chord;
  // Written in G like the other tune; the transpose of 2 semitones lifts it to A. At 152 bpm the
  // loop lasts about 25.3 s.
  static const Tune kTune{
      152,
      2,
      {C::I, C::I, C::IV, C::I, C::I, C::I, C::V, C::V, C::IV, C::IV, C::I, C::I, C::V, C::V, C::I, C::I},
      {
          {74, .5}, {76, .5}, {79, 1}, {76, .5}, {74, .5}, {71, 1},                  // 1
          {74, .5}, {71, .5}, {69, .5}, {67, .5}, {69, 1}, {71, 1},                  // 2
          {72, .5}, {76, .5}, {79, 1}, {76, .5}, {79, .5}, {76, 1},                  // 3
          {74, .5}, {71, .5}, {67, 1}, {71, .5}, {74, .5}, {79, 1},                  // 4
          {74, .5}, {76, .5}, {79, 1}, {76, .5}, {74, .5}, {71, 1},                  // 5
          {74, .5}, {71, .5}, {67, .5}, {71, .5}, {69, 2},                           // 6
          {69, .5}, {71, .5}, {74, 1}, {78, .5}, {76, .5}, {74, 1},                  // 7
          {76, .5}, {74, .5}, {69, .5}, {66, .5}, {69, 2},                           // 8
          {76, 1}, {79, 1}, {76, .5}, {74, .5}, {72, 1},                             // 9
          {76, .5}, {74, .5}, {72, .5}, {69, .5}, {67, 2},                           // 10
          {71, .5}, {74, .5}, {79, 1}, {81, .5}, {79, .5}, {76, 1},                  // 11
          {74, .5}, {71, .5}, {67, 1}, {71, .5}, {74, .5}, {0, 1},                   // 12
          {78, .5}, {76, .5}, {74, 1}, {69, .5}, {74, .5}, {78, 1},                  // 13
          {76, .5}, {74, .5}, {72, .5}, {71, .5}, {69, 2},                           // 14
          {79, .5}, {76, .5}, {74, .5}, {71, .5}, {74, .5}, {76, .5}, {74, 1},       // 15
          {79, 2}, {74, 1}, {71, 1},                                                 // 16
      },
      Lead::Mandolin,
      true,
      2002};
  return Band(kTune).Play();
}

}  // namespace reelhall::synth
