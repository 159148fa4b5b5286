#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// A trade ship flies straight out from its planet, turns home half-way and pays its income when its run ends. A
// refugee ship flies out for the whole of its run. Neither fights; bolts and rocks wear their hulls down.

namespace suns {

/// Its end, for whatever reason: a trade ship leaves the in-flight counts, and either pays its cargo.
void destroy_trade_ship(World& world, Units& units, TradeShip& ship);

void run_trade_ship_timers(World& world, Units& units);
void collide_trade_ships(World& world, Units& units);

/// The ships that are tended take their step of this frame.
void fly_trade_ships(World& world, Units& units);
void draw_trade_ships(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
