#pragma once

#include "galaxy/sounds.h"
#include "synth.h"

namespace suns::synth {

/// Makes one of the game's sounds by its recipe. Throws for a sound that has none, so that a sound added to the game's
/// list without one stops the build.
Track synthesise(const Sound& sound);

}  // namespace suns::synth
