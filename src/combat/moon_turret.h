#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// Four turrets stand on the moon of whichever planet is on view, one in each quarter. Their hit points are kept in
// the planet's row: above 1 the turret fights, 1 is a wreck that the next frame clears, 0 or less is no turret.

namespace suns {

void run_moon_turret_timers(World& world, Units& units);

/// Each hostile bolt takes one point off the turret that it meets.
void collide_moon_turrets(World& world, Units& units);

/// Serves the planet on view: takes its side, stands on its moon and turns its barrel.
void aim_moon_turrets(World& world, Units& units);
void draw_moon_turrets(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
