#pragma once

#include "galaxy/grid.h"
#include "platform/random.h"

namespace suns {

/// Fills the grid with a new galaxy whose home planet belongs to `player` and carries the date stamp `now`.
void generate_galaxy(Grid& grid, Random& random, PlayerId player, double now);

/// The gauges of a planet that a new owner has just taken. They add up to 100.
void draw_owner_gauges(Planet planet, Random& random);

}  // namespace suns
