/*
 * Tops up a planet's defences by marking the zones already served and adding a unit to each built
 * zone left over.
 */
#include "economy/defence_units.h"

#include <bitset>

#include "combat/spawn.h"

namespace suns {

void keep_defence_units(Random& random, Units& units, Planet planet) {
    if (!planet.is_intact()) return;

    const PlayerId owner = planet.owner();
    std::bitset<zone_count + 1> has_unit;  // By zone: it has its unit.
    for (const Defence& defence : units.defences) {
        // Units of a former owner do not count, so a new owner gets his own.
        if (defence.planet_row == planet.row() && defence.side == owner) has_unit.set(defence.zone);
    }
    for (int zone = 1; zone <= zone_count; ++zone) {
        if (planet.zone_built(zone) == 1 && !has_unit[zone]) add_defence(random, units, planet, zone);
    }
}

}  // namespace suns
