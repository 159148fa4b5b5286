#pragma once

#include "galaxy/world.h"

namespace suns {

/// Brings a freshly loaded world to its first frame: the planet view of the home planet, or the wait for a new galaxy.
void start_up(World& world);

}  // namespace suns
