#pragma once

#include "synth.h"

namespace suns::synth {

/// The background music: slow chords and a few bells in a vast hall. Its end runs into its beginning.
Track space_loop();

}  // namespace suns::synth
