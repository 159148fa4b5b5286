#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// One frame of the map of the fifty systems. A release on one enters it.
void run_galaxy_map(World& world, Canvas& canvas);

}  // namespace suns
