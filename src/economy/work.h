#pragma once

#include "galaxy/world.h"

// What the four gauges bring about, on the home planet and on any other.

namespace suns {

enum class Work {
    idle,  ///< The gauge is too low, or there is nothing left to do.
    paid,
    too_dear,
};

/// Fills the stocks with what these seconds yield, and gives the gain of each. Nothing with `resource_gauge` at 2 or
/// less.
double produce(Planet planet, double seconds);

/// Buys one ship, the larger the higher `ship_gauge` stands, and levels the stocks.
Work build_ship(Planet planet);

/// One step along the four research tracks, the dearer the higher the level. The totals are left as they are.
Work research(Planet planet);

/// Builds one empty zone for each 20 of `defence_gauge`. The totals are left as they are.
Work build_defences(Planet planet);

/// Flashes the work's icon in the planet menu, if this planet is the viewed one.
void flash_gauge(World& world, Planet planet, StatKind kind, Work work, int frames = 100);

}  // namespace suns
