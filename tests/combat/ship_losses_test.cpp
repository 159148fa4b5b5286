/*
 * Checks what hits do to ships and what a lost or landed ship does to the books of its planet.
 * Ships are made ready by hand and bolts placed on them, after which collide_units() or a whole
 * frame settles the hits. Damage goes to the shield, then to the hull, and a kill changes ship
 * counts, loss counters, debris, sparks and sound. The same removal also serves ships that land,
 * which pay their cargo and leave no debris. One further test covers the width of a drawn beam.
 */
#include <gtest/gtest.h>

#include "combat/battle.h"
#include "combat/laser.h"
#include "combat/outlines.h"
#include "combat/rocket.h"
#include "combat/ship_removal.h"
#include "combat/ships.h"
#include "galaxy/sounds.h"
#include "protocol/wire_names.h"
#include "ship_test_support.h"

namespace suns {
namespace {

class ShipLosses : public ShipTest {
protected:
    /// A ship as its first frame of flight leaves it, so that it can be hit.
    Ship& ready(Row row, PlayerId side, ShipType type) {
        // Hits are tested against the body, which no frame has filled in yet. It copies the
        // position, so the ship has to be moved first and the body set last.
        Ship& ship = make_set_up(row, side, type);
        ship.position += polar(100, ship.station_angle);  // Bolts vanish inside the planet's rim.
        ship.body = {.shape = &ship_outline(ship.frame), .at = ship.position, .angle = 0, .scale = world.scale()};
        return ship;
    }

    /// A bolt that stays where it is made.
    Laser& bolt_at(const Ship& ship, PlayerId side, double damage) {
        Laser& bolt = fire_laser(world, units, {ship.planet_row, side, damage, ship.body.at, 0, 30});
        // A bolt at speed 0 is still on the ship when the collision is worked out, even if a whole
        // frame runs before the check.
        bolt.speed = 0;
        return bolt;
    }

    // One point of hull and no shield make a bolt of damage 1 enough. The killer has to be of
    // another side than the ship, since friendly fire passes through.
    void kill(Ship& ship, PlayerId by = xahor) {
        ship.armour = {1, 0};
        bolt_at(ship, by, 1);
        collide_units(world, units);
    }

    std::size_t writes() { return game.network.posted_to(update_planet_file).size(); }
};

TEST_F(ShipLosses, TheShieldTakesAWholeHitAndThenTheHullTakesTheRest) {
    Ship& ship = ready(home_row, game.player(), ShipType::type_v);
    ship.armour = {100, 5};
    Laser& first = bolt_at(ship, xahor, 8);
    collide_units(world, units);
    // A shield of 5 takes the whole 8 and ends at -3. The 3 left over are not passed on, so the
    // hull stays at 100.
    EXPECT_EQ(ship.armour.shield, -3);
    EXPECT_EQ(ship.armour.hp, 100);
    EXPECT_FALSE(units.lasers.holds(first));

    bolt_at(ship, xahor, 8);
    fire_rocket(world, units, {home_row, xahor, 10, ship.body.at, 0, 150});
    collide_units(world, units);
    // With the shield below 0 the hull takes both hits: 100 - 8 for the bolt - 2 * 10 for the
    // rocket = 72.
    EXPECT_EQ(ship.armour.hp, 72) << "a rocket hits twice as hard as its damage";

    ship.armour.hp = 8;
    bolt_at(ship, xahor, 8);
    collide_units(world, units);
    EXPECT_FALSE(units.ships.holds(ship)) << "a hull at exactly 0 is lost";
}

TEST_F(ShipLosses, FriendlyFireAndOtherPlanetsShotsPassThroughEvenAColonistShip) {
    Ship& colonist = ready(far_row, game.player(), ShipType::type_v);
    colonist.colonist = true;
    far.colonisation_countdown() = 4;
    const double shield = colonist.armour.shield;

    Laser& own = bolt_at(colonist, game.player(), 8);
    // This bolt lies on the very same spot but belongs to another planet's row, so only the row
    // can make it miss.
    Laser& elsewhere = fire_laser(world, units, {home_row, xahor, 8, colonist.body.at, 0, 30});
    collide_units(world, units);
    EXPECT_TRUE(units.lasers.holds(own));
    EXPECT_TRUE(units.lasers.holds(elsewhere));
    EXPECT_EQ(colonist.armour.shield, shield);
    EXPECT_EQ(far.colonisation_countdown(), 4);

    bolt_at(colonist, xahor, 8);
    collide_units(world, units);
    EXPECT_EQ(far.colonisation_countdown(), 0) << "an enemy's shot ends the colonisation";
    EXPECT_TRUE(units.ships.holds(colonist));
}

TEST_F(ShipLosses, ShotsSpareTheLastShipsOfEachHullAndCountTheOwnersLosses) {
    const struct {
        ShipType type;
        double in_hangar;
        bool is_booked;
    } cases[] = {{ShipType::type_i, 2, false},
                 {ShipType::type_i, 3, true},
                 {ShipType::type_iii, 1, false},
                 {ShipType::type_iv, 1, true}};
    for (const auto& [type, in_hangar, is_booked] : cases) {
        home.ships(type) = in_hangar;
        home.ship_total() = 20;
        home.defenders_lost() = 0;
        Ship& ship = ready(home_row, game.player(), type);
        kill(ship);
        // The flag counts as 0 or 1 in the sums. A spared loss leaves the hangar, the total and
        // the owner's losses as they were, yet the ship itself is gone and no longer counted in
        // flight.
        EXPECT_EQ(home.ships(type), in_hangar - is_booked) << number_of(type) << ' ' << in_hangar;
        EXPECT_EQ(home.ship_total(), 20 - is_booked);
        EXPECT_EQ(home.defenders_lost(), is_booked);
        EXPECT_EQ(home.flight(type), 0);
    }
    EXPECT_EQ(sum_of(home.loss_counters()), 0) << "the home planet keeps no loss counters";
}

TEST_F(ShipLosses, ARockSparesAPlanetsLastTwoShipsWhateverTheirHull) {
    Asteroid& rock = add_asteroid(world.random, units, home_row, {}, 0);
    rock.scale = 0.5;
    for (const double ship_total : {3.0, 2.0}) {
        home.ship_total() = ship_total;
        // Shots may take the last type iv, so here the planet's total alone can spare it. The
        // count must be back at 1 before the launch, because a planet without ships of that type
        // cannot send one up.
        home.ships(ShipType::type_iv) = 1;
        Ship& ship = ready(home_row, game.player(), ShipType::type_iv);
        rock.body = {.shape = &ship_outline(0), .at = ship.body.at, .scale = rock.scale * world.scale()};
        // Without a shield the hull is worn from the first frame: nine frames take 95 down to 5
        // and the tenth destroys it.
        ship.armour = {95, 0};
        for (int frame = 0; frame < 9; ++frame) collide_units(world, units);
        EXPECT_EQ(ship.armour.hp, 5) << "ten a frame for a rock of drawn scale 0.5";
        collide_units(world, units);
        EXPECT_FALSE(units.ships.holds(ship));
        EXPECT_TRUE(units.asteroids.holds(rock));
        EXPECT_EQ(home.ship_total(), 2);
        // A total of 3 falls to 2 and the type iv with it, while a total of 2 stays and keeps its
        // type iv. Neither loss goes into defenders_lost.
        EXPECT_EQ(home.ships(ShipType::type_iv), ship_total == 3 ? 0 : 1);
        EXPECT_EQ(home.defenders_lost(), 0);
    }
}

TEST_F(ShipLosses, ThePlayersAttackIsCalledOffWhenTooFewShipsAreLeftAtHome) {
    set_attack(far, game.player(), 0, {{4}});
    home.ship_total() = 3;
    home.ships(ShipType::type_i) = 3;
    Ship& ship = ready(far_row, game.player(), ShipType::type_i);
    kill(ship, dominion);
    // The player's attack flies home's ships, so a loss over the far planet is booked at home,
    // where 3 becomes 2.
    EXPECT_EQ(home.ship_total(), 2);
    EXPECT_EQ(home.ships(ShipType::type_i), 2);
    EXPECT_EQ(home.flight(ShipType::type_i), 0);
    EXPECT_EQ(far.attacker(), game.player());
    // The new countdown may be any whole number from 1000 up to 50000, and the fleet is a
    // hundredth of it: 1000 would give 10. The player remains the attacker.
    EXPECT_EQ(far.attack_countdown(), std::floor(far.attack_countdown()));
    EXPECT_GE(far.attack_countdown(), 1000);
    EXPECT_LT(far.attack_countdown(), 50000);
    EXPECT_DOUBLE_EQ(far.attack_fleet_total(), far.attack_countdown() / 100);
    EXPECT_EQ(far.attacker_losses(ShipType::type_i), 1);
}

TEST_F(ShipLosses, AnAmbushCountsNoLossAndSpendsNoFleet) {
    set_attack(far, xahor, 0, {{4}});
    far.set_owner(game.player());
    Ship& raider = ready(far_row, xahor, ShipType::type_i);
    // Only raiders of an ambush carry these flags. The plain attacker below, of the same side and
    // type, does cost the fleet one ship, from 4 to 3.
    raider.encounter_raider = raider.raider = true;
    kill(raider, game.player());
    EXPECT_EQ(far.attack_fleet_total(), 4);
    EXPECT_EQ(sum_of(far.loss_counters()), 0);

    Ship& attacker = ready(far_row, xahor, ShipType::type_i);
    kill(attacker, game.player());
    EXPECT_EQ(far.attack_fleet_total(), 3);
}

TEST_F(ShipLosses, APlayersPlanetThatLosesAShipIsWrittenOnceAtTheFramesEndWithItsStamp) {
    world.sector.sector_loaded = true;
    far.set_owner(game.player());
    far.date() = 12345;
    far.ship_total() = 50;
    Ship& first = ready(far_row, game.player(), ShipType::type_iv);
    Ship& second = ready(far_row, game.player(), ShipType::type_iv);
    first.armour = second.armour = {1, 0};
    bolt_at(first, xahor, 1);
    bolt_at(second, xahor, 1);
    // Writes posted before this point must not count, so the test compares with the number reached
    // so far.
    const std::size_t before = writes();
    // The frame itself has to find both hits. Two ships are lost in it, yet a single write goes
    // out, with the count of type iv down by both and the planet's date unchanged.
    game.game().frame();
    ASSERT_EQ(writes(), before + 1);
    const PostedRequest write = game.network.posted_to(update_planet_file).back();
    EXPECT_EQ(write.field(ship_fields[3]), "8");
    EXPECT_EQ(write.field(date_field), "12345");
    EXPECT_EQ(far.owner_losses(ShipType::type_iv), 0) << "the sector has these losses already";
}

TEST_F(ShipLosses, AKilledShipLeavesWreckageAndLosesItsCargo) {
    for (const auto& [type, pieces] : {std::pair{ShipType::type_vii, 15}, {ShipType::type_i, 3}}) {
        // Pieces from the pass before would be added to the count, so they are cleared first.
        for (Debris& piece : units.debris) units.debris.remove(piece);
        home.resources() = 0;
        Ship& ship = ready(home_row, game.player(), type);
        ship.cargo = 2;
        kill(ship);
        EXPECT_EQ(units.debris.size(), pieces);
        EXPECT_EQ(home.resources(), 0);
    }
}

TEST_F(ShipLosses, AShipThatLandsPaysItsCargoIfItFliesForTheOwner) {
    Ship& owners = ready(home_row, game.player(), ShipType::type_i);
    owners.cargo = 2.5;
    remove_ship(world, units, owners);
    // Each unit of cargo pays 800 resources and 100 of stock 8, so 2.5 give 2000 and 250.
    EXPECT_EQ(home.resources(), 2000);
    EXPECT_EQ(home.stocks()[8], 250);
    EXPECT_EQ(home.flight_total(), 0);

    Ship& attackers = ready(home_row, dominion, ShipType::type_i);
    attackers.cargo = 2.5;
    remove_ship(world, units, attackers);
    EXPECT_EQ(home.resources(), 2000);
    EXPECT_TRUE(units.debris.empty());
}

TEST_F(ShipLosses, ShipsWrittenOffByTheirOrdersAreNotUncountedAgain) {
    for (const TravelOrder order : {TravelOrder::colonise, TravelOrder::moon_repair}) {
        Ship& ship = ready(home_row, game.player(), ShipType::type_v);
        Ship& other = ready(home_row, game.player(), ShipType::type_v);
        ship.order = order;
        // Taken with both ships up. The order was set by hand, so the first ship is still in this
        // number, and its removal must leave the number alone because giving such an order is what
        // uncounts a ship.
        const double flying = home.flight(ShipType::type_v);
        remove_ship(world, units, ship);
        EXPECT_EQ(home.flight(ShipType::type_v), flying);
        remove_ship(world, units, other);
        // The second call finds the ship already gone and must not take another one off the flight
        // count.
        remove_ship(world, units, other);
        EXPECT_EQ(home.flight(ShipType::type_v), flying - 1) << "a ship is removed once";
    }
}

TEST_F(ShipLosses, ARocketThatKillsOnViewBurstsTwiceAndTheHullSoundsItsSize) {
    Ship& ship = ready(home_row, game.player(), ShipType::type_v);
    ship.armour = {1, 0};
    fire_rocket(world, units, {home_row, xahor, 1, ship.body.at, 0, 150});
    // Read after the rocket is fired, so that the 900 new sparks come from the hit and the kill
    // alone.
    const std::size_t sparks = world.effects.explosions.size();
    collide_units(world, units);
    EXPECT_EQ(world.effects.explosions.size(), sparks + 900);
    EXPECT_EQ(game.audio.of(explosion_d).plays, 1);
    EXPECT_TRUE(units.rockets.empty());
}

}  // namespace
}  // namespace suns

namespace suns {
namespace {

TEST_F(ShipLosses, AKillIsSeenAndHeardOnlyOnThePlanetOnView) {
    for (const Row row : {home_row, far_row}) {
        // Sparks and plays add up over both passes, so each pass compares with its own starting
        // values.
        const int plays = game.audio.of(explosion_d).plays;
        const std::size_t sparks = world.effects.explosions.size();
        Ship& ship = ready(row, xahor, ShipType::type_v);
        ship.armour = {1, 0};
        bolt_at(ship, game.player(), 1);
        collide_units(world, units);
        const bool is_on_view = row == home_row;
        EXPECT_FALSE(units.ships.holds(ship)) << row;
        EXPECT_EQ(world.effects.explosions.size() > sparks, is_on_view) << row;
        EXPECT_EQ(game.audio.of(explosion_d).plays, plays + (is_on_view ? 1 : 0)) << row;
    }
}

TEST_F(ShipLosses, ABoltsOwnAccountOfItsHitIsTheShipsRule) {
    Ship& ship = ready(home_row, game.player(), ShipType::type_v);
    ship.armour = {100, 2};
    ship.colonist = true;
    home.colonisation_countdown() = 4;
    Laser& own = bolt_at(ship, game.player(), 3);
    Laser& elsewhere = fire_laser(world, units, {far_row, xahor, 3, ship.body.at, 0, 30});
    for (Laser* passing : {&own, &elsewhere}) {
        // The hit is called directly, without collide_units(), which shows that the rules on side
        // and planet hold inside the hit itself.
        laser_hits_ship(world, units, *passing, ship);
        EXPECT_TRUE(units.lasers.holds(*passing));
        EXPECT_EQ(ship.armour.shield, 2);
        EXPECT_EQ(home.colonisation_countdown(), 4);
    }

    Laser& enemy_bolt = bolt_at(ship, xahor, 3);
    laser_hits_ship(world, units, enemy_bolt, ship);
    EXPECT_FALSE(units.lasers.holds(enemy_bolt));
    // A shield of 2 takes the 3 and ends at -1, and again the hull is not touched.
    EXPECT_EQ(ship.armour.shield, -1);
    EXPECT_EQ(ship.armour.hp, 100);
}

TEST(Beam, PulsesWithTheSineOfTheFramesLeft) {
    Canvas canvas;
    draw_beam(canvas, {960, 540}, {100, 100}, 3);
    std::vector<double> widths;
    for (const Mark& mark : canvas.marks()) widths.push_back(std::get<marks::Line>(mark).width);
    ASSERT_EQ(widths.size(), 3u);
    // The widths fit 0.1 plus one, two and three times the sine of 3 in radians, about 0.141:
    // 0.241, 0.382 and 0.523.
    EXPECT_NEAR(widths[0], 0.241, 0.001);
    EXPECT_NEAR(widths[1], 0.382, 0.001);
    EXPECT_NEAR(widths[2], 0.523, 0.001);

    canvas.clear();
    draw_beam(canvas, {960, 540}, {100, 100}, 4);
    // The sine of 4 is negative, about -0.757, and then no line is drawn. The canvas was cleared
    // before, so the lines of the first beam cannot hide this.
    EXPECT_TRUE(canvas.marks().empty());
}

}  // namespace
}  // namespace suns
