#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// The simulation's clock, run once in every frame: the frame's duties, then the pass of the next row, so that each
/// planet has one pass in 500 frames. What the home planet's work came to shows in its menu.
void run_economy_step(World& world, Units& units);

}  // namespace suns
