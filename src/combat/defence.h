#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// A built defence zone of the viewed planet, in the field: zones 1 to 10 are orbital platforms that fire bolts all
// round, zones 11 to 20 ground turrets that fire rockets outward. A unit that dies gives its zone up.

namespace suns {

void run_defence_timers(World& world, Units& units);

/// Rocks, bolts and rockets of other sides wear the shield down, then the hull.
void collide_defences(World& world, Units& units);

/// Leaves the star system when the player does, and keeps its place and side while its planet is on view.
void place_defences(World& world, Units& units);
void draw_defences(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
