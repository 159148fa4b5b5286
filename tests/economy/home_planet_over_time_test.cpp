#include <set>

#include <gtest/gtest.h>

#include "galaxy/date_stamp.h"
#include "support/passes.h"

// The home planet as the player meets it: closed for a while, then started again, or at the end of a battle. Every
// figure is worked out by hand from the seconds away.

namespace suns {
namespace {

constexpr Row far_row = 25;  ///< A planet of another system.

class HomePlanetOverTime : public testing::Test {
protected:
    /// A home planet with these ships and nothing else, its last pass now, and no computer attack in sight.
    Planet bare_home(const Fleet& ships) { return bare_planet(game, home_row, game.player(), ships); }

    /// Closes the game, lets the time pass, starts it again and runs up to the home planet's first pass, which comes
    /// 500 frames, or 8.33 seconds, after the start. Looking at
    /// another system, the player sees no wave of the home planet's battle.
    void close_until_first_pass(double seconds, bool looks_elsewhere = false) {
        game.home().date() = stamp_now(game.clock);
        game.close_for(seconds);
        if (looks_elsewhere) game.look_at(far_row);
        const double stamped = game.home().date();
        ASSERT_TRUE(game.run_until([&] { return game.home().date() != stamped; }, row_count + 1));
    }

    /// Runs the one frame whose economy step passes the home planet.
    void pass_home() {
        game.world().economy.pass_row = last_row;
        game.run();
    }

    TestGame game;
};

TEST_F(HomePlanetOverTime, ItBuildsOneShipForEachTenSecondsAwayWhileTheStockLasts) {
    const Planet home = bare_home({{3, 2, 2}});
    home.ship_gauge() = 20;
    fill(home.stocks(), 10'000'000);  // Enough for 1,800 type I ships: the time runs out first.
    close_until_first_pass(4000);

    // 4008.33 seconds give an attempt for each of 0 to 400, and the resource gauge is off, so nothing comes in.
    EXPECT_EQ(game.home().ships(ShipType::type_i), 3 + 401);
    EXPECT_EQ(game.home().stocks()[0], std::floor((90'000'000 - 401 * 50'000) / 9.0));
    EXPECT_EQ(game.world().notifications.queue.at(0), (Notification{"401", InfoKind::built, home_row}));
}

TEST_F(HomePlanetOverTime, AnAttackComesOnePassNearerForEachHundredSecondsAway) {
    set_attack(bare_home({{200, 2, 2}}), xahor, 100, {{100}});
    close_until_first_pass(5000);

    // 5008.33 seconds take 50 passes off, and the war cycle of the same pass one more.
    EXPECT_EQ(game.home().attack_countdown(), 100 - 50 - 1);
    EXPECT_EQ(game.home().ships(ShipType::type_i), 200) << "the battle has not begun";
}

TEST_F(HomePlanetOverTime, ABattleWhileAwayTakesEachHullAtItsOwnRate) {
    // 4808.33 seconds are 80 minutes of battle. Type I is at its reserve, II and III below it and are raised to it
    // at no cost; type IV, at 50 minutes a ship, loses one, and that ends the defender's losses.
    set_attack(bare_home({{2, 0, 0, 5}}), xahor, 0, {{200}});
    close_until_first_pass(4800, true);

    EXPECT_EQ(values_of(game.home().ships()), (Fleet{{2, 2, 1, 4}}.values));
    // The attacker loses 80 type I ships to the minutes, and one more to the war cycle's battle pass; no wave comes,
    // since the home system is not on view.
    EXPECT_EQ(game.home().attack_fleet(ShipType::type_i), 200 - 80 - 1);
}

TEST_F(HomePlanetOverTime, TheBannerTellsOfAnAbsenceOfMoreThan500Seconds) {
    // With the first pass 8.33 seconds after the start, 490 seconds away are 498.33 and 495 are 503.33.
    for (const auto& [away, tells] : {std::pair{490.0, false}, std::pair{495.0, true}}) {
        bare_home({{3, 2, 2}});
        close_until_first_pass(away);
        const std::deque<Notification>& banner = game.world().notifications.queue;
        EXPECT_EQ(std::ranges::count(banner, Notification{"0", InfoKind::built, home_row}), tells ? 1 : 0) << away;
    }
}

TEST_F(HomePlanetOverTime, EveryAttackDrawnAfterABattleHasTheFleetOfItsCountdown) {
    constexpr Fleet passes_per_ship{{10, 20, 40, 100, 200, 400, 600}};
    struct Case {
        const char* battle;
        Fleet home_ships;
        Fleet attacking;
        double shortest, longest;  ///< The countdowns that can be drawn, the longest excluded.
    };
    // A spent fleet ends the war; a full one takes a defenceless home planet, which is robbed and starts over, half of
    // the times after a peace twice as long.
    for (const Case& c :
         {Case{"spent", {{10, 10, 10}}, {{1}}, 500, 20'000}, Case{"won", {{2, 2, 1}}, {{100}}, 1000, 40'000}}) {
        SCOPED_TRACE(c.battle);
        double lowest = c.longest;
        double highest = 0;
        for (int battle = 0; battle < 100; ++battle) {
            const Planet home = bare_home(c.home_ships);
            set_attack(home, dominion, 0, c.attacking);
            pass_home();

            const double countdown = home.attack_countdown();
            lowest = std::min(lowest, countdown);
            highest = std::max(highest, countdown);
            for (const ShipType type : ship_types) {
                ASSERT_EQ(home.attack_fleet(type), std::floor(countdown / passes_per_ship[type]))
                    << number_of(type) << " after battle " << battle;
            }
            ASSERT_GE(home.attacker_research(), 1);
            ASSERT_LE(home.attacker_research(), 79);
        }
        // The draws reach from one end of their range to the other.
        const double tenth = (c.longest - c.shortest) / 10;
        EXPECT_GE(lowest, c.shortest);
        EXPECT_LT(lowest, c.shortest + tenth);
        EXPECT_LT(highest, c.longest);
        EXPECT_GT(highest, c.longest - tenth);
    }
}

TEST_F(HomePlanetOverTime, ABattleOnViewOpensWithTwiceAsManyDefendersAsTheWaveIsLarge) {
    // Before the first defender is lost, the wave's defender factor is 1 + 2 x 1 / 1, held to 2; its attackers are
    // the whole part of one and a half times the wave's size, which is 1, 2, 3, 4, 5, 7 or 8.
    const std::set<std::pair<int, int>> first_waves{{2, 1}, {4, 3}, {6, 4}, {8, 6}, {10, 7}, {14, 10}, {16, 12}};
    for (int battle = 0; battle < 30; ++battle) {
        for (Ship& ship : game.units().ships) game.units().ships.remove(ship);
        game.units().sweep();
        const Planet home = bare_home({{100}});
        set_attack(home, dominion, 0, {{100}});
        home.defenders_lost() = home.defenders_launched() = 0;
        pass_home();
        std::pair<int, int> wave;
        for (const Ship& ship : game.units().ships) {
            if (ship.side == game.player()) ++wave.first;
            if (ship.side == dominion && ship.raider) ++wave.second;
        }
        EXPECT_TRUE(first_waves.contains(wave)) << wave.first << " defenders, " << wave.second << " attackers";
    }
}

}  // namespace
}  // namespace suns
