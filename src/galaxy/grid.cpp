/*
 * Writes zeros through each row's `Planet` view, the empty rows included; ship totals and
 * attacking fleets keep their values.
 */
#include "galaxy/grid.h"

namespace suns {

void Grid::clear_run_columns() {
    for (Row row = 0; row < row_count; ++row) {
        const Planet planet = (*this)[row];
        planet.flight_total() = planet.defenders_lost() = planet.defenders_launched() = 0;
        fill(planet.flight(), 0);
        fill(planet.loss_counters(), 0);
    }
}

}  // namespace suns
