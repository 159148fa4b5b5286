#pragma once

#include "combat/shot.h"
#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// A rocket arms itself one frame after launch, then turns every frame toward the nearest hostile combat ship of its
// planet. It bursts wherever it ends.

namespace suns {

Rocket& fire_rocket(World& world, Units& units, const Shot& shot);

/// Its end, for whatever reason, with its explosion where the player can see it.
void destroy_rocket(World& world, Units& units, Rocket& rocket);

void run_rocket_timers(World& world, Units& units);
void step_rockets(World& world, Units& units);

/// Bolts of the other sides shoot rockets down, and fly on.
void collide_rockets(World& world, Units& units);

void trail_rockets(World& world, Units& units);
void draw_rockets(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
