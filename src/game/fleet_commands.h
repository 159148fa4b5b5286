#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Reads this frame's pointer as a command to the player's ships, after the economy's step. A tap on his planet
/// launches some, a drag selects, a tap moves the selection or sends it to the planet or moon tapped, and a double tap
/// lets it go.
void command_fleets(World& world, Units& units);

}  // namespace suns
