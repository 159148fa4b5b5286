#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// The ship's own stats, from its side, its planet's research and the hull asked for; it is counted out in space where
/// it belongs. A ship that would be counted beyond its planet's ships of its type is removed instead.
void set_up_ship(World& world, Units& units, Ship& ship);

/// Refreshes what the ship knows of its planet: every frame on the viewed planet, else every 1 to 20 frames.
void refresh_cache(World& world, Ship& ship);

}  // namespace suns
