/*
 * Checks what a pass of the home planet does with the time since its last one: producing
 * resources, building ships and defences, researching, fighting out an attack, and adding to the
 * scores. Most tests set a gauge and the stocks, call pass_after and read the planet, the news
 * queue and the colour of the menu flash. The elapsed time is the clock less the planet's date
 * stamp, so pass_after stamps first and then moves the clock. build_ship, fight_unseen and
 * run_home_planet are also called directly, where a whole pass would mix in other effects.
 */
#include "economy/home_planet.h"

#include <gtest/gtest.h>

#include "economy/attrition.h"
#include "economy/work.h"
#include "galaxy/date_stamp.h"
#include "support/passes.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

using enum InfoKind;

class HomePlanet : public testing::Test {
protected:
    Planet fresh_home(const Fleet& ships = {{3, 2, 2}}) {
        // Queue and flashes belong to the world, not the planet, so making the planet bare again
        // would not reset them.
        world.notifications.queue.clear();
        world.menus.flashes = {};
        return bare_planet(game, home_row, game.player(), ships);
    }

    void pass_after(double seconds) {
        // Stamping before the clock moves makes the time away exactly `seconds`; a negative number
        // sets the clock back behind the stamp.
        home.date() = stamp_now(game.clock);
        game.clock.advance(seconds);
        pass(game, home_row);
    }

    TestGame game;
    World& world = game.world();
    // Declared after game and world, which its initialiser uses. It refers to the row, so it
    // follows every later call of fresh_home.
    Planet home = fresh_home();
};

TEST_F(HomePlanet, ProducesForTheSecondsSinceItsLastPass) {
    struct Case {
        double seconds, antimatter, stock;
        bool engine_stays_on;
    };
    // Ships 3, 2, 2 yield 100.0986 a second. The pass itself adds one anti-matter.
    for (const Case& c :
         {Case{1, 0, 0, true}, Case{-900, 0, 0, true}, Case{600, 598, 60'059, false}, Case{600, 599, 120'118, true},
          Case{604'800, 0, 60'539'616, false}, Case{604'801, 0, 8'648'516, false}}) {
        // The engine needs one anti-matter for each second: 598 and the pass's own one are short
        // of 600, so it goes off and the yield stays single, while 599 just suffice and double it.
        // One second, or a clock set back, yields nothing and leaves the engine on. Past 604,800
        // seconds the yield drops to a seventh.
        SCOPED_TRACE(c.seconds);
        fresh_home().resource_gauge() = 3;
        home.antimatter() = c.antimatter;
        world.economy.engine_on = true;
        pass_after(c.seconds);
        // The comparison doubles as the margin: 1 for that case and 0, an exact match, for the
        // others.
        EXPECT_NEAR(home.stocks()[8], c.stock, c.seconds == 604'800);  // That product is whole, give or take rounding.
        EXPECT_EQ(home.resources(), sum_of(home.stocks()));
        EXPECT_EQ(world.economy.engine_on, c.engine_stays_on);
        EXPECT_EQ(home.date(), stamp_now(game.clock));
    }
}

TEST_F(HomePlanet, TellsOfAnAbsenceButNotOfAnOrdinaryPass) {
    home.resource_gauge() = 50;
    home.ship_gauge() = 20;
    pass_after(600);
    // The time would allow more ships, but 9 x 60,059 = 540,531 pays for ten at 50,000, and the
    // flash is red because the stock ran out.
    EXPECT_EQ(world.notifications.queue, (std::deque<Notification>{{"60059", gathered, 0}, {"10", built, 0}}));
    EXPECT_EQ(home.stocks()[0], 4503);  // (540531 - 10 x 50000) / 9
    EXPECT_EQ(world.menus.flash(StatKind::ships).color, colors::red);

    world.notifications.queue.clear();
    fill(home.stocks(), 1e6);
    pass_after(8);
    EXPECT_TRUE(world.notifications.queue.empty());
    // Three at the start, ten from the first pass and one now: even 8 seconds are worth one
    // attempt.
    EXPECT_EQ(home.ships(ShipType::type_i), 14);
    EXPECT_EQ(world.menus.flash(StatKind::ships).color, colors::green);

    // The engine doubles the work but not the absence: 300 seconds away tell what was gathered in 600, not what was
    // built.
    home.antimatter() = 1000;
    world.economy.engine_on = true;
    pass_after(300);
    ASSERT_EQ(world.notifications.queue.size(), 1u);
    EXPECT_EQ(world.notifications.queue.front().mode, gathered);
}

TEST_F(HomePlanet, AClosedGameCatchesUpAtItsFirstPassAndTheBannerSaysSo) {
    home.resource_gauge() = 50;
    home.ship_gauge() = 20;
    home.date() = stamp_now(game.clock);
    game.close_for(4000);

    // The home planet's first pass comes 500 frames after the start: 4008.33 seconds yield 100.0986 each.
    ASSERT_TRUE(game.run_until([&] { return !game.world().notifications.queue.empty(); }, 500));
    // The wait ends as soon as the news is queued; a further frame puts it on the screen.
    game.run();
    EXPECT_TRUE(game.shows_text("During your absence you brought back 401228 resources on your home planet"));
    // Read through game, because the fixture's world and home were bound before the game was
    // closed and started again.
    EXPECT_EQ(game.world().notifications.queue.at(1), (Notification{"72", built, home_row}));  // 3611052 / 50000
    EXPECT_EQ(game.home().ships(ShipType::type_i), 3 + 72);
}

TEST_F(HomePlanet, TheShipGaugePicksTheHull) {
    struct Case {
        double gauge, resources;
        Fleet built;
        double gauge_after, resources_after;
    };
    // A gauge up to 20 picks type I, and anything above it the next hull, so 20 and 20.5 differ.
    // Low settings are moved as well: 5 drops to 0 and builds nothing, 7 rises to 10. Above 80 the
    // stock decides among the three largest hulls: 2 million buys a type V for 1.25 million, 12
    // million a type VI for 10.8 million, and 1 million nothing.
    for (const Case& c :
         {Case{5, 1e6, {}, 0, 1e6}, Case{7, 50'000, {{1}}, 10, 0}, Case{20, 1e6, {{1}}, 20, 950'000},
          Case{20.5, 1e6, {{0, 1}}, 20.5, 800'000}, Case{60, 1e6, {{0, 0, 1}}, 60, 550'000},
          Case{80, 1e6, {{0, 0, 0, 1}}, 80, 200'000}, Case{85, 1e6, {}, 85, 1e6},
          Case{85, 2e6, {{0, 0, 0, 0, 1}}, 85, 750'000}, Case{85, 12e6, {{0, 0, 0, 0, 0, 1}}, 85, 1.2e6},
          Case{85, 17.15e6, {{0, 0, 0, 0, 0, 0, 1}}, 85, 0}}) {
        SCOPED_TRACE(testing::Message() << c.gauge << " with " << c.resources);
        fresh_home({}).ship_gauge() = c.gauge;
        home.resources() = c.resources;
        build_ship(home);
        EXPECT_EQ(values_of(home.ships()), c.built.values);
        EXPECT_EQ(home.ship_gauge(), c.gauge_after);
        EXPECT_EQ(home.resources(), c.resources_after);
    }
}

TEST_F(HomePlanet, ResearchCostsMoreTheHigherTheLevel) {
    struct Case {
        double level, gauge, stock, gain, stock_after;
        Color flash;
    };
    // A gain needs some stock but not the full price: at level 50 a step takes 277,777 from each
    // stock of 300,000, yet a stock of 40,000 is simply emptied for the same gain. At level 0 it
    // is free, though an empty stock still stops it. Level 100 and a gauge of 2 leave everything
    // alone, and the flash stays white.
    for (const Case& c : {Case{0, 50, 0, 0, 0, colors::red}, Case{0, 50, 1, 0.05, 1, colors::green},
                          Case{50, 50, 300'000, 0.05, 22'223, colors::green},
                          Case{50, 50, 40'000, 0.05, 0, colors::green}, Case{100, 50, 1e9, 0, 1e9, colors::white},
                          Case{0, 2, 9, 0, 9, colors::white}, Case{0, 3, 9, 0.01, 9, colors::green}}) {
        SCOPED_TRACE(testing::Message() << c.level << " at " << c.gauge << " with " << c.stock);
        fresh_home().research_gauge() = c.gauge;
        // The level is the sum of the four tracks, so each gets a quarter.
        fill(home.research_tracks(), c.level / 4);
        fill(home.stocks(), c.stock);
        // No time passes, so nothing is produced that would blur the cost.
        pass_after(0);
        EXPECT_DOUBLE_EQ(home.speed_research(), c.level / 4 + c.gain);
        EXPECT_EQ(home.stocks()[4], c.stock_after);
        EXPECT_EQ(world.menus.flash(StatKind::research).color, c.flash);
    }
}

TEST_F(HomePlanet, DefencesFillTheFirstEmptyZones) {
    struct Case {
        double gauge, stock;
        std::string before, after;
        double stock_after;
        Color flash;
    };
    // Each full 20 of the gauge builds a zone for 10,000 of each stock: 40 fills two gaps and
    // takes 50,000 down to 30,000, 100 fills five. A gauge of 19 builds none but still flashes
    // green. Stocks of 44,444 add up to 399,996 and are refused, although two zones cost just
    // 180,000.
    for (const Case& c :
         {Case{9, 1e6, "0", "0", 1e6, colors::white}, Case{19, 1e6, "0", "0", 1e6, colors::green},
          Case{40, 44'444, "00", "00", 44'444, colors::red}, Case{40, 50'000, "10100", "11110", 30'000, colors::green},
          Case{100, 1e6, "11111111000000", "11111111111110", 950'000, colors::green},
          Case{100, 1e6, "11111111111111111111", "11111111111111111111", 1e6, colors::green}}) {
        SCOPED_TRACE(c.before);
        fresh_home().defence_gauge() = c.gauge;
        fill(home.stocks(), c.stock);
        // Zones are numbered from 1, so the first character stands for zone 1.
        for (int zone = 1; const char flag : c.before) home.zone_built(zone++) = flag == '1';
        pass_after(0);
        for (int zone = 1; const char flag : c.after) EXPECT_EQ(home.zone_built(zone++), flag == '1');
        EXPECT_EQ(home.stocks()[0], c.stock_after);
        EXPECT_EQ(home.defence_gauge(), c.gauge);
        EXPECT_EQ(world.menus.flash(StatKind::defence).color, c.flash);
    }
}

TEST_F(HomePlanet, AttritionWorksUpFromTheSmallestHull) {
    struct Case {
        double units;
        Fleet defenders, attackers, defenders_after, attackers_after;
        double defence_after;
    };
    for (const Case& c :
         {Case{20, {{30, 5}}, {{50}}, {{10, 5}}, {{30}}, 50}, Case{40, {{10, 4, 9}}, {{50}}, {{2, 2, 9}}, {{10}}, 50},
          Case{20, {{30}}, {{5, 10, 9}}, {{10}}, {{0, 9, 9}}, 50},
          Case{21, {{2, 2, 50}}, {{99}}, {{2, 2, 50}}, {{78}}, 50},  // One unit is left for type III.
          Case{60, {{1, 2, 1}}, {{99}}, {{2, 2, 1}}, {{39}}, 29},
          Case{500, {{99}}, {{10}}, {{89}}, {}, 50}}) {  // Ten ships do no more harm than ten.
        SCOPED_TRACE(c.units);
        fresh_home(c.defenders).defence() = 50;
        set_attack(home, xahor, 0, c.attackers);
        fight_unseen(home, c.units, home.attack_fleet_total());
        EXPECT_EQ(values_of(home.ships()), c.defenders_after.values);
        EXPECT_EQ(values_of(home.attack_fleet()), c.attackers_after.values);
        EXPECT_EQ(home.defence(), c.defence_after);
    }
}

TEST_F(HomePlanet, AnAttackArrivesAndFightsWhileTheGameIsClosed) {
    set_attack(fresh_home({{200, 2, 2}}), xahor, 30, {{100}});
    home.date() = stamp_now(game.clock);
    game.clock.advance(5000);
    // Called by itself, so the war cycle that goes with a whole pass does not fight as well.
    run_home_planet(row_pass_context(world, game.units()));
    EXPECT_EQ(home.attack_countdown(), 0);
    EXPECT_EQ(home.ships(ShipType::type_i), 117);
    EXPECT_EQ(home.attack_fleet(ShipType::type_i), 17);
    EXPECT_EQ(world.notifications.queue.back(), (Notification{"83", lost, 0}));

    set_attack(home, xahor, 30, {{5}});
    pass_after(5000);
    EXPECT_EQ(home.attack_countdown(), 29) << "a harmless fleet comes no faster than the passes";
}

TEST_F(HomePlanet, ScoresStartAtOneAndTheRawMaterialCountsByTheMillion) {
    // Nine stocks of 111,111 are 999,999, one short of a million; 111,112 make 1,000,008 and add a
    // point to the starting one.
    for (const auto& [stock, score] : {std::pair{0.0, 1.0}, {111'111, 1.0}, {111'112, 2.0}}) {
        fresh_home({});
        fill(home.stocks(), stock);
        pass(game, home_row);
        EXPECT_EQ(world.scores.total, score) << stock;
    }
}

TEST_F(HomePlanet, ScoresSumThePlayersPlanetsOverACycle) {
    fill(home.stocks(), 100'000);
    const Planet colony = bare_planet(game, 25, game.player(), {{10}});
    fill(colony.stocks(), 20'000);
    fill(colony.research_tracks(), 30);
    colony.zone_built(20) = 1;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (const Row row : {5, 25, home_row}) pass(game, row);
        // The raw material is summed before it is counted: 900,000 at home and 180,000 in the
        // colony make one million, and with the starting point 2. The ships are 7 + 10, research
        // gives 100 although the colony's four tracks add up to 120, and the zone gives 5. The
        // second cycle must show the same total, not twice as much.
        EXPECT_EQ(world.scores.total, 2 + 17 + 100 + 5);
    }
}

}  // namespace
}  // namespace suns
