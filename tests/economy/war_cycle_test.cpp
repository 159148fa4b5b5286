/*
 * Follows an attack on a planet through its whole course: the countdown, the arrival, the battle
 * passes and the draw of the next war once the planet has held or fallen. set_attack() fixes
 * attacker, countdown and fleet, where a countdown of 0 means that the battle is on, and each
 * pass() moves the war on by one step. Besides the planet itself, the tests count the refugees
 * launched and the writes sent out, which depend on whose planet it is.
 */
#include <gtest/gtest.h>

#include "economy/far_planet.h"
#include "galaxy/date_stamp.h"

namespace suns {
namespace {

class WarCycle : public FarPlanet {};

// The passes that bring the countdown from 12 to 11 and 10 send nothing; the ten that follow send
// one write each.
TEST_F(WarCycle, ACountdownWaitsForTheSectorAndWritesItsLastTenPasses) {
    set_attack(planet, rival, 12, {{50}});
    world.sector.sector_loaded = false;
    pass(game, far_row);
    EXPECT_EQ(planet.attack_countdown(), 12);

    world.sector.sector_loaded = true;
    for (int passes = 0; passes < 12; ++passes) pass(game, far_row);
    EXPECT_EQ(planet.attack_countdown(), 0);
    EXPECT_EQ(writes(), 10);
    EXPECT_EQ(world.notifications.queue, (std::deque<Notification>{{planet.name(), InfoKind::attacked, far_row}}));
}

// The arrival replaces an attacker who already owns the planet, so dominion gives way to xahor. It
// is repeated in case chance has a part in the choice.
TEST_F(WarCycle, AFactionNeverArrivesAtItsOwnPlanet) {
    for (int attacks = 0; attacks < 20; ++attacks) {
        set_attack(fresh_planet(dominion, {{20}}), dominion, 1, {{50}});
        while (planet.attack_countdown() > 0) pass(game, far_row);
        EXPECT_EQ(planet.attacker(), xahor);
    }
}

// Seven ships hold a planet, and so do six with two zones; six with one zone fall. A faction flees
// once more than two thirds of its launched defenders are lost: 6 of 9 is not enough, 7 of 9 is. A
// player stays even at 9 of 9, and an unowned planet falls whatever it has. The attackers lose one
// ship a pass, and when the last is spent the planet is kept even with four ships.
TEST_F(WarCycle, ABattlePassHoldsEndsOrTakesThePlanet) {
    struct Case {
        const char* name;
        PlayerId owner;
        double ships, zones, attackers, lost, launched;
        PlayerId owner_after;
        bool is_over;
        int refugees;
        std::size_t writes;
    };
    const PlayerId me = game.player();
    for (const Case& c : {Case{"seven ships hold", xahor, 7, 0, 50, 0, 0, xahor, false, 0, 0},
                          Case{"two zones hold", xahor, 6, 2, 50, 0, 0, xahor, false, 0, 0},
                          Case{"a player never flees", me, 7, 0, 50, 9, 9, me, false, 0, 1},
                          Case{"two thirds lost", xahor, 7, 0, 50, 6, 9, xahor, false, 0, 0},
                          Case{"flight", xahor, 7, 0, 50, 7, 9, rival, true, 12, 2},
                          Case{"fall", me, 6, 1, 50, 0, 0, rival, true, 6, 1},
                          Case{"nobody's", no_player, 9, 9, 50, 0, 0, rival, true, 5, 2},
                          Case{"fleet spent", xahor, 4, 0, 1, 0, 0, xahor, true, 0, 1}}) {
        SCOPED_TRACE(c.name);
        set_attack(fresh_planet(c.owner, {{c.ships}}), rival, 0, {{0, c.attackers}});
        for (int zone = 1; zone <= c.zones; ++zone) planet.zone_built(zone) = 1;
        planet.defenders_lost() = c.lost;
        planet.defenders_launched() = c.launched;
        const int refugees_before = refugees();
        pass(game, far_row);

        EXPECT_EQ(planet.owner(), c.owner_after);
        EXPECT_EQ(refugees() - refugees_before, c.refugees);
        EXPECT_EQ(writes(), c.writes);
        // A finished war shows in a new one at once: a faction as attacker and a countdown of at
        // least 500.
        EXPECT_EQ(planet.attack_countdown() >= 500 && is_faction(planet.attacker()), c.is_over);
        EXPECT_EQ(planet.attack_fleet(ShipType::type_ii), c.is_over ? std::floor(planet.attack_countdown() / 20) : 49);
        EXPECT_EQ(planet.ship_total(), c.owner_after == rival ? 5 : c.ships);
    }
}

TEST_F(WarCycle, AFallDrawsTheNewOwnersGaugesAndHalfOfTheTimeATwiceLongerPeace) {
    int doubled = 0;
    constexpr int falls = 60;
    for (int draw = 0; draw < falls; ++draw) {
        set_attack(fresh_planet(game.player(), {{6}}), rival, 0, {{0, 50}});
        // Emptied so that the values read below can only come from the fall.
        fill(planet.gauges(), 0);
        pass(game, far_row);
        ASSERT_EQ(planet.owner(), rival);

        const auto [resource_gauge, ship_gauge, research_gauge, defence_gauge] = values_of(planet.gauges());
        EXPECT_TRUE(resource_gauge >= 10 && resource_gauge < 50) << resource_gauge;
        EXPECT_TRUE(ship_gauge >= 10 && ship_gauge < 25) << ship_gauge;
        EXPECT_TRUE(research_gauge >= 10 && research_gauge < 25) << research_gauge;
        // Defence takes what the other three leave. They stay under 50, 25 and 25, so something is
        // always left for it.
        EXPECT_EQ(resource_gauge + ship_gauge + research_gauge + defence_gauge, 100);

        // The fleet is a third of the peace before it is doubled.
        const double peace = planet.attack_countdown();
        // A drawn peace of 900 gives a fleet of 300. Doubled to 1800 it keeps that fleet, which is
        // then a sixth, and so the doubling can be told from the two numbers.
        const bool is_doubled = planet.attack_fleet_total() == std::floor(peace / 6);
        EXPECT_TRUE(is_doubled || planet.attack_fleet_total() == std::floor(peace / 3)) << peace;
        EXPECT_GE(peace, is_doubled ? 1000 : 500);
        EXPECT_LT(peace, is_doubled ? 40000 : 20000);
        doubled += is_doubled;
    }
    // Wide bounds, from 13 to 47 of the 60 falls, so that an uneven run of chance does not fail
    // the test.
    EXPECT_GT(doubled, falls / 5);
    EXPECT_LT(doubled, falls - falls / 5);
}

TEST_F(WarCycle, ASiegeIsWrittenUnderItsOldStampAndItsEndUnderANewOne) {
    set_attack(fresh_planet(game.player(), {{20}}), xahor, 0, {{0, 50}});
    planet.date() = 12'345;
    // Sets the present stamp apart from the old one before the siege is written.
    game.clock.advance(100);
    pass(game, far_row);
    ASSERT_EQ(writes(), 1u);
    EXPECT_EQ(game.network.posted_to(update_planet_file)[0].field(date_field), "12345");
    EXPECT_EQ(planet.date(), 12'345) << "the time of the siege is yet to be caught up";

    // The one ship left is spent in the next pass, which ends the siege with the planet held.
    set_fleet(planet.attack_fleet(), {{0, 1}});
    pass(game, far_row);
    ASSERT_EQ(writes(), 2u);
    EXPECT_GE(planet.attack_countdown(), 500);
    EXPECT_EQ(planet.date(), stamp_now(game.clock));
}

// Six ships and no zones are too few to hold, but the owner stays and pays instead. Half of the
// 8100 in stock is taken in nine equal parts of 450; the stock of 100 cannot cover its part and
// stops at 0. Research is halved, the hangar is replaced by a garrison of five, and the peace is
// at least 1000 instead of 500.
TEST_F(WarCycle, TheHomePlanetFallsButIsNeverLost) {
    const Planet home = bare_planet(game, home_row, game.player(), {{3, 0, 0, 3}});
    fill(home.stocks(), 1000);
    home.stocks()[0] = 100;
    fill(home.research_tracks(), 10);
    set_attack(home, xahor, 0, {{50}});
    pass(game, home_row);

    EXPECT_EQ(home.owner(), game.player());
    EXPECT_EQ(home.stocks()[0], 0);
    EXPECT_EQ(home.stocks()[1], 550);  // 8100 / 18 from each.
    EXPECT_EQ(values_of(home.ships()), (Fleet{{2, 2, 1}}.values));
    EXPECT_EQ(home.speed_research(), 5);
    EXPECT_GE(home.attack_countdown(), 1000);
    EXPECT_EQ(writes(), 0);
}

}  // namespace
}  // namespace suns
