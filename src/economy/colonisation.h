#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Moves every colonisation on by these seconds. One counts `alarmcolo` down to 5, terraforms the planet until its
/// climate is like home's, and a few passes later makes it the player's.
void advance_colonisations(World& world, Units& units, double seconds);

}  // namespace suns
