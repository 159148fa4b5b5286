/*
 * Runs the periodic pass over one planet's row and checks what it recomputes, redraws or clears
 * there: garrison, totals, gauges, surface tiles, moon turrets and the encounter. Each test sets
 * the planet up by hand, calls pass() once or many times and reads the planet back. Much depends
 * on the owner, since players keep values that are drawn or raised for others, so several tests
 * repeat the same setup under another owner.
 */
#include <gtest/gtest.h>

#include "economy/far_planet.h"
#include "galaxy/date_stamp.h"

namespace suns {
namespace {

class RowPass : public FarPlanet {};

// Three ships in all are too few and four are enough. A refill overwrites the first five types, so
// the lone type_iv goes, while the sixth type is kept. Unowned and destroyed planets end with one
// each of the first three types, however many they had.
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
        // The garrison is filled when the next row is passed; one pass over the planet's own row
        // does not show it.
        pass(game, far_row + 1);
        EXPECT_EQ(values_of(planet.ships()), c.after.values);
    }
}

// Nine stocks of 1.5 make 13.5, which is cut to 13, and an attack fleet of 3.5 is cut to 3.
// Research tracks at 30 each stop at 100. The three ships in flight are not added to the ship
// total.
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
            // Put back before each pass, so that each draw starts from the same gauges and a
            // player's are compared with known values.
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

// At 100 each pass builds a tile from 0 to 9, and at 98 some passes leave the tile alone. A gauge
// of 5 changes nothing, while at 4 or less nature takes over, with tiles from 10 up where there is
// air and from 20 up where there is none.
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
            // Nature's tiles end at 28, so a 29 found after the pass marks a tile that was left as
            // it was.
            for (int tile = 0; tile < tile_count; ++tile) planet.set_tile(tile, 29);
            pass(game, far_row);
            tiles.push_back(planet.tile(world.economy.tile_to_change));
        }
        EXPECT_EQ(std::ranges::min(tiles), c.lowest);
        EXPECT_EQ(std::ranges::max(tiles), c.highest);
    }
}

// A pass adds 500 to one turret that is at or below zero, so -30 becomes 470 and the next becomes
// 500. The turret with 7 left is passed over, and the third pass arms no more, as two type_v are
// in flight.
TEST_F(RowPass, AForeignPlanetArmsOneMoonTurretWithEachTypeVInFlight) {
    std::ranges::copy(std::array{7.0, -30.0, 0.0, 0.0}, planet.moon_turret_hp().begin());
    planet.flight(ShipType::type_v) = 2;
    planet.set_owner(game.player());
    pass(game, far_row);
    EXPECT_EQ(planet.moon_turret_hp()[1], -30);

    planet.set_owner(xahor);
    for (int passes = 0; passes < 3; ++passes) pass(game, far_row);
    EXPECT_EQ(values_of(planet.moon_turret_hp()), (std::array{7.0, 470.0, 500.0, 0.0}));
}

// One pass takes away the owner and the first three ship types. The larger hulls stay in the
// hangar, yet the ship total is 0. The countdown stands still at 3 and nothing is sent.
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
    // Running below zero draws no new encounter; that takes the released state set further down.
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

}  // namespace
}  // namespace suns
