#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Gives each built zone of the viewed planet a platform or a turret of its owner's side, if it has none.
void keep_defence_units(World& world, Units& units);

}  // namespace suns
