#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// The units' share of one frame, phase by phase in the frame's order. Each phase visits the classes in their class
// numbers' order, so that one seed and one input script give one battle.

namespace suns {

/// Counts down the lives of rockets, bolts and rocks and ends those that run out. It comes before every timer that
/// makes them, so that none has a frame of its life counted in the frame in which it is made.
void run_lifetimes(World& world, Units& units);

/// Counts the other units' timers down and runs the handlers of those that run out.
void run_unit_timers(World& world, Units& units);

/// The units' step handlers.
void step_units(World& world, Units& units);

/// Every unit's collisions with the classes that it reacts to, within one planet's battle.
void collide_units(World& world, Units& units);

/// The units that move in their drawing handler.
void move_units(World& world, Units& units);

/// The units of the viewed planet, back to front.
void draw_units(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
