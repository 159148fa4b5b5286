#pragma once

#include "combat/units.h"
#include "galaxy/planet.h"
#include "platform/random.h"

namespace suns {

/// Gives each built zone of the viewed planet a platform or a turret of its owner's side, if it has none.
void keep_defence_units(Random& random, Units& units, Planet viewed);

}  // namespace suns
