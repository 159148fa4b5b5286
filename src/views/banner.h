#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// One frame of the band that slides in with the oldest notification. Its button jumps to the planet concerned.
void run_banner(World& world, Canvas& canvas);

}  // namespace suns
