#pragma once

#include <optional>

#include "online/catch_up.h"
#include "protocol/planet_record.h"

namespace suns {

/// The planet merge: takes the sector's answer for the sweep's row `sweep_row` into the grid, catches the planet up
/// and writes it back. Without a record only the write-back runs, which is how a new sector fills. The home planet,
/// and a record of another row, are left alone. Gives what the planet's work came to in its catch-up.
WorkReport merge_swept_planet(const MergeContext& merge, const std::optional<PlanetRecord>& record);

}  // namespace suns
