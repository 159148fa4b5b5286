/*
 * Plays simulated hours and days against an in-memory sector and checks that the economy's passes
 * and the merge of swept rows leave each other's results standing. In most tests a step advances
 * the clock, passes the home row and the far row, then fetches the far row from the sector and
 * merges it. Conditions are looked at between steps, so a result that either side undoes is
 * caught. Rows that the merge must find are first written to the sector.
 */
#include <gtest/gtest.h>

#include "economy/garrison.h"
#include "galaxy/row_write.h"
#include "online/merge.h"
#include "server/embedded_sector.h"
#include "support/passes.h"
#include "views/rule_contexts.h"

// The economy and the merge each rewrite the same rows every few seconds. These tests run both for hours, against the
// real sector, to see that neither undoes the other.

namespace suns {
namespace {

constexpr Row far_row = 25;

// Drains the network until no answer is left and merges only the one that carries this request's
// id. Answers to other requests are taken off and dropped.
void sweep(TestGame& game, Row row) {
    World& world = game.world();
    world.sector.sweep_row = row;
    const RequestId asked = world.requests.get_planet(row);
    while (const std::optional<HttpAnswer> answer = game.network.poll()) {
        if (answer->id == asked) merge_swept_planet(merge_context(world), read_planet_record(answer->result));
    }
}

class LongPlay : public testing::Test {
protected:
    LongPlay() {
        sector_clock.follow(game.clock);
        game.network.records = false;
        game.world().sector.sector_loaded = true;
        bare_planet(game, home_row, game.player(), {{5000, 2, 1}});
    }

    Planet publish(PlayerId owner, const Fleet& ships) {
        const Planet planet = bare_planet(game, far_row, owner, ships);
        write_row(game.world().row_post(), planet);
        return planet;
    }

    /// Plays until the condition holds. False when it still does not after these hours.
    bool within_hours(double hours, const std::function<bool()>& condition) {
        // The condition is looked at before each step and once more after the last, so a change
        // made by the final step still counts. Time is rounded up to whole steps: 0.01 hours are
        // 36 seconds, which at 8.33 seconds a pass give five.
        for (double left = hours * 3600; left > 0 && !condition(); left -= seconds_per_pass) {
            game.clock.advance(seconds_per_pass);
            pass(game, home_row);
            pass(game, far_row);
            sweep(game, far_row);
        }
        return condition();
    }

    // The order of these members matters: the sector takes the clock, the door takes the sector,
    // and the game keeps the door's address. The clock can follow the game only in the
    // constructor's body, once all of them exist.
    std::ostringstream log;
    FollowingClock sector_clock;  // The game's, whose stamps it holds back when they lie ahead.
    std::shared_ptr<Sector> sector = std::make_shared<Sector>(":memory:", "5050", log, sector_clock);
    EmbeddedSector door{sector};
    TestGame game{{.sector = &door}};
};

TEST_F(LongPlay, AColonisationFinishesAndTheColonyStays) {
    const Planet planet = publish(no_player, {{1, 1, 1}});
    planet.colonisation_countdown() = 365;       // An hour's journey,
    planet.radiative_power() = 123'399 + 7'200;  // and two of terraforming.
    planet.carbon_dioxide() = 0.9876;
    const auto is_mine = [&] { return planet.owner() == game.player(); };

    // A pass of 8.33 seconds takes nine steps, so the three hours are over after 2.78.
    EXPECT_FALSE(within_hours(2.77, is_mine));
    // Three hours are 10,800 steps, or 1200 passes of nine. The wait above plays about 1197 and
    // this one has room for 13 more, so the colony must be founded close to pass 1200, neither
    // early nor late.
    ASSERT_TRUE(within_hours(0.03, is_mine));
    EXPECT_NEAR(planet.temperature(), 11.5, 0.5001);
    EXPECT_EQ(planet.ship_total(), 10);
    EXPECT_EQ(game.world().notifications.queue,
              (std::deque<Notification>{{planet.name(), InfoKind::terraformed, far_row},
                                        {planet.name(), InfoKind::colonised, far_row}}));
    EXPECT_FALSE(within_hours(2, [&] { return !is_mine() || planet.attack_countdown() > 4000; }));
}

TEST_F(LongPlay, AColonisationWaitsForTheSectorAndYieldsToAnOwner) {
    const Planet planet = publish(no_player, {{1, 1, 1}});
    planet.colonisation_countdown() = 5;
    game.world().sector.sector_loaded = false;
    EXPECT_FALSE(within_hours(10, [&] { return planet.owner() != no_player || planet.colonisation_countdown() <= 0; }));

    planet.set_owner(xahor);
    game.world().sector.sector_loaded = true;
    EXPECT_TRUE(within_hours(0.01, [&] { return planet.colonisation_countdown() == 0; }));
    EXPECT_EQ(planet.owner(), xahor);
}

TEST_F(LongPlay, AnAttackArrivesEndsAndStaysEnded) {
    struct Case {
        const char* name;
        PlayerId owner, attacker;
        double defenders, attackers;
        PlayerId winner;
    };
    const PlayerId me = game.player();
    for (const Case& c :
         {Case{"a colony holds", me, xahor, 500, 100, me}, Case{"a colony falls", me, xahor, 10, 300, xahor},
          Case{"a small attack fails", cehenyth, me, 50, 4, cehenyth},
          Case{"a large one conquers", PlayerId{777}, me, 20, 400, me},
          Case{"between factions", cehenyth, PlayerId{2}, 500, 100, cehenyth}}) {
        SCOPED_TRACE(c.name);
        const Planet planet = publish(c.owner, {{c.defenders}});
        set_attack(planet, c.attacker, 100, {{c.attackers}});
        // publish sent the row before the attack was set, so it is written again with the attack
        // in it.
        write_row(game.world().row_post(), planet);

        ASSERT_TRUE(within_hours(1, [&] { return planet.attack_countdown() <= 0; }));
        // Read while the battle is on: once it ends, the planet has a new attack by a faction,
        // even where the attacker was the player.
        const PlayerId arrived = planet.attacker();
        ASSERT_TRUE(within_hours(1, [&] { return planet.attack_countdown() > 0; }));
        const PlayerId winner = c.winner == c.attacker ? arrived : c.winner;  // A faction is drawn anew on arrival.
        EXPECT_FALSE(within_hours(2, [&] { return planet.attack_countdown() <= 0 || planet.owner() != winner; }));
        EXPECT_TRUE(is_faction(planet.attacker()));
    }
}

TEST_F(LongPlay, APlanetGivenUpStaysFreeInEveryGame) {
    EmbeddedSector other_door{sector};
    TestGame other{{.seed = 2, .sector = &other_door, .clock = &game.clock}};
    other.world().sector.sector_loaded = true;
    const Planet seen = bare_planet(other, far_row, no_player, {});
    const Planet planet = publish(game.player(), {{20}});
    sweep(other, far_row);
    ASSERT_EQ(seen.owner(), game.player());

    // The row given up needs a later stamp than the one published, or the copies that still name
    // an owner would count as just as new.
    game.clock.advance(5);
    planet.set_owner(no_player);
    reset_garrison(planet);
    write_row(game.world().row_post(), planet);
    // The condition also plays the other game: every look at it sweeps and passes the row there.
    // The first look comes before any step, so the other game has learnt that the planet is free
    // before the owners are compared.
    EXPECT_FALSE(within_hours(1, [&] {
        sweep(other, far_row);
        pass(other, far_row);
        return planet.owner() != no_player || seen.owner() != no_player;
    }));
}

testing::AssertionResult is_sound(Planet planet) {
    const auto fault = [&](int cell) {
        return testing::AssertionFailure()
               << "row " << planet.row() << ", column " << cell << ": " << planet.cell(cell);
    };
    for (int cell = 0; cell < column::count; ++cell) {
        const double value = planet.cell(cell);
        // Finiteness is tested first because every comparison with NaN is false, and a NaN would
        // slip through the range checks.
        if (!std::isfinite(value) || (value < 0 && cell != column::temperature && cell != column::encounter_timer))
            return fault(cell);
        if (cell >= column::research && cell < column::ships && value > 100) return fault(cell);
    }
    return testing::AssertionSuccess();
}

TEST_F(LongPlay, AWeekWithClosingsKeepsEveryNumberSound) {
    for (int evening = 0; evening < 7; ++evening) {
        // The 40 rounds played below make up the rest of the day, so each evening begins a day
        // after the one before.
        game.close_for(seconds_per_day - 40 * seconds_per_pass);
        World& world = game.world();
        world.economy.engine_on = true;
        // The gauges add up to 100 on the first evening and to 130 on the last, when the fourth
        // stands at 0.
        std::ranges::copy(std::array{25, 25 + 10 * evening, 20, 30 - 5 * evening}, game.home().gauges().begin());
        // Thirteen rows each evening, 10, 50 and so on to 490 on the first. The start moves by
        // one, so no row is chosen twice in the week.
        for (Row row = 10 + evening; row < last_row; row += 40) game.planet(row).colonisation_countdown() = 200;

        for (int frame = 0; frame < 40 * row_count; ++frame) {
            game.run();
            const Row row = world.economy.pass_row;
            // Checked after the economy's frame and again after the merge, so that a failure tells
            // which of the two spoilt the row.
            ASSERT_TRUE(is_sound(game.planet(row)));
            sweep(game, row);
            ASSERT_TRUE(is_sound(game.planet(row)));
            if (row == last_row) world.sector.sector_loaded = true;
        }
    }
    EXPECT_EQ(game.home().owner(), game.player());
    EXPECT_GT(game.world().scores.valid.ships, game.home().ship_total()) << "some colony was founded and kept";
}

}  // namespace
}  // namespace suns
