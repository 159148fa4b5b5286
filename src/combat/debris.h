#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// Wreck pieces turn with their planet while it is on view, and lie still elsewhere, until a ship of their planet,
// of any side, takes them aboard as cargo.

namespace suns {

/// A ship that ends with cargo aboard unloads it into the planet: raw material, and as much again in ninths to each
/// stock.
void unload_cargo(Planet planet, double cargo);

/// The first ship of the piece's planet that touches it takes it.
void collide_debris(Units& units);

/// Puts the pieces of the viewed planet in their places about it.
void turn_debris(World& world, Units& units);
void draw_debris(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
