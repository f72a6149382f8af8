#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"

namespace reelhall {

// Makes the game's sound effects and reel musics from nothing: the game ships no audio files.
// Every sound is rendered the same way each run (fixed seeds), 16-bit stereo at 44100 Hz,
// peaking well below full scale so several can play at once without clipping.
class SoundSynthesizer {
 public:
  // Every name Synthesize knows, effects first, then the two reel musics.
  static const std::vector<std::string>& Names();
  // Whether the sound is made to repeat seamlessly (reel whirr, coin shimmer, ratchet, musics).
  static bool Loops(std::string_view name);

  // The sound of that name; an empty buffer (and a logged error) for a name it does not know.
  platform::SoundBuffer Synthesize(std::string_view name) const;

  // The same sound, made once per process and kept: every machine screen registers all the
  // sounds, and making the musics takes a large part of a second.
  static const platform::SoundBuffer& Shared(std::string_view name);
};

}  // namespace reelhall
