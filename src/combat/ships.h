#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// The combat ships' and the piloted ship's share of each phase of the frame, combat ships first.

namespace suns {

/// Set-up, planet cache, travel and patrol ends, and the weapons.
void run_ship_timers(World& world, Units& units);

/// What hits a ship, and the wreck pieces that it picks up.
void collide_ships(World& world, Units& units);

/// Flight, targeting and what the ships show of themselves this frame.
void move_ships(World& world, Units& units);

/// The ships of the viewed planet, with the points that the player has sent them to.
void draw_ships(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
