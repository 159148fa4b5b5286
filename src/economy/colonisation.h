#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Moves every colonisation on by these seconds. One counts `colonisation_countdown` down to 5, terraforms the planet
/// until its climate is like home's, and a few passes later makes it the player's.
void advance_colonisations(World& world, Units& units, double seconds);

/// The player gives up a planet of his. It is left to the faction whose battle for it is under way, or to nobody;
/// its ships go home, and a small garrison and half its research stay. The row is sent at once.
void give_up_planet(World& world, Units& units, Planet planet);

}  // namespace suns
