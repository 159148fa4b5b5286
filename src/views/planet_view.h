#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// One frame of a planet from close by, with its halo, skyline, moon and ring. Sets the angles and places that its
/// units go by.
void run_planet_view(World& world, Units& units, Canvas& canvas);

}  // namespace suns
