#include <gtest/gtest.h>

#include "galaxy/date_stamp.h"
#include "server/embedded_sector.h"
#include "support/passes.h"

// Battles at planets that the player holds or attacks, as the sweep brings their records from a sector of the game's
// own and makes up for the time since they were written.

namespace suns {
namespace {

constexpr Row swept_row = 25;

class SweptBattles : public testing::Test {
protected:
    SweptBattles() {
        sector_clock.follow(game.clock);
        game.home().attack_countdown() = 100'000;
    }

    /// Puts the record in the sector, stamped so many seconds ago, and runs until the sweep has merged it.
    void sweep(PlanetRecord record, double age) {
        record.id = swept_row;
        record.date = std::floor(stamp_now(game.clock) - age / seconds_per_day * stamps_per_day);
        game.world().requests.update_planet(record);
        const Row& sweep_row = game.world().sector.sweep_row;
        ASSERT_TRUE(game.run_until([&] { return sweep_row != swept_row + 1; }, 2));
        ASSERT_TRUE(game.run_until([&] { return sweep_row == swept_row + 1; }, 2 * row_count));
    }

    std::ostringstream log;
    FollowingClock sector_clock;
    EmbeddedSector door{std::make_shared<Sector>(":memory:", "5050", log, sector_clock)};
    TestGame game{{.sector = &door}};
    const PlayerId me = game.player();
    Planet planet = game.planet(swept_row);
};

TEST_F(SweptBattles, AColonyUnderAttackKeepsAtLeastItsFloorOfEachSmallHull) {
    struct Case {
        Fleet recorded, after;
    };
    // Below their floors of 3, 2 and 2, types I to III are raised to them; above, the sector's counts stand, since
    // nothing was shot down here.
    for (const Case& c : {Case{{{1, 1, 1, 4}}, {{3, 2, 2, 4}}}, Case{{{3, 2, 2}}, {{3, 2, 2}}},
                          Case{{{9, 0, 8, 0, 1}}, {{9, 2, 8, 0, 1}}}}) {
        bare_planet(game, swept_row, me, {}).date() = 1;
        set_attack(planet, dominion, 5000, {{40}});
        sweep({.attack_countdown = 5000,
               .attack_fleet = {40},
               .attacker = dominion,
               .ships = c.recorded.values,
               .owner = me},
              0);
        EXPECT_EQ(values_of(planet.ships()), c.after.values);
    }
}

TEST_F(SweptBattles, ThePlayersAttackIsPaidFromHisHomeFleetHullByHull) {
    // Ten minutes are twenty units: ten type I ships down to the reserve of 2, types II and III at theirs, then the
    // last ten from type V.
    const Planet home = bare_planet(game, home_row, me, {{12, 2, 1, 0, 30}});
    bare_planet(game, swept_row, dominion, {{9}}).date() = 1;
    set_attack(planet, me, 5000, {{50}});
    sweep({.attack_countdown = 5000, .attack_fleet = {50}, .attacker = me, .ships = {9}, .owner = dominion}, 600);

    EXPECT_EQ(values_of(home.ships()), (Fleet{{2, 2, 1, 0, 20}}.values));
    EXPECT_EQ(planet.attack_countdown(), 5000 - 20) << "the attack has not arrived";
}

TEST_F(SweptBattles, OnlyThePlayerArmsTheMoonsOfHisColonies) {
    // A type V ship in flight from the planet arms its first dead turret when the sector's time is made up, unless
    // the planet is the player's.
    for (const auto& [owner, armed] : {std::pair{me, 0.0}, std::pair{xahor, 500.0}}) {
        SCOPED_TRACE(owner == me ? "the player's" : "a faction's");
        bare_planet(game, swept_row, owner, {{9}}).date() = 1;
        fill(planet.moon_turret_hp(), 0);
        planet.flight(ShipType::type_v) = 1;
        sweep({.attack_countdown = 5000, .attacker = dominion, .ships = {9}, .owner = owner}, 600);
        EXPECT_EQ(planet.moon_turret_hp()[0], armed);
        EXPECT_EQ(planet.flight(ShipType::type_v), 1 - armed / 500);
    }
}

}  // namespace
}  // namespace suns
