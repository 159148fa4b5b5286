#pragma once

#include "galaxy/world.h"

namespace suns {

// The ways from one view to another. Each drops the backdrop, which also closes an open overlay.

/// Readies the system `system_on_view` for its view: its first nine planets take the orbit slots, and fleet
/// commands wait a moment.
void ready_system(World& world);

void open_galaxy_map(World& world);
void open_system(World& world, int system);

/// The star of the system on view.
void open_star(World& world);

/// A planet of any system.
void open_planet(World& world, Row row);

}  // namespace suns
