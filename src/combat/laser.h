#pragma once

#include "combat/shot.h"
#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// A laser bolt flies straight until its time is up or it meets its planet. What it does to what it meets is up to
// the unit that it meets.

namespace suns {

/// The heavy bolt of a moon turret is faster and larger than the others.
struct BoltKind {
    double speed = 12;  ///< Pixels a frame at scale 1.
    double size = 1;    ///< Its scale, besides the view's.
};

Laser& fire_laser(World& world, Units& units, const Shot& shot, BoltKind kind = {});

void run_laser_timers(Units& units);
void step_lasers(World& world, Units& units);
void fit_lasers(World& world, Units& units);
void draw_lasers(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
