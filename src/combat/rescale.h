#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Call it after changing the planet view's scale. It moves the free-flying units in or out, so that they keep their
/// places about the planet, and brings `fitted_scale` up to date.
void rescale_units(World& world, Units& units);

}  // namespace suns
