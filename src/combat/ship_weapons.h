#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// One tick of a ship's weapons: a turret laser at the next unit in its sights, or the forward gun of the small hulls,
/// and now and then a salvo of rockets. An owner's ship back from patrol, and a ship of nobody, never fire again.
void fire_weapons(World& world, Units& units, Ship& ship);

}  // namespace suns
