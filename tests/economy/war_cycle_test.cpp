#include <gtest/gtest.h>

#include "galaxy/date_stamp.h"
#include "protocol/wire_names.h"
#include "support/passes.h"

namespace suns {
namespace {

constexpr Row far_row = 25;
constexpr PlayerId rival{777};

class RowPass : public testing::Test {
protected:
    RowPass() { world.sector.sector_loaded = true; }

    Planet fresh_planet(PlayerId owner, const Fleet& ships) {
        game.network.posted.clear();
        world.notifications.queue.clear();
        return bare_planet(game, far_row, owner, ships);
    }

    std::size_t writes() { return game.network.posted_to(update_planet_file).size(); }

    int refugees() {
        int count = 0;
        for (const TradeShip& ship : game.units().trade_ships) count += ship.planet_row == far_row;
        return count;
    }

    TestGame game;
    World& world = game.world();
    Planet planet = fresh_planet(cehenyth, {{20}});
};

TEST_F(RowPass, TheNextFrameLeavesNoPlanetWithoutAGarrison) {
    struct Case {
        PlayerId owner;
        double integrity;
        Fleet before, after;
    };
    for (const Case& c :
         {Case{rival, 100, {{1, 0, 0, 1, 0, 1}}, {{3, 2, 2, 0, 0, 1}}}, Case{rival, 100, {{4}}, {{4}}},
          Case{no_player, 100, {{9, 9, 9, 9, 9, 9}}, {{1, 1, 1, 0, 0, 9}}}, Case{rival, 0, {{9, 9, 9}}, {{1, 1, 1}}}}) {
        fresh_planet(c.owner, c.before).integrity() = c.integrity;
        pass(game, far_row);
        pass(game, far_row + 1);
        EXPECT_EQ(values_of(planet.ships()), c.after.values);
    }
}

TEST_F(RowPass, TotalsAreWorkedOutFromTheirPartsAndCapped) {
    fill(planet.stocks(), 1.5);
    fill(planet.research_tracks(), 30);
    for (int zone = 1; zone <= zone_count; ++zone) planet.zone_built(zone) = 1;
    set_fleet(planet.attack_fleet(), {{1.5, 2}});
    set_fleet(planet.flight(), {{1, 0, 0, 0, 0, 0, 2}});
    pass(game, far_row);
    EXPECT_EQ(planet.resources(), 13);
    EXPECT_EQ(planet.research(), 100);
    EXPECT_EQ(planet.defence(), 100);
    EXPECT_EQ(planet.attack_fleet_total(), 3);
    EXPECT_EQ(planet.flight_total(), 3);
    EXPECT_EQ(planet.ship_total(), 20);
}

TEST_F(RowPass, OnlyAPlayerKeepsHisGaugesFromPassToPass) {
    constexpr std::array set{30.5, 20.0, 10.0, 5.0};
    for (const PlayerId owner : {cehenyth, no_player, rival}) {
        SCOPED_TRACE(to_number(owner));
        fresh_planet(owner, {{20}});
        for (int passes = 0; passes < 200; ++passes) {
            std::ranges::copy(set, planet.gauges().begin());
            pass(game, far_row);
            const std::array gauges = values_of(planet.gauges());
            if (is_human(owner)) {
                ASSERT_EQ(gauges, set);
                continue;
            }
            ASSERT_GE(gauges[0], 20);
            ASSERT_LT(gauges[0], 82);
            ASSERT_LE(sum_of(gauges), 100);
            for (const double gauge : gauges) ASSERT_EQ(gauge, std::floor(gauge));
        }
    }
}

TEST_F(RowPass, GaugesBuildOnTheSurfaceOrLeaveItToNature) {
    struct Case {
        double gauge, atmosphere;
        int lowest, highest;
    };
    for (const Case& c :
         {Case{100, 0, 0, 9}, Case{98, 0, 0, 29}, Case{5, 1, 29, 29}, Case{4, 1, 10, 28}, Case{0, 0, 20, 28}}) {
        fresh_planet(rival, {{20}}).ship_gauge() = c.gauge;
        planet.breathable() = c.atmosphere;
        std::vector<int> tiles;
        for (int passes = 0; passes < 500; ++passes) {
            for (int tile = 0; tile < tile_count; ++tile) planet.set_tile(tile, 29);
            pass(game, far_row);
            tiles.push_back(planet.tile(world.economy.tile_to_change));
        }
        EXPECT_EQ(std::ranges::min(tiles), c.lowest);
        EXPECT_EQ(std::ranges::max(tiles), c.highest);
    }
}

TEST_F(RowPass, AForeignPlanetArmsOneMoonTurretWithEachTypeVInFlight) {
    std::ranges::copy(std::array{7.0, -30.0, 0.0, 0.0}, planet.moon_turret_hp().begin());
    planet.flight(ShipType::emperor) = 2;
    planet.set_owner(game.player());
    pass(game, far_row);
    EXPECT_EQ(planet.moon_turret_hp()[1], -30);

    planet.set_owner(xahor);
    for (int passes = 0; passes < 3; ++passes) pass(game, far_row);
    EXPECT_EQ(values_of(planet.moon_turret_hp()), (std::array{7.0, 470.0, 500.0, 0.0}));
}

TEST_F(RowPass, ADestroyedPlanetIsClearedAtEachPassAndNeverAtWar) {
    set_attack(fresh_planet(xahor, {{9, 9, 9, 9, 9, 9, 9}}), rival, 3, {{50}});
    fill(planet.stocks(), 1000);
    planet.resources() = planet.defence() = planet.research() = planet.resource_gauge() = 50;
    planet.integrity() = 0;
    pass(game, far_row);
    EXPECT_EQ(planet.owner(), no_player);
    EXPECT_EQ(values_of(planet.ships()), (Fleet{{0, 0, 0, 9, 9, 9, 9}}.values));
    EXPECT_EQ(planet.resources() + planet.defence() + planet.research() + planet.resource_gauge() + planet.ship_total(),
              0);
    EXPECT_EQ(planet.attack_countdown(), 3);
    EXPECT_EQ(writes(), 0);
}

TEST_F(RowPass, ThePlayersPlanetsCountTheirEncounterDown) {
    planet.set_owner(game.player());
    planet.encounter_timer() = 1.4;
    planet.encounter_distance() = 5;
    for (const double left : {0.4, -0.6}) {
        pass(game, far_row);
        EXPECT_DOUBLE_EQ(planet.encounter_timer(), left);
        EXPECT_EQ(planet.encounter_distance(), 5);
    }
    planet.set_encounter_state(EncounterState::released);
    pass(game, far_row);
    EXPECT_GE(planet.encounter_timer(), 55);
    EXPECT_LT(planet.encounter_timer(), 100);
    EXPECT_NE(planet.encounter_timer(), std::floor(planet.encounter_timer())) << "kept with its fraction";
    EXPECT_GE(planet.encounter_distance(), 700);
    EXPECT_LT(planet.encounter_distance(), 2100);
    EXPECT_GE(planet.encounter_count(), 5);
    EXPECT_NE(planet.encounter_kind(), EncounterKind::none);
    EXPECT_EQ(planet.encounter_state(), EncounterState::waiting);

    const double drawn = planet.encounter_timer();
    planet.set_owner(xahor);
    pass(game, far_row);
    EXPECT_EQ(planet.encounter_timer(), drawn) << "only the player's planets have encounters";
}

TEST_F(RowPass, ACountdownWaitsForTheSectorAndWritesItsLastTenPasses) {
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

TEST_F(RowPass, AFactionNeverArrivesAtItsOwnPlanet) {
    for (int attacks = 0; attacks < 20; ++attacks) {
        set_attack(fresh_planet(dominion, {{20}}), dominion, 1, {{50}});
        while (planet.attack_countdown() > 0) pass(game, far_row);
        EXPECT_EQ(planet.attacker(), xahor);
    }
}

TEST_F(RowPass, ABattlePassHoldsEndsOrTakesThePlanet) {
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
        EXPECT_EQ(planet.attack_countdown() >= 500 && is_faction(planet.attacker()), c.is_over);
        EXPECT_EQ(planet.attack_fleet(ShipType::eagle), c.is_over ? std::floor(planet.attack_countdown() / 20) : 49);
        EXPECT_EQ(planet.ship_total(), c.owner_after == rival ? 5 : c.ships);
    }
}

TEST_F(RowPass, AFallDrawsTheNewOwnersGaugesAndHalfOfTheTimeATwiceLongerPeace) {
    int doubled = 0;
    constexpr int falls = 60;
    for (int draw = 0; draw < falls; ++draw) {
        set_attack(fresh_planet(game.player(), {{6}}), rival, 0, {{0, 50}});
        fill(planet.gauges(), 0);
        pass(game, far_row);
        ASSERT_EQ(planet.owner(), rival);

        const auto [resource_gauge, ship_gauge, research_gauge, defence_gauge] = values_of(planet.gauges());
        EXPECT_TRUE(resource_gauge >= 10 && resource_gauge < 50) << resource_gauge;
        EXPECT_TRUE(ship_gauge >= 10 && ship_gauge < 25) << ship_gauge;
        EXPECT_TRUE(research_gauge >= 10 && research_gauge < 25) << research_gauge;
        EXPECT_EQ(resource_gauge + ship_gauge + research_gauge + defence_gauge, 100);

        // The fleet is a third of the peace before it is doubled.
        const double peace = planet.attack_countdown();
        const bool is_doubled = planet.attack_fleet_total() == std::floor(peace / 6);
        EXPECT_TRUE(is_doubled || planet.attack_fleet_total() == std::floor(peace / 3)) << peace;
        EXPECT_GE(peace, is_doubled ? 1000 : 500);
        EXPECT_LT(peace, is_doubled ? 40000 : 20000);
        doubled += is_doubled;
    }
    EXPECT_GT(doubled, falls / 5);
    EXPECT_LT(doubled, falls - falls / 5);
}

TEST_F(RowPass, ASiegeIsWrittenUnderItsOldStampAndItsEndUnderANewOne) {
    set_attack(fresh_planet(game.player(), {{20}}), xahor, 0, {{0, 50}});
    planet.date() = 12'345;
    game.clock.advance(100);
    pass(game, far_row);
    ASSERT_EQ(writes(), 1u);
    EXPECT_EQ(game.network.posted_to(update_planet_file)[0].field(date_field), "12345");
    EXPECT_EQ(planet.date(), 12'345) << "the time of the siege is yet to be caught up";

    set_fleet(planet.attack_fleet(), {{0, 1}});
    pass(game, far_row);
    ASSERT_EQ(writes(), 2u);
    EXPECT_GE(planet.attack_countdown(), 500);
    EXPECT_EQ(planet.date(), stamp_now(game.clock));
}

TEST_F(RowPass, TheHomePlanetFallsButIsNeverLost) {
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
