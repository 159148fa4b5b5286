#pragma once

#include <vector>

#include "galaxy/planet.h"

namespace suns {

/// The whole galaxy, one row for each planet. Rows 0 to 6 are the home system and rows 10 to 498 the other systems,
/// ten to each; rows 7 to 9 and 499 hold no planet. A new grid is 0 in every cell.
class Grid {
public:
    Planet operator[](Row row) { return {row, rows_[row]}; }
    Planet home() { return (*this)[home_row]; }

    RowCells& cells(Row row) { return rows_[row]; }
    const RowCells& cells(Row row) const { return rows_[row]; }

    bool holds_galaxy() const { return cells(home_row).numbers[column::size] > 0; }

    /// Clears what counts the units of one run: ships in flight, battle tallies and loss counters.
    void clear_run_columns();

    bool operator==(const Grid&) const = default;

private:
    std::vector<RowCells> rows_{row_count};
};

/// The row after this one, for a cursor that goes round the grid.
constexpr Row next_row(Row row) { return row < last_row ? row + 1 : home_row; }

}  // namespace suns
