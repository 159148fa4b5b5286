#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Removes a ship, once, after its destroy handler: a killed ship leaves wreck pieces, one that was not killed pays
/// its cargo to its planet if it flies for the owner, and either is no longer counted out in space.
void remove_ship(World& world, Units& units, Ship& ship);

}  // namespace suns
