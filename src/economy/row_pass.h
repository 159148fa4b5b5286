#pragma once

#include "galaxy/planet.h"
#include "platform/random.h"

// The upkeep of a row, done at each of its passes and again after a catch-up.

namespace suns {

/// Works out `resources`, `ship_total` and `defence` from the stocks, the hangar and the zones.
void recount_holdings(Planet planet);

/// Works out all six totals from their parts.
void recount_totals(Planet planet);

/// Shares out the work anew on a planet that no player owns. Resources get at least 20.
void reroll_gauges(Planet planet, Random& random);

/// The higher a gauge, the likelier it builds on the tile. With every gauge below 5 the tile goes back to nature.
void roll_tile(Planet planet, Random& random, int tile);

/// Spends one type V ship in flight to arm the first dead moon turret.
void charge_moon_turret(Planet planet);

}  // namespace suns
