/*
 * Checks how ships fly from frame to frame: landing, patrolling, flying in as a wave, picking
 * targets, colonising, arming the moon's turrets. A test puts a ship over a planet, sets the
 * owner, countdown or timer on which the case turns, then runs frames or calls a retarget function
 * directly. References to ships stay in use after removal, and units.ships.holds() tells whether a
 * ship still flies. Landing, leaving and dying look alike to holds(), so some tests also check the
 * flight counts or that no debris was left.
 */
#include "combat/ship_flight.h"

#include <gtest/gtest.h>

#include "combat/ship_targets.h"
#include "galaxy/images.h"
#include "ship_test_support.h"

namespace suns {
namespace {

class ShipFlight : public ShipTest {
protected:
    // Frames treat the planet on view differently, so home is on view from the start, and a test
    // that needs another planet looks there itself.
    ShipFlight() { game.look_at(home_row); }

    // The distance is taken from the centre of the view, so it fits whichever planet is being
    // looked at, while radius() is for home alone.
    double from_centre(const Ship& ship) const { return distance(ship.position, world.centre()); }
    double radius() { return home.radius() * world.scale(); }

    std::size_t ships_drawn() const { return game.pictures_of(ship_image).size(); }
};

TEST_F(ShipFlight, ADefenderWithNothingToFightLandsAndIsCountedBackIn) {
    Ship& ship = make(home_row, game.player(), ShipType::type_i);
    game.run(2);
    EXPECT_EQ(home.flight(ShipType::type_i), 1);
    EXPECT_FALSE(ship.has_business);
    ASSERT_TRUE(game.run_until([&] { return !units.ships.holds(ship); }, 3000));
    EXPECT_EQ(home.flight(ShipType::type_i), 0);
    EXPECT_EQ(home.flight_total(), 0);
}

TEST_F(ShipFlight, AShipOnPatrolKeepsStationNearItsLaunchPointUntilThePatrolEnds) {
    Ship& ship = make(home_row, game.player(), ShipType::type_i);
    ship.keeps_station = true;
    ship.patrol.set(900);
    // The rim point at the launch angle is worked out before any frame runs, so that the ship's
    // drift can be measured against it.
    const Vec2 station = world.centre() + polar(radius(), ship.station_angle);
    // 800 frames fall short of the patrol's 900, so the ship must still be out. The 2000 allowed
    // below cover the last 100 and the landing.
    game.run(800);
    ASSERT_TRUE(units.ships.holds(ship));
    EXPECT_LT(distance(ship.position, station), 200);
    EXPECT_GT(from_centre(ship), radius());
    ASSERT_TRUE(game.run_until([&] { return !units.ships.holds(ship); }, 2000));
    EXPECT_EQ(home.flight(ShipType::type_i), 0);
}

TEST_F(ShipFlight, AWaveFliesInRedFromTheEdgeThenFightsAndWarpsOut) {
    // Away from home, and before the sector has loaded, no war cycle ends the battle.
    set_attack(far, xahor, 0, {{5}});
    game.look_at(far_row);
    Ship& ship = make(far_row, xahor, ShipType::type_i);
    ship.position = {0, 0};
    ship.raider = ship.flying_in = true;
    game.run(2);
    // Two frames take it 20 from the corner, ten a frame, and ten is also the slack allowed below
    // for where it stops flying in.
    EXPECT_NEAR(distance(ship.position, {}), 20, 1e-9);
    ASSERT_EQ(ships_drawn(), 1u);
    EXPECT_EQ(game.pictures_of(ship_image)[0].look.tint, colors::red);

    ASSERT_TRUE(game.run_until([&] { return !ship.flying_in; }, 100));
    EXPECT_NEAR(from_centre(ship), 900 * world.scale(), 10);
    game.run(300);
    EXPECT_LT(from_centre(ship), far.radius() * world.scale() + 1900) << "it fights near the planet";
    EXPECT_EQ(ship.warp.target, 1);

    ship.battle_clock.set(700);
    ASSERT_TRUE(game.run_until([&] { return !units.ships.holds(ship); }, 5000));
    // The ship's record can still be read once it has left units.ships. Its warp target was 1
    // during the fight and must have passed 5 by the time it went.
    EXPECT_GT(ship.warp.target, 5);
    EXPECT_TRUE(units.debris.empty()) << "it left unharmed";
}

TEST_F(ShipFlight, WithoutABattleAnAttackerLeavesButARaiderFightsOn) {
    home.attack_countdown() = 50;
    Ship& attacker = make(home_row, dominion, ShipType::type_i);
    Ship& raider = make(home_row, dominion, ShipType::type_i);
    // These flags set the two ships apart. With the countdown at 50 the attack is still to come,
    // so the plain attacker leaves, while the raider does not depend on it.
    raider.encounter_raider = raider.raider = true;
    ASSERT_TRUE(game.run_until([&] { return !units.ships.holds(attacker); }, 4000));
    EXPECT_TRUE(units.ships.holds(raider));
    EXPECT_LT(from_centre(raider), radius() + 1900);
}

TEST_F(ShipFlight, NoShipMovesOrShowsOverAPlanetWithoutAttacker) {
    home.set_attacker(no_player);
    Ship& ship = make(home_row, game.player(), ShipType::type_i);
    const Vec2 start = ship.position;
    game.run(30);
    EXPECT_EQ(ship.position, start);
    EXPECT_EQ(ships_drawn(), 0u);
}

TEST_F(ShipFlight, AnAttackerTakesTheNearestDefenderAndOfEquallyNearOnesTheLast) {
    home.attack_countdown() = 0;
    Ship& attacker = make_set_up(home_row, dominion, ShipType::type_i);
    attacker.position = world.centre() + Vec2{500, 0};
    const auto defender_at = [&](Vec2 offset) -> Ship& {
        Ship& ship = make_set_up(home_row, game.player(), ShipType::type_i);
        // No frame runs in this test, so the cache that the ship keeps of its planet is filled in
        // by hand.
        ship.cache = cache_of(home, world.scale());
        ship.position = attacker.position + offset;
        return ship;
    };
    defender_at({300, 0});
    defender_at({0, 100});
    // Two defenders stand 100 away and one 300. The tie goes to this one, made last, and as it
    // lies straight to the left, the wanted angle becomes 180.
    const Ship& last = defender_at({-100, 0});
    Ship& other_attacker = make_set_up(home_row, dominion, ShipType::type_i);
    other_attacker.cache = cache_of(home, world.scale());
    // At a distance of 10 this ship is nearer than any defender, but it is on the attacker's own
    // side and so must be passed over.
    other_attacker.position = attacker.position + Vec2{10, 0};

    retarget_as_attacker(world, units, attacker);
    EXPECT_EQ(attacker.target, Target{units.ships.handle_of(last)});
    EXPECT_DOUBLE_EQ(attacker.wanted_angle, 180);
}

TEST_F(ShipFlight, ADefenderSparesADefenceThatFightsForTheOwnerThatItWasMadeFor) {
    // A planet out of view changes hands: its defence still holds its first owner, and no defender shoots at it.
    Defence& left_behind = add_defence(world.random, units, far, 1);
    far.set_owner(xahor);
    Ship& defender = make_set_up(far_row, xahor, ShipType::type_i);
    defender.cache = cache_of(far, world.scale());
    // At 100 away the defence is close enough to tempt the defender, so only the rule on owners
    // can keep it from being chosen.
    left_behind.position = defender.position + Vec2{100, 0};
    retarget_as_defender(world, units, defender);
    EXPECT_NE(defender.target, Target{units.defences.handle_of(left_behind)});
    EXPECT_FALSE(defender.has_business);
}

TEST_F(ShipFlight, OnlyALargeAttackerIsDrawnWhereItWasWhenTheFrameBegan) {
    constexpr PlayerId raider{7};
    set_attack(home, raider, 0, {});
    for (const PlayerId side : {game.player(), raider}) {
        // The ship of the pass before has to go, or two pictures would be drawn and index 0 might
        // show the wrong one.
        for (Ship& ship : units.ships) units.ships.remove(ship);
        Ship& ship = make(home_row, side, ShipType::type_vi);
        game.run(3);
        const bool is_attacker = side == raider;
        ASSERT_EQ(role_of(ship), is_attacker ? ShipRole::attacker : ShipRole::defender);
        // If the two points were equal, the check on the picture could not tell which of them was
        // used for drawing.
        ASSERT_NE(ship.body.at, ship.position) << "it has moved in this frame";
        ASSERT_EQ(ships_drawn(), 1u);
        EXPECT_EQ(game.pictures_of(ship_image)[0].at, is_attacker ? ship.body.at : ship.position);
    }
}

TEST_F(ShipFlight, AColonistShipComesDownBeamsAndSinksOnceThePlanetIsWon) {
    const Planet planet = bare_planet(game, far_row, no_player, {});
    planet.colonisation_countdown() = 5;
    Ship& colonist = make(far_row, game.player(), ShipType::type_v);
    colonist.colonist = true;
    game.run(10);
    EXPECT_EQ(colonist.height, 0) << "it waits while its planet is not on view";

    game.look_at(far_row);
    game.run(1);
    const double radius = planet.radius() * world.scale();
    EXPECT_NEAR(from_centre(colonist), radius + 1497, 1e-6) << "it was placed in each of these three frames";
    game.run(1500);
    EXPECT_EQ(colonist.height, 101);
    const std::size_t beam = world.effects.trails.size();
    EXPECT_GT(beam, 1000u);

    // The planet counts as won when the countdown is at 0 and the owner is the colonist's side.
    // The next test leaves the owner out and the ship flies away instead.
    planet.set_owner(game.player());
    planet.colonisation_countdown() = 0;
    // From a height of 101 the ship is still there after 100 frames and gone in the 101st, which
    // fits a fall of one unit a frame.
    game.run(100);
    EXPECT_TRUE(units.ships.holds(colonist));
    game.run(1);
    EXPECT_FALSE(units.ships.holds(colonist));
}

TEST_F(ShipFlight, AColonistShipWhoseColonisationCameToNothingLeaves) {
    const Planet planet = bare_planet(game, far_row, no_player, {});
    planet.colonisation_countdown() = 5;
    Ship& colonist = make(far_row, game.player(), ShipType::type_v);
    colonist.colonist = true;
    game.look_at(far_row);
    game.run(200);
    planet.colonisation_countdown() = 0;
    ASSERT_TRUE(game.run_until([&] { return !units.ships.holds(colonist); }, 8000));
    EXPECT_TRUE(units.debris.empty());
}

TEST_F(ShipFlight, AShipSentToTheMoonArmsItsTurrets) {
    home.moon_size() = 500;
    home.moon_distance() = 300;
    world.timers.asteroid.cancel();  // No rock strikes the turrets in the meantime.
    for (Asteroid& rock : units.asteroids) units.asteroids.remove(rock);
    // With one turret at exactly 0, that turret alone goes to 500, and the one at -5 is left as it
    // is. With all four above 0, all of them are raised to 500.
    for (const auto& [before, after] :
         {std::pair{std::array{100.0, 0.0, 30.0, -5.0}, std::array{100.0, 500.0, 30.0, -5.0}},
          {std::array{10.0, 20.0, 30.0, 40.0}, std::array{500.0, 500.0, 500.0, 500.0}}}) {
        std::ranges::copy(before, home.moon_turret_hp().begin());
        Ship& ship = add_ship(world.placing(), units, home, game.player(), ShipType::type_v);
        ship.station_angle = world.view.moon_angle;  // The way there does not cross the planet.
        // The station angle has just been changed, so the ship is put on the rim again to start
        // from the moon's side.
        put_on_rim(ship, world.centre());
        ship.order = TravelOrder::moon_repair;
        ship.patrol.cancel();
        ASSERT_TRUE(game.run_until([&] { return !units.ships.holds(ship); }, 6000));
        EXPECT_TRUE(std::ranges::equal(home.moon_turret_hp(), after));
    }
}

TEST_F(ShipFlight, HoldingThePointerOnThePlanetLetsASelectedAttackerGo) {
    set_attack(far, game.player(), 0, {{5}});
    game.look_at(far_row);
    Ship& ship = make(far_row, game.player(), ShipType::type_i);
    game.run(2);
    ship.selected = true;
    // The player is the attacker of this planet, so the press falls on a planet that is not the
    // player's own, with an attack ship selected.
    game.press(world.centre());
    EXPECT_FALSE(ship.selected);
    EXPECT_FALSE(ship.keeps_station);
}

}  // namespace
}  // namespace suns
