/*
 * Follows trade ships from launch to the end of their run and checks two ledgers of their planet:
 * the stocks they pay into and the flight counts they are entered in. A launch raises flight_total
 * at once, while the count under the hull follows at the set-up a frame or two later, so tests run
 * two frames before reading it. However a run ends, by coming home, by an attack, by being shot
 * down or by a missing hull, both counts must return to zero. Bolts and rocks are tried by calling
 * collide directly, without running frames.
 */
#include "combat/trade_ship.h"

#include <gtest/gtest.h>

#include "combat/battlefield.h"
#include "combat/laser.h"
#include "galaxy/images.h"

namespace suns {
namespace {

class TradeShips : public Battlefield {
protected:
    TradeShips() {
        set_fleet(planet.ships(), {{5, 5, 5, 5, 5}});
        // Matches the five hulls of five ships set above.
        planet.ship_total() = 25;
        planet.set_colors(Color{200, 100, 50}, Color{100, 50, 25});
    }

    /// A trade ship of the planet, set up. Its planet launches no more of its own.
    TradeShip& launch(double resource_gauge = 30) {
        planet.resource_gauge() = resource_gauge;
        TradeShip& ship = add_trade_ship(world.random, units, planet);
        // Back to zero before any frame runs, so that the flight counts a test reads come from
        // this one ship.
        planet.resource_gauge() = 0;
        game.run(2);
        return ship;
    }

    // Returns the values as an array of their own, so `before` stays as it was while the planet's
    // stocks go on changing.
    std::array<double, 9> stocks() { return values_of(planet.stocks()); }

    // Asks the pool, so it also serves for a ship that has already left; tests keep the reference
    // from launch for this.
    bool is_flying(const TradeShip& ship) const { return units.trade_ships.holds(ship); }

    double flying_from_planet() const {
        double flying = 0;
        // Trade ships of other planets share the pool and are left out by their row.
        for (const TradeShip& ship : units.trade_ships) flying += ship.planet_row == row;
        return flying;
    }
};

// The pay grows with the number of the hull: a type III brings at least 450 and less than 495 to
// each of the nine stocks.
TEST_F(TradeShips, ARunPaysByHullAndTradeLevelAndLeavesTheCountsAsTheyWere) {
    const TradeShip& ship = launch(30);
    ASSERT_TRUE(ship.type);
    const double hull = number_of(*ship.type);
    EXPECT_EQ(planet.flight(*ship.type), 1);
    EXPECT_EQ(planet.flight_total(), 1);

    game.run(30);
    const std::vector<marks::Picture> drawn = game.pictures_of(ship_image);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].look.tint, (Color{200, 100, 50}));
    EXPECT_EQ(drawn[0].look.angle, ship.station_angle);

    const std::array<double, 9> before = stocks();
    // The limit is 4800 frames; a ship still under way by then fails the test here.
    ASSERT_TRUE(game.run_until([&] { return !is_flying(ship); }, 3000 * 16 / 10));
    for (std::size_t stock = 0; stock < 9; ++stock) {
        EXPECT_GE(planet.stocks()[stock] - before[stock], 150 * hull);
        EXPECT_LT(planet.stocks()[stock] - before[stock], 165 * hull);
    }
    EXPECT_EQ(sum_of(planet.flight()), 0);
    EXPECT_EQ(planet.flight_total(), 0);
}

TEST_F(TradeShips, APassOfAPlanetInTheSystemOnViewSendsTradeThatBringsIncomeHome) {
    planet.resource_gauge() = 30;
    pass(game, row);
    const double launched = planet.flight_total();
    EXPECT_GE(launched, 1);
    EXPECT_LE(launched, 3);
    EXPECT_EQ(flying_from_planet(), launched);
    // Stops further launches, so the count can fall to zero and the income belongs to these ships
    // alone.
    planet.resource_gauge() = 0;

    const std::array<double, 9> before = stocks();
    game.run(2);
    EXPECT_EQ(sum_of(planet.flight()), launched) << "each counted under its hull once set up";
    ASSERT_TRUE(game.run_until([&] { return flying_from_planet() == 0; }, 3000 * 16 / 10));
    // A hull counts for at least one, so two ships must bring 300 or more, whatever their types.
    EXPECT_GE(planet.stocks()[0] - before[0], 150 * launched);
    EXPECT_EQ(planet.flight_total(), 0);
    EXPECT_EQ(sum_of(planet.flight()), 0);
}

TEST_F(TradeShips, AnAttackNearAtHandEndsTheRunAtTheFirstTick) {
    struct Case {
        double countdown_at_launch;
        double countdown_at_tick;
        bool is_paid;
    };
    // With the countdown at 8 throughout, the ship is gone 2 + 27 + 1 = 30 frames after launch,
    // unpaid. With 4 at launch and 50 by the tick, the run ends early all the same, but with pay
    // and within one frame more.
    for (const Case& attack : {Case{8, 8, false}, Case{4, 50, true}}) {
        planet.attack_countdown() = attack.countdown_at_launch;
        const TradeShip& ship = launch();
        planet.attack_countdown() = attack.countdown_at_tick;
        const std::array<double, 9> before = stocks();
        game.run(27);
        EXPECT_TRUE(is_flying(ship));
        game.run(attack.is_paid ? 2 : 1);
        EXPECT_FALSE(is_flying(ship));
        EXPECT_EQ(stocks() != before, attack.is_paid);
        EXPECT_EQ(planet.flight_total(), 0);
        EXPECT_EQ(sum_of(planet.flight()), 0);
    }
}

TEST_F(TradeShips, AShipBeyondItsHullsCountLeavesAtItsSetUp) {
    // Must come before the launch, since the ship is held against its hull's count during the two
    // frames launch runs.
    set_fleet(planet.ships(), {});
    const TradeShip& ship = launch();
    EXPECT_FALSE(is_flying(ship));
    EXPECT_EQ(planet.flight_total(), 0);
    EXPECT_EQ(sum_of(planet.flight()), 0);
}

TEST_F(TradeShips, TheRefugeesOfAPlanetWithoutOwnerAreCountedNowhereAndPayNothing) {
    planet.set_owner(no_player);
    const TradeShip& ship = add_refugee_ship(world.random, units, planet);
    game.run(2);
    EXPECT_FALSE(ship.type);
    EXPECT_EQ(ship.hp, 30);

    const std::array<double, 9> before = stocks();
    // Stops at whichever comes first, leaving or turning, so the next check tells the two apart.
    // is_turned_home is read only while the pool still holds the ship.
    ASSERT_TRUE(game.run_until([&] { return !is_flying(ship) || ship.is_turned_home; }, 3000 * 14 / 10));
    EXPECT_FALSE(is_flying(ship)) << "a refugee never turns back";
    EXPECT_EQ(stocks(), before);
    EXPECT_EQ(planet.flight_total(), 0);
}

TEST_F(TradeShips, ATradeShipOfNoFleetsFamilyIsCountedOnceInFlightAndPaysNothing) {
    planet.set_owner(PlayerId{6});  // A player, whose ships belong to no family of hulls.
    const TradeShip& ship = launch();
    EXPECT_FALSE(ship.type);
    EXPECT_TRUE(is_flying(ship));
    // Without a type there is no hull to count it under, so flight_total and the sum over the
    // hulls differ here for the whole run.
    EXPECT_EQ(planet.flight_total(), 1);
    EXPECT_EQ(sum_of(planet.flight()), 0);

    const std::array<double, 9> before = stocks();
    ASSERT_TRUE(game.run_until([&] { return !is_flying(ship); }, 3000 * 16 / 10));
    EXPECT_EQ(stocks(), before);
    EXPECT_EQ(planet.flight_total(), 0);
}

TEST_F(TradeShips, BoltsOfOtherSidesTakeOnePointEachAndRocksTakeTheirSize) {
    TradeShip& ship = launch();
    ship.body.at = off_centre(400);
    const double hp = ship.hp;
    // The bolts carry a damage of 50, yet a hit costs the ship a single point.
    const auto bolt = [&](PlayerId side, Row on) -> const Laser& {
        return fire_laser(world, units, {.planet_row = on, .side = side, .damage = 50, .at = ship.body.at});
    };
    const Laser& nobodys_bolt = bolt(no_player, row);
    const Laser& elsewhere = bolt(xahor, row + 1);
    const Laser& hostile = bolt(xahor, row);
    collide();
    EXPECT_TRUE(units.lasers.holds(nobodys_bolt));
    EXPECT_TRUE(units.lasers.holds(elsewhere));
    EXPECT_FALSE(units.lasers.holds(hostile));
    EXPECT_EQ(ship.hp, hp - 1);

    Asteroid& rock = add_asteroid(world.random, units, row, ship.body.at, 0);
    rock.body.scale = 0.25;
    collide();
    collide();
    // One point from the hostile bolt and 5 from the rock in each of two collisions make 11. The
    // two bolts that passed through are still lying there and must add nothing.
    EXPECT_EQ(ship.hp, hp - 1 - 2 * 5) << "a rock strikes in every frame";
}

TEST_F(TradeShips, AShipShotDownStillPaysItsCargo) {
    TradeShip& ship = launch();
    ship.body.at = off_centre(400);
    ship.hp = 1;
    // The cargo of 0.83 is paid as 83, though the ship never came home.
    ship.cargo = 0.5 + 0.33;
    const std::array<double, 9> before = stocks();
    fire_laser(world, units, {.planet_row = row, .side = dominion, .at = ship.body.at});
    collide();
    EXPECT_FALSE(is_flying(ship));
    EXPECT_EQ(planet.stocks()[0], before[0] + 83);
    EXPECT_EQ(planet.flight_total(), 0);
    EXPECT_EQ(sum_of(planet.flight()), 0);
}

}  // namespace
}  // namespace suns
