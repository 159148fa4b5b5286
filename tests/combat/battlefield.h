#pragma once

#include <gtest/gtest.h>

#include "combat/battle.h"
#include "combat/outlines.h"
#include "combat/spawn.h"
#include "support/passes.h"

namespace suns {

/// A game looking at a bare planet of the player's, with no asteroid on its way. Units are made by hand and the
/// frame's phases are run one by one, or whole frames are run.
class Battlefield : public testing::Test {
protected:
    Battlefield() {
        game.world().timers.asteroid.cancel();
        for (Row other = 0; other < 7; ++other) fill(game.planet(other).ships(), 0);  // No trade from elsewhere.
        planet.size() = 2500;                                                         // 100 pixels across at scale 1.
        planet.moon_size() = 0;
        game.look_at(row);
        world.view.planet_turn = 0;
    }

    /// A combat ship that stands still, with the outline of the smallest hull.
    Ship& ship_at(Vec2 at, PlayerId side, Row on = row) {
        Ship& ship = add_ship(world.placing(), units, world.grid[on], side, ShipType::type_i);
        ship.position = at;
        ship.body = {.shape = &ship_outline(0), .at = at, .scale = 1};
        return ship;
    }

    /// A point at this distance from the planet's centre, straight to the right.
    Vec2 off_centre(double distance) const { return centre + Vec2{distance, 0}; }

    void collide() { collide_units(world, units); }

    static constexpr Row row = 3;
    TestGame game;
    World& world = game.world();
    Units& units = game.units();
    Planet planet = bare_planet(game, row, game.player(), {});
    Vec2 centre = world.centre();
};

}  // namespace suns
