#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// The home planet's pass. The real seconds since its last one, closed time included, drive colonisation, production,
/// ship building and attrition; research and defence construction then take one step each.
void run_home_planet(World& world, Units& units);

}  // namespace suns
