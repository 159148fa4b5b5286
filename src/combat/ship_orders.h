#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// The end of a ship's journey to another planet. A transfer moves one ship of its type there; a guild transfer also
/// joins the report to the sector. The ship leaves the battle either way.
void arrive(World& world, Units& units, Ship& ship);

/// The patrol is over: the ship no longer keeps station, and an owner's ship goes home.
void end_patrol(Ship& ship);

}  // namespace suns
