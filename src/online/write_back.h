#pragma once

#include "galaxy/world.h"

namespace suns {

/// Whether the last record merged had gone unwritten for over a week. Any game then takes the planet in hand.
bool is_neglected(const SectorLink& sector);

/// Sends a swept planet back with a fresh stamp, if this game answers for it or it is neglected, unless the `age` of
/// its record in seconds is too small to have been caught up.
void write_back(World& world, Planet planet, double age);

}  // namespace suns
