#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// Marks the viewed planet's space encounter until it is found.
void draw_encounter_beacon(World& world, Canvas& canvas);

}  // namespace suns
