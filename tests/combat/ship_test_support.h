#pragma once

#include "combat/ship_setup.h"
#include "combat/spawn.h"
#include "support/passes.h"

// A quiet sky over a bare planet, and ships made and set up in it one at a time.

namespace suns {

class ShipTest : public testing::Test {
protected:
    static constexpr Row far_row = 25;

    ShipTest() {
        for (Ship& ship : units.ships) units.ships.remove(ship);
        for (TradeShip& ship : units.trade_ships) units.trade_ships.remove(ship);
        for (Defence& defence : units.defences) units.defences.remove(defence);
        units.sweep();
        bare_planet(game, home_row, game.player(), {{10, 10, 10, 10, 10, 10, 10}});
        bare_planet(game, far_row, dominion, {{10, 10, 10, 10, 10}});
    }

    /// A ship as its creator leaves it, on the rim.
    Ship& make(Row row, PlayerId side, ShipType type) {
        Ship& ship = add_ship(world.placing(), units, game.planet(row), side, type);
        put_on_rim(ship, world.centre());
        return ship;
    }

    /// The same, a frame later.
    Ship& make_set_up(Row row, PlayerId side, ShipType type) {
        Ship& ship = make(row, side, type);
        set_up_ship(world, units, ship);
        ship.set_up.cancel();
        return ship;
    }

    TestGame game;
    World& world = game.world();
    Units& units = game.units();
    Planet home = game.home();
    Planet far = game.planet(far_row);
};

}  // namespace suns
