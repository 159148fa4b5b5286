/*
 * Checks what a ship is given when it is set up: hull, shield, damage, speed, turrets, type and
 * picture frame, along with the flight count it is entered in. Tests set research, owner, attacker
 * or hangar counts on a planet first and then make ships there, since set-up reads these values. A
 * ship that its planet cannot supply is refused, which shows as units.ships not holding it. The
 * last tests cover the battle clock and the cache that a ship keeps of its planet.
 */
#include <gtest/gtest.h>

#include "combat/hulls.h"
#include "combat/ship_removal.h"
#include "ship_test_support.h"

namespace suns {
namespace {

using ShipSetUp = ShipTest;

TEST_F(ShipSetUp, ResearchScalesEveryStatAndIsHeldBetweenOneAndAHundred) {
    home.research() = 50;
    home.speed_research() = 25;
    const Ship& terhen = make_set_up(home_row, game.player(), ShipType::type_iii);
    // Research 50 gives a factor of 1.5: 120 becomes 180, damage 3 becomes 4.5, and cruise speeds
    // from 0.7 to 0.9 become 1.05 to 1.35. The number of turrets does not grow.
    EXPECT_DOUBLE_EQ(terhen.armour.hp, 180);
    EXPECT_DOUBLE_EQ(terhen.armour.shield, 180);
    EXPECT_DOUBLE_EQ(terhen.damage, 4.5);
    EXPECT_EQ(terhen.turret_count, 2);
    EXPECT_GE(terhen.cruise_speed, 1.05);
    EXPECT_LT(terhen.cruise_speed, 1.35);
    EXPECT_DOUBLE_EQ(terhen.acceleration, 0.0135);
    EXPECT_DOUBLE_EQ(terhen.propulsion, 1.5);

    // Research 0 counts as 1, so 60 becomes 60 * 1.01 = 60.6.
    home.research() = 0;
    EXPECT_DOUBLE_EQ(make_set_up(home_row, game.player(), ShipType::type_i).armour.hp, 60.6);
    // Research 250 counts as 100, which doubles the figures: 10050 to 20100 and 8 to 16.
    home.research() = 250;
    const Ship& imperator = make_set_up(home_row, game.player(), ShipType::type_vii);
    EXPECT_DOUBLE_EQ(imperator.armour.hp, 20100);
    EXPECT_DOUBLE_EQ(imperator.damage, 16);
}

TEST_F(ShipSetUp, EveryHullHasTheFiguresOfItsTable) {
    // The figures stand for a ship without research. All but the turrets are multiplied by f when
    // they are compared.
    struct Case {
        ShipType type;
        double hp, damage;
        int turrets;
        double slowest, fastest, acceleration;
    };
    constexpr double f = 1.01;  // Research 0 is held at 1.
    constexpr int draws = 200;
    // Ships are counted out as they are made and none are removed here, so a hangar with fewer
    // than 200 of a type would refuse the later ones.
    fill(home.ships(), draws + 1);
    for (const Case& c :
         {Case{ShipType::type_i, 60, 1, 0, 0.6, 0.8, 0.009}, Case{ShipType::type_ii, 90, 2, 0, 0.6, 0.8, 0.012},
          Case{ShipType::type_iii, 120, 3, 2, 0.7, 0.9, 0.009}, Case{ShipType::type_iv, 220, 4, 3, 0.6, 0.7, 0.005},
          Case{ShipType::type_v, 550, 5, 5, 0.5, 0.6, 0.003}, Case{ShipType::type_vi, 7050, 8, 8, 0.4, 0.5, 0.0022},
          Case{ShipType::type_vii, 10050, 8, 10, 0.4, 0.5, 0.0025}}) {
        SCOPED_TRACE(hull_of(c.type).numeral);
        double slowest = 1e9;
        double fastest = 0;
        for (int ship = 0; ship < draws; ++ship) {
            const Ship& made = make_set_up(home_row, game.player(), c.type);
            // A refused ship would make the figures below meaningless, so the test stops here if
            // one is not held.
            ASSERT_TRUE(units.ships.holds(made));
            EXPECT_DOUBLE_EQ(made.armour.hp, c.hp * f);
            EXPECT_DOUBLE_EQ(made.armour.shield, c.hp * f);
            EXPECT_DOUBLE_EQ(made.damage, c.damage * f);
            EXPECT_EQ(made.turret_count, c.turrets);
            EXPECT_DOUBLE_EQ(made.acceleration, c.acceleration * f);
            slowest = std::min(slowest, made.cruise_speed);
            fastest = std::max(fastest, made.cruise_speed);
        }
        // Of 200 draws, the least and the most lie within a hundredth of the ends.
        EXPECT_GE(slowest, c.slowest * f);
        EXPECT_LT(slowest, c.slowest * f + 0.01);
        EXPECT_LE(fastest, c.fastest * f);
        EXPECT_GT(fastest, c.fastest * f - 0.01);
    }
}

TEST_F(ShipSetUp, AnAttackerFliesWithTheAttackersResearch) {
    far.set_attacker(xahor);
    far.research() = 10;
    far.attacker_research() = 100;
    // Only the side set as attacker uses the attacker's research: 100 doubles 60 to 120. The other
    // two sides get the planet's own 10, which gives 60 * 1.1 = 66.
    EXPECT_DOUBLE_EQ(make_set_up(far_row, xahor, ShipType::type_i).armour.hp, 120);
    EXPECT_DOUBLE_EQ(make_set_up(far_row, dominion, ShipType::type_i).armour.hp, 66);
    EXPECT_DOUBLE_EQ(make_set_up(far_row, cehenyth, ShipType::type_i).armour.hp, 66);
}

TEST_F(ShipSetUp, FactionsFlyUpToTypeFiveInLooksOfTheirOwn) {
    far.set_attacker(xahor);
    const struct {
        PlayerId side;
        ShipType asked;
        ShipType type;
        int frame;
    } cases[] = {
        {xahor, ShipType::type_vii, ShipType::type_v, 14},
        {dominion, ShipType::type_vii, ShipType::type_v, 9},
        {dominion, ShipType::type_ii, ShipType::type_ii, 6},
        {no_player, ShipType::type_iii, ShipType::type_iii, 7},  // Nobody's ships on a Dominion planet wear its looks.
    };
    for (const auto& [side, asked, type, frame] : cases) {
        // Only the last case needs the planet to be the Dominion's, and as the change would last,
        // it is made just for that case.
        if (side == no_player) far.set_owner(dominion);
        const Ship& ship = make_set_up(far_row, side, asked);
        EXPECT_EQ(ship.type, type) << static_cast<int>(side);
        EXPECT_EQ(ship.frame, frame) << static_cast<int>(side);
    }
}

TEST_F(ShipSetUp, APlayersLargeHullsHaveImagesOfTheirOwn) {
    const Ship& crusader = make_set_up(home_row, game.player(), ShipType::type_vi);
    EXPECT_EQ(crusader.type, ShipType::type_vi);
    EXPECT_EQ(crusader.frame, 25);
    EXPECT_EQ(crusader.turret_count, 8);
    EXPECT_EQ(make_set_up(home_row, game.player(), ShipType::type_vii).frame, 26);
    EXPECT_EQ(make_set_up(home_row, game.player(), ShipType::type_iv).frame, 3);
}

TEST_F(ShipSetUp, AShipIsCountedOutWhereItBelongsAndNeverBeyondItsPlanetsShips) {
    home.ships(ShipType::type_i) = 2;
    make_set_up(home_row, game.player(), ShipType::type_i);
    make_set_up(home_row, game.player(), ShipType::type_i);
    EXPECT_EQ(home.flight(ShipType::type_i), 2);
    EXPECT_EQ(home.flight_total(), 2);

    const Ship& third = make_set_up(home_row, game.player(), ShipType::type_i);
    // The third ship is refused, not made and left uncounted: the reference comes back, but the
    // ship is no longer held and both flight counts stay at 2.
    EXPECT_FALSE(units.ships.holds(third));
    EXPECT_EQ(home.flight(ShipType::type_i), 2);
    EXPECT_EQ(home.flight_total(), 2);
    EXPECT_EQ(units.ships.size(), 2);
}

TEST_F(ShipSetUp, ThePlayersAttackIsFlownWithTheHomePlanetsShips) {
    set_attack(far, game.player(), 0, {{5}});
    make_set_up(far_row, game.player(), ShipType::type_i);
    EXPECT_EQ(home.flight(ShipType::type_i), 1);
    EXPECT_EQ(far.flight_total(), 0);

    // The hangar that decides is home's, because the player's attack is flown from there. With no
    // type ii at home the ship is refused and nothing more is counted.
    home.ships(ShipType::type_ii) = 0;
    const Ship& refused = make_set_up(far_row, game.player(), ShipType::type_ii);
    EXPECT_FALSE(units.ships.holds(refused));
    EXPECT_EQ(home.flight(ShipType::type_ii), 0);
    EXPECT_EQ(home.flight_total(), 1);

    // A faction's attack ships stand for no counted ship.
    const Planet attacked = bare_planet(game, far_row - 1, xahor, {{5}});
    make_set_up(attacked.row(), dominion, ShipType::type_i);
    EXPECT_EQ(attacked.flight_total(), 0);
    EXPECT_EQ(home.flight_total(), 1);
}

TEST_F(ShipSetUp, TheBattleClockGrowsWithTheHull) {
    Ship& ship = make(home_row, game.player(), ShipType::type_v);
    const int before = ship.battle_clock.left();
    set_up_ship(world, units, ship);
    // Set-up adds 375 for type v to whatever the clock already holds and does not start it afresh,
    // so the check is made against the earlier reading.
    EXPECT_EQ(ship.battle_clock.left(), before + 375);
}

TEST_F(ShipSetUp, TheCacheOfTheViewedPlanetIsFreshInEveryFrame) {
    Ship& viewed = make_set_up(home_row, game.player(), ShipType::type_i);
    Ship& elsewhere = make_set_up(far_row, dominion, ShipType::type_i);
    // Home is still treated as the planet on view when the view is drawn back to the galaxy, and
    // its ships have to keep a fresh cache there too.
    world.view.level = ViewLevel::galaxy;
    game.run(25);
    home.set_attacker(xahor);
    far.set_attacker(xahor);
    game.run();
    EXPECT_EQ(viewed.cache.attacker, xahor);
    // One frame was enough for the ship at home. The ship elsewhere looks at its planet less often
    // and is given 21 frames in all to notice the new attacker.
    game.run(20);
    EXPECT_EQ(elsewhere.cache.attacker, xahor);
}

}  // namespace
}  // namespace suns
