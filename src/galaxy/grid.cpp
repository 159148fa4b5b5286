#include "galaxy/grid.h"

namespace suns {

void Grid::clear_run_columns() {
    for (Row row = 0; row < row_count; ++row) {
        const Planet planet = (*this)[row];
        planet.totalflight() = planet.warshiplost() = planet.warshiplaunched() = 0;
        fill(planet.flight(), 0);
        fill(planet.loss_counters(), 0);
    }
}

}  // namespace suns
