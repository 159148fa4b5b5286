#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// The combat ships' and the piloted ship's share of each phase of the frame, combat ships first.

namespace suns {

/// Set-up, planet cache, travel and patrol ends, and the weapons.
void run_ship_timers(World& world, Units& units);

/// What hits a ship: rocks, bolts and rockets of other sides.
void collide_ships(World& world, Units& units);

/// A laser bolt's hit on a ship, told from the bolt's side: the same rule as the ship's own.
void laser_hits_ship(World& world, Units& units, Laser& bolt, Ship& ship);

/// A pulsing beam of three colours from `from` to `to`, as thick as the sine of the frames left on a countdown. A
/// countdown at which the sine is below zero draws nothing.
void draw_beam(Canvas& canvas, Vec2 from, Vec2 to, int frames_left);

/// Flight, targeting and what the ships show of themselves this frame.
void move_ships(World& world, Units& units);

/// The ships of the viewed planet, with the points that the player has sent them to.
void draw_ships(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
