#pragma once

#include "sound/SynthVoices.h"

// The recipes of the game's sound effects, each a finished mix before conversion.
namespace reelhall::synth {

StereoTrack UiTick();           // a soft wooden tick for taps
StereoTrack ReelWhirr();        // loop: spinning reels, light ticks over a soft whirr
StereoTrack ReelThunk();        // a reel landing
StereoTrack SmallWinJingle();   // a short bright bell run
StereoTrack BigWinFanfare();    // brass hits, a bell run and a drum boom
// The tiers of a big-win celebration, each grander than the one before.
StereoTrack BigWinTier();       // one brass chord, a short bell run
StereoTrack HugeWinTier();      // a two-chord climb, a drum boom, a longer run
StereoTrack MegaWinTier();      // a snare roll into a full chord, boom, arpeggio and glitter
StereoTrack CoinShimmer();      // loop: many small metallic clinks
StereoTrack LevelUpFanfare();   // a rising arpeggio into a held chord
StereoTrack WheelRatchet();     // loop: the pawl clicking over a turning wheel
StereoTrack WheelChime();       // a bell when the wheel comes to rest
StereoTrack CardSlap();         // a card put down on felt
StereoTrack LimitKnock();       // two dull knocks: a button at the end of its range

}  // namespace reelhall::synth
