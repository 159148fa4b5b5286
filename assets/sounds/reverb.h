#pragma once

#include "synth.h"

namespace suns::synth {

struct Hall {
    double ring = 0;  ///< Seconds for an echo to fall by 60 dB.
    double wet = 0;   ///< How much echo is added to the dry sound.
};

/// Adds the hall's echoes. Those that would outlast the track are lost.
void reverberate(Track& track, Hall hall);

/// Adds the hall's echoes to a loop: those of its end are heard over its beginning.
void reverberate_loop(Track& track, Hall hall);

}  // namespace suns::synth
