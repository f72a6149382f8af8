#pragma once

#include "sound/SynthVoices.h"

// The two reel musics: a country band of banjo rolls, boom-chick bass and guitar, brushes and
// a lead tune, composed as seamless loops.
namespace reelhall::synth {

StereoTrack BaseReelMusic();   // easy-going, G major, whistled tune
StereoTrack BonusReelMusic();  // faster, A major, mandolin tune and a driving beat

}  // namespace reelhall::synth
