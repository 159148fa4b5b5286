/*
 * Checks what merge_swept_planet does with one row, without running the sweep itself. A test sets
 * up the planet in the game's grid and the record that the sector would answer with, merges, and
 * compares the planet, the home planet and the requests posted. The record's stamp against the
 * planet's decides what is taken over, and its age against the clock decides how much building,
 * flight and battle is caught up.
 */
#include "online/merge.h"

#include <gtest/gtest.h>

#include "galaxy/date_stamp.h"
#include "protocol/wire_names.h"
#include "support/passes.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

constexpr Row swept_row = 25;
constexpr PlayerId rival{777};

class Merge : public testing::Test {
protected:
    /// A bare planet, and a record of it that is newer and so many seconds old.
    void start_over(PlayerId owner, double age = 0) {
        // Earlier cases of the same test may have posted writes, and was_written must see only
        // those of this case.
        game.network.posted.clear();
        bare_planet(game, swept_row, owner, {{9}}).date() = 1;
        set_attack(planet, dominion, 5000, {});
        record = {.id = swept_row, .attack_countdown = 5000, .attacker = dominion, .ships = {9}, .owner = owner};
        // Stamped before the clock moves, so the record ends up exactly this old. A negative age
        // moves the clock back and leaves the record in the future.
        record.date = stamp_now(game.clock);
        game.clock.advance(age);
    }

    WorkReport merge(const std::optional<PlanetRecord>& answer) {
        // An empty answer names no row, so the merge can learn it only from sweep_row.
        world.sector.sweep_row = swept_row;
        return merge_swept_planet(merge_context(world), answer);
    }

    bool was_written() { return !game.network.posted_to(update_planet_file).empty(); }

    TestGame game;
    World& world = game.world();
    const PlayerId me = game.player();
    Planet planet = game.planet(swept_row);
    PlanetRecord record;
};

TEST_F(Merge, OnlyANewerCopyBringsOwnerAttackerAndEconomy) {
    start_over(xahor);
    record = {swept_row, 40, {1, 2, 3}, 37,    PlayerId{888}, 1,      900,  {7, 6, 5},
              40,        15, rival,     "Ada", {1, 2, 3, 4},  "Oaks", rival};
    record.date = planet.date() = stamp_now(game.clock);
    merge(record);
    EXPECT_EQ(values_of(planet.ships()), record.ships);
    EXPECT_EQ(planet.owner_name(), "Ada");
    EXPECT_EQ(planet.guild_name(), "Oaks");
    EXPECT_EQ(planet.attack_countdown(), 40);
    EXPECT_EQ(planet.owner(), xahor);
    EXPECT_EQ(planet.resources(), 0);
    EXPECT_EQ(planet.attack_fleet_total(), 0) << "each game has its own fleet for a faction's attack on a stranger";

    // One stamp later is enough to count as newer. The resources of 900 are then spread over nine
    // stocks, 100 in each.
    ++record.date;
    merge(record);
    EXPECT_EQ(planet.owner(), rival);
    EXPECT_EQ(planet.stocks()[8], 100);
    EXPECT_EQ(planet.speed_research(), 10);
    EXPECT_EQ(planet.defence(), 15);
    EXPECT_EQ(values_of(planet.gauges()), record.gauges);
    EXPECT_EQ(values_of(planet.attack_fleet()), record.attack_fleet) << "a player's fleet is the same for everyone";
    EXPECT_EQ(planet.attacker_research(), 37);
}

// The player's planet stays his at a countdown of 1 but goes to the rival at 2. A copy without an
// owner frees the rival's planet, yet neither the player's nor the faction's. A planet that is the
// player's afterwards carries his own guild, whatever the record says.
TEST_F(Merge, WhoOwnsThePlanetAfterANewerCopy) {
    struct Case {
        PlayerId owner;
        double countdown;
        PlayerId recorded, owner_after;
    };
    for (const Case& c :
         {Case{me, 1, rival, me}, Case{me, 2, rival, rival}, Case{me, 50, no_player, me},
          Case{xahor, 50, no_player, xahor}, Case{rival, 50, no_player, no_player}, Case{xahor, 0, me, me}}) {
        start_over(c.owner);
        planet.attack_countdown() = c.countdown;
        record.owner = c.recorded;
        record.guild = rival;
        merge(record);
        EXPECT_EQ(planet.owner(), c.owner_after);
        EXPECT_EQ(planet.guild(), c.owner_after == me ? world.player.guild : rival);
    }
}

// On the player's planet 20 - 4 leaves 16 and 20 - 8 leaves 12, while the third counter leaves its
// 20 alone. On the rival's nothing comes off. The counters are cleared in both cases, or the next
// merge would take the same losses again.
TEST_F(Merge, ThePlayersLossesComeOffTheSectorsCountsOnce) {
    for (const PlayerId owner : {me, rival}) {
        start_over(owner);
        planet.attack_fleet_total() = 10;
        std::ranges::copy(std::array{4, 8, 5}, planet.loss_counters().begin());
        record.ships = {20, 20, 20};
        merge(record);
        EXPECT_EQ(values_of(planet.ships()), (owner == me ? Fleet{{16, 12, 20}} : Fleet{{20, 20, 20}}).values);
        EXPECT_EQ(sum_of(planet.loss_counters()), 0);
    }
}

// The planet has the player's attack at countdown 0, but the record names dominion with 5000 to
// go, so his attack is over. The 250 ships lost cost the seven types at home 250, 24, 12, 5, 2, 1
// and 0.
TEST_F(Merge, AnAttackLostElsewhereCostsTheHomePlanetItsFleet) {
    start_over(rival);
    set_attack(planet, me, 0, {{250}});
    set_fleet(game.home().ships(), {{300, 26, 20, 20, 20, 20, 20}});
    merge(record);
    EXPECT_EQ(values_of(game.home().ships()), (Fleet{{50, 2, 8, 15, 18, 19, 20}}.values));
}

// Catching up begins above 60 seconds and builds one ship for every full ten, at 50,000 each: 61
// seconds give six ships for 300,000, and 75 give seven for 350,000. Two days are cut to one, 8640
// ships.
TEST_F(Merge, CatchesUpAndWritesBackWhatThisGameAnswersFor) {
    struct Case {
        const char* name;
        PlayerId owner, attacker;
        double age, built, resources;
        bool is_written;
    };
    // Nine ships yield 100.09 a second in each of nine stocks. Each ship bought rounds the stocks down.
    for (const Case& c :
         {Case{"fresh", me, dominion, 60, 0, 9e8, false}, Case{"from the future", me, dominion, -9e6, 0, 9e8, false},
          Case{"colony", me, dominion, 61, 6, 9e8 - 300'000, true},
          Case{"two days count as one", me, dominion, 172'800, 8640, 9e8 - 432e6, true},
          Case{"faction", xahor, dominion, 75, 7, 9e8 + 9 * 7506 - 350'000, true},
          Case{"attacked", rival, me, 75, 7, 9e8 + 9 * 7506 - 350'000, true},
          Case{"free", no_player, dominion, 75, 0, 9e8, true},
          Case{"a rival's", rival, dominion, 600'000, 0, 9e8, false}}) {
        SCOPED_TRACE(c.name);
        start_over(c.owner, c.age);
        record.attacker = c.attacker;
        record.resources = 9e8;
        record.gauges = {50, 7, 0, 9};
        merge(record);
        EXPECT_EQ(planet.ships(ShipType::type_i), 9 + c.built);
        EXPECT_NEAR(planet.resources(), c.resources, 8);
        EXPECT_EQ(was_written(), c.is_written);
        // A row written back gets a fresh stamp. Otherwise it keeps the record's, cut to the
        // allowance, which matters for the record that lies 9,000,000 seconds ahead.
        EXPECT_EQ(planet.date(),
                  c.is_written ? stamp_now(game.clock) : stamp_within_allowance(record.date, game.clock));
    }
}

// An hour has room for 360 cycles, but only two run. The first buys the ship and leaves 900,000;
// the second cannot buy another, yet still pays its 90,000 for research and defence before the
// catch-up stops.
TEST_F(Merge, TheCycleThatBuildsNoShipIsTheLast) {
    start_over(me, 3600);
    record.resources = 11'700'000;
    record.gauges = {0, 90, 10, 20};
    merge(record);
    EXPECT_EQ(values_of(planet.ships()), (Fleet{{9, 0, 0, 0, 0, 1}}.values));
    EXPECT_DOUBLE_EQ(planet.speed_research(), 0.02);
    EXPECT_EQ(planet.defence(), 10);
    EXPECT_EQ(planet.resources(), 900'000 - 2 * 90'000);
}

// A gauge of 10 needs resources of 100,000: one less switches it off. A gauge of 9 is switched off
// however rich the planet is. At 10 the work flashes though the defence still reads 0, and at 20
// it gains 5.
TEST_F(Merge, ADefenceGaugeThatCannotBePaidIsSwitchedOff) {
    struct Case {
        double gauge, resources, gauge_after, defence_after;
        int flash_frames;
    };
    for (const Case& c :
         {Case{10, 99'999, 0, 0, 0}, Case{10, 100'000, 10, 0, 10}, Case{9, 1e9, 0, 0, 0}, Case{20, 1e9, 20, 5, 10}}) {
        SCOPED_TRACE(testing::Message() << c.gauge << " with " << c.resources);
        start_over(me, 61);
        record.resources = c.resources;
        record.gauges = {0, 0, 0, c.gauge};  // No ship, so one cycle only.
        const WorkReport report = merge(record);
        EXPECT_EQ(planet.defence_gauge(), c.gauge_after);
        EXPECT_EQ(planet.defence(), c.defence_after);
        EXPECT_EQ(report.planet, swept_row);
        EXPECT_EQ(report.outcomes[static_cast<std::size_t>(StatKind::defence)].frames, c.flash_frames);
    }
}

// A countdown of 25 falls to 5. One of 15 runs out, and the battle at the player's colony still
// gets all 20 units, not the five left over: 30 defenders become 10 and 50 attackers 30.
// Dominion's attack with only five ships keeps its countdown at 15. The player's 50 ships still on
// their way to xahor cost his home planet 20 of its 40.
TEST_F(Merge, TenMinutesAreTwentyPassesOrTwentyBattleUnits) {
    struct Case {
        PlayerId owner, attacker;
        double countdown, fleet, countdown_after, defenders_after, fleet_after, home_after;
    };
    for (const Case& c : {Case{me, dominion, 25, 50, 5, 30, 50, 40}, Case{me, dominion, 15, 50, 0, 10, 30, 40},
                          Case{me, dominion, 15, 5, 15, 30, 5, 40}, Case{xahor, me, 15, 5, 0, 30, 5, 40},
                          Case{xahor, me, 25, 50, 5, 30, 50, 20}, Case{no_player, me, 15, 50, 0, 30, 50, 40}}) {
        start_over(c.owner, 600);
        set_fleet(game.home().ships(), {{40, 2, 1}});
        record.attacker = c.attacker;
        record.attack_countdown = c.countdown;
        record.attack_fleet = {c.fleet};
        record.ships = {30};
        merge(record);
        EXPECT_EQ(planet.attack_countdown(), c.countdown_after);
        EXPECT_EQ(planet.ships(ShipType::type_i), c.defenders_after);
        EXPECT_EQ(planet.attack_fleet(ShipType::type_i), c.fleet_after);
        EXPECT_EQ(game.home().ships(ShipType::type_i), c.home_after);
    }
}

// Types worn down stop at two ships. In the last case the fleet's 15 ships limit the defender's
// loss to 15, so 30 become 15, while the fleet takes all 20 units: its five smallest ships go, and
// the other 15 units cost one of the ten larger.
TEST_F(Merge, AnUnseenBattleWearsTheDefenderDownFromTheSmallestHullAndThenTheFleet) {
    struct Case {
        const char* name;
        double seconds;
        Fleet defenders, attackers, defenders_after, attackers_after;
    };
    // 30 seconds make one battle unit; the defender never loses more units than the fleet has ships.
    for (const Case& c : {
             Case{"type I covers them", 600, {{30}}, {{50}}, {{10}}, {{30}}},
             Case{"two small types are wiped", 1200, {{10, 4}}, {{50}}, {{2, 2}}, {{10}}},
             Case{"what is left cannot dent a larger hull", 1200, {{2, 2, 50}}, {{21}}, {{2, 2, 50}}, {{0}}},
             Case{"the fleet loses its smallest first", 600, {{30}}, {{5, 10}}, {{15}}, {{0, 9}}},
         }) {
        SCOPED_TRACE(c.name);
        start_over(me, c.seconds);
        record.attack_countdown = 0;
        record.ships = c.defenders.values;
        record.attack_fleet = c.attackers.values;
        merge(record);
        EXPECT_EQ(values_of(planet.ships()), c.defenders_after.values);
        EXPECT_EQ(values_of(planet.attack_fleet()), c.attackers_after.values);
        EXPECT_EQ(planet.attack_countdown(), 0);
    }
}

// A week is 604,800 seconds. The rival's record of 600,000 seconds in the test above falls just
// short and is left alone; eight days are past it.
TEST_F(Merge, ARecordOverAWeekOldGetsANewAttack) {
    start_over(rival, 8 * seconds_per_day);
    record.attack_countdown = 0;
    record.attacker = PlayerId{888};
    merge(record);
    EXPECT_GE(planet.attack_countdown(), 500);
    EXPECT_TRUE(is_faction(planet.attacker()));
    EXPECT_TRUE(was_written());
}

TEST_F(Merge, NoRecordFillsTheSectorAndAWrongOneChangesNothing) {
    start_over(xahor, 600);
    const Grid before = world.grid;
    record.id = 4000;
    merge(record);
    EXPECT_TRUE(world.grid == before);

    planet.integrity() = 0;
    merge(std::nullopt);
    // Nothing has been cleared since start_over, so this also covers the record with the wrong id.
    // A planet without integrity is not sent to fill the sector's gap.
    EXPECT_FALSE(was_written());

    planet.integrity() = 100;
    merge(std::nullopt);
    EXPECT_TRUE(was_written());
}

}  // namespace
}  // namespace suns
