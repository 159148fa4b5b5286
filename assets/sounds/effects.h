#pragma once

#include "synth.h"

namespace suns::synth {

/// A laser bolt: short and soft, because dozens play at once.
Track shot();

/// An explosion, deeper, longer and louder with `size`: 0 for a fighter, 1 for a capital ship.
Track explosion(double size);

/// A fleet drops out of warp: a falling rush that lands with a thud.
Track warp_arrival();

/// A freighter leaves: its drive winds up and is gone in a glint.
Track warp_departure();

}  // namespace suns::synth
