#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Gives up the first selected type V ship of the viewed planet to arm the turrets of its moon.
void send_ship_to_moon(World& world, Units& units);

/// Sends the selected ships of other planets to the viewed one: to join it if it is the player's or his guild's, to
/// colonise it if it is free, and otherwise to attack it. Does nothing until the sector has loaded.
void send_selection_to_planet(World& world, Units& units);

}  // namespace suns
