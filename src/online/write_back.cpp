/*
 * Tests age and intactness first, then needs just one of two claims to send the planet's row.
 */
#include "online/write_back.h"

#include "galaxy/row_write.h"
#include "online/catch_up.h"

namespace suns {

// Exactly 7 does not count yet.
bool is_neglected(const SectorLink& sector) { return sector.nbrdejourdecar > 7; }

void write_back(World& world, Planet planet, double age) {
    if (age <= fresh_record_age || !planet.is_intact()) return;
    if (answers_for(world.player.idfixe, planet) || is_neglected(world.sector)) send_row(world, planet, Stamp::renew);
}

}  // namespace suns
