#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// One frame of a star from close by: a boiling cloud of sparks with its halo, jet, ring and gate.
void run_star_view(World& world, Canvas& canvas);

}  // namespace suns
