#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// One frame of a star with its planets on their orbits. A release on any of them opens its close view.
void run_system_view(World& world, Canvas& canvas);

}  // namespace suns
