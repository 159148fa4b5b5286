/*
 * Checks how loose pieces are picked up, paid out and moved. Pieces are laid right on top of ships
 * and one collision pass hands them over, so no flight has to be simulated, and a ship's cargo
 * adds up over several passes. Whole frames are run just where a trade ship has to be set up or a
 * planet has to turn.
 */
#include "combat/debris.h"

#include <gtest/gtest.h>

#include "combat/battlefield.h"
#include "combat/trade_ship.h"
#include "galaxy/images.h"

namespace suns {
namespace {

class Wrecks : public Battlefield {
protected:
    Debris& piece_at(Vec2 at, Row on = row) {
        Debris& piece = add_debris(world.placing(), units, on, at, {});
        piece.size = 0.4;
        return piece;
    }
};

TEST_F(Wrecks, APieceGoesAboardTheFirstShipOfItsPlanetThatTouchesItWhateverItsSide) {
    const Vec2 at = off_centre(3000);  // Out of sight, so that it stays where it was made.
    Debris& piece = piece_at(at);
    // The order of adding decides: the raider was added before the player's ship, so it takes the
    // piece. The ship of the next row came first of the three but belongs to another planet.
    const Ship& elsewhere = ship_at(at, game.player(), row + 1);
    const Ship& raider = ship_at(at, dominion);
    const Ship& own = ship_at(at, game.player());
    collide();
    EXPECT_FALSE(units.debris.holds(piece));
    EXPECT_EQ(elsewhere.cargo, 0);
    EXPECT_EQ(raider.cargo, 0.4);
    EXPECT_EQ(own.cargo, 0);

    piece_at(at);
    piece_at(at);
    collide();
    EXPECT_DOUBLE_EQ(raider.cargo, 1.2);
}

TEST_F(Wrecks, ATradeShipTakesThemTooAndPaysTheirSumWhenItEnds) {
    planet.ships(ShipType::type_i) = 1;
    planet.resource_gauge() = 20;
    TradeShip& ship = add_trade_ship(world.random, units, planet);
    planet.resource_gauge() = 0;
    game.run(2);
    ship.body.at = off_centre(3000);
    for (int piece = 0; piece < 3; ++piece) piece_at(ship.body.at).size = 0.33;
    collide();
    EXPECT_DOUBLE_EQ(ship.cargo, 0.99);
    // Read just before the ship ends, so that its payment alone counts: a cargo of 0.99 brings 99
    // units.
    const double stock = planet.stocks()[4];
    destroy_trade_ship(world, units, ship);
    EXPECT_EQ(planet.stocks()[4], stock + 99) << "the sum is floored, not each piece";
}

TEST_F(Wrecks, TurnWithTheirPlanetWhileItIsViewedAndLieStillElsewhere) {
    planet.spin_speed() = 110000;  // A degree a frame.
    const Debris& here = add_debris(world.placing(), units, row, off_centre(400), {.radial = 0});
    const Debris& there = piece_at(off_centre(400), row + 1);
    const double spin = world.view.planet_turn;
    game.run(30);
    const double turned = world.view.planet_turn - spin;
    EXPECT_NEAR(turned, 30, 1e-6);
    EXPECT_NEAR(distance(here.body.at, centre), 400, 1e-9);
    // The piece starts straight to the right, at angle 0, so after 30 frames its angle must equal
    // the view's turn of 30 degrees.
    EXPECT_NEAR(angle_between(direction(centre, here.body.at), turned), 0, 1e-6);
    EXPECT_EQ(there.body.at, off_centre(400));
    ASSERT_EQ(game.pictures_of(debris_image).size(), 1u);
    EXPECT_EQ(game.pictures_of(debris_image)[0].look.scale, here.size);
}

}  // namespace
}  // namespace suns
