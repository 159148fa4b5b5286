#include <gtest/gtest.h>

#include "support/passes.h"

// What the player's taps do to his ships over the home planet.

namespace suns {
namespace {

class FleetTaps : public testing::Test {
protected:
    FleetTaps() {
        for (Ship& ship : game.units().ships) game.units().ships.remove(ship);
        game.world().sector.sector_loaded = true;
        game.look_at(home_row);
    }

    Fleet ships_out() {
        Fleet out;
        for (const Ship& ship : game.units().ships) ++out[ship.type];
        return out;
    }

    Vec2 centre() { return game.world().centre(); }
    Vec2 room() { return game.world().camera.room; }

    TestGame game;
};

TEST_F(FleetTaps, APatrolTakesAShipOfEachHullBeyondItsReserveAndTypeIInPlaceOfTheOthers) {
    // Types II and III stand at their reserves of 2 and 1, IV to VI have none: a type I ship goes for each.
    bare_planet(game, home_row, game.player(), {{20, 2, 1, 0, 0, 0, 3}});
    game.click(centre());
    game.run(3);
    EXPECT_EQ(ships_out().values, (Fleet{{6, 0, 0, 0, 0, 0, 1}}.values));
}

TEST_F(FleetTaps, ATapMovesTheSelectionOnlyInsideTheRoomsCentralArea) {
    bare_planet(game, home_row, game.player(), {{20}});
    game.click(centre());
    game.run(3);
    game.drag({400, 200}, {1500, 900});
    game.run(25);
    struct Case {
        double x, y;  ///< As shares of the room.
        bool moves;
    };
    for (const Case& c : {Case{0.09, 0.5, false}, Case{0.11, 0.5, true}, Case{0.91, 0.5, false}, Case{0.89, 0.5, true},
                          Case{0.3, 0.09, false}, Case{0.3, 0.11, true}}) {
        const Vec2 tap{c.x * room().x, c.y * room().y};
        SCOPED_TRACE(testing::Message() << tap.x << ", " << tap.y);
        game.run(25);  // Taps further apart than a double tap.
        game.click(tap);
        int moved = 0;
        for (const Ship& ship : game.units().ships) moved += ship.selected && ship.sent_to == tap;
        EXPECT_EQ(moved > 0, c.moves);
    }
}

}  // namespace
}  // namespace suns
