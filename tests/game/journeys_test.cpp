#include <gmock/gmock.h>

#include "galaxy/date_stamp.h"
#include "galaxy/row_write.h"
#include "platform/text.h"
#include "server/embedded_sector.h"
#include "support/passes.h"
#include "support/travel.h"
#include "views/menu_fixture.h"

// Whole journeys of a player, on a sector of the game's own: the player acts only through the pointer and the keys,
// and the clock is turned by hand over the hours that they take.

namespace suns {
namespace {

using testing::Gt;

constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr Vec2 room_centre{960, 540};

constexpr Vec2 conquer_button{1920 - 1920 / 20.0, 1080 / 6.0};  ///< Also Decolonize, on the player's own planets.
constexpr Vec2 banner_button{1920 - 1920 / 12.0, 1080 / 6.0};
constexpr Vec2 back_button{960, 50};  ///< From a planet to its star system, and on to the map.

/// Where the gauge bars of the planet menu take a touch, by gauge.
constexpr std::array<double, 4> gauge_rows{75, 125, 175, 225};

class Journeys : public testing::Test {
protected:
    Journeys() {
        sector_clock.follow(game.clock);
        game.network.records = false;
        home().attack_countdown() = 100'000;  // The computer's first attack on the home planet is weeks away.
    }

    World& world() { return game.world(); }
    Planet home() { return game.home(); }

    void wait_for_sector() {
        ASSERT_TRUE(
            game.run_until([&] { return world().sector.sector_loaded; }, 600 * (1 + 2 * game.network.one_way_frames)));
    }

    /// Drags one gauge of the open planet menu to a value. The bar takes no touch on its very end, so 0 is set as a
    /// sliver, which the planet's next pass switches off.
    void set_gauge(StatKind kind, double value) {
        hold_at(game, {gauge_column + std::max(2 * value, 1.0), gauge_rows[static_cast<std::size_t>(kind)]});
    }

    /// Opens the planet menu with its button, and waits until the panel has slid in to the last fraction of a pixel
    /// that a place in the room can show, so that the bars stand where they rest.
    void open_menu() {
        game.click(planet_menu_button_place(landscape_room));
        ASSERT_TRUE(game.run_until([&] { return panel_left + world().menus.slide == panel_left; }, 600));
    }

    void close_menu() {
        game.click(planet_menu_button_place(landscape_room));
        game.run(60);
    }

    /// Opens the home planet's menu, sets the gauges of resources and ships, and closes it.
    void set_home_gauges(double resources, double ships) {
        travel_to(game, home_row);
        open_menu();
        set_gauge(StatKind::resources, resources);
        set_gauge(StatKind::ships, ships);
        close_menu();
    }

    /// Launches ships of the planet on view with a tap, and takes them all with a drag.
    void launch_and_select() {
        game.click(room_centre);
        game.run(3);
        game.drag({400, 200}, {1500, 900});
        game.run(frames_between_taps);
    }

    /// Runs until the sweep has merged this row once more.
    void sweep_past(Row row) {
        const auto passed = [&] { return world().sector.sweep_row == row + 1; };
        ASSERT_TRUE(game.run_until([&] { return !passed(); }, 2 + 4 * game.network.one_way_frames));
        ASSERT_TRUE(game.run_until(passed, 600 * (1 + 2 * game.network.one_way_frames)));
    }

    /// Launches ships from one planet with a tap, takes them all with a drag, and sends them to the other with a tap.
    void send_fleet(Row from, Row to) {
        travel_to(game, from);
        launch_and_select();
        travel_to(game, to);
        game.click(room_centre);
    }

    /// Ships on their way to another of the player's planets, by hull.
    std::array<double, 7> flying_by_type() {
        std::array<double, 7> ships{};
        for (const Ship& ship : game.units().ships) {
            if (ship.order == TravelOrder::transfer || ship.order == TravelOrder::guild_transfer) {
                ++ships[static_cast<int>(ship.type) - 1];
            }
        }
        return ships;
    }

    int ships_in_flight() { return static_cast<int>(sum_of(flying_by_type())); }

    /// Those of the home planet and of another, and those between them.
    int total_ships(Row other) {
        return static_cast<int>(sum_of(home().ships()) + sum_of(game.planet(other).ships())) + ships_in_flight();
    }

    /// Runs until the economy has just passed the home planet.
    void after_home_pass() {
        ASSERT_TRUE(game.run_until([&] { return world().economy.pass_row != home_row; }, 2));
        ASSERT_TRUE(game.run_until([&] { return world().economy.pass_row == home_row; }, row_count));
    }

    /// Runs until the sweep has just sent the sector its request for this row.
    void until_asked_for(Row row) {
        const int most_frames = 600 * (1 + 2 * game.network.one_way_frames);
        ASSERT_TRUE(game.run_until([&] { return world().sector.sweep_row != row; }, most_frames));
        ASSERT_TRUE(game.run_until([&] { return world().sector.sweep_row == row; }, most_frames));
    }

    /// Sends ships of the home planet to one of the player's planets so that they land there while the sector's answer
    /// for its row is on the way, midway between the sweep's request and its merge. Gives the planet's new counts.
    std::array<double, 7> land_fleet_while_asked_for(Row row) {
        const Planet planet = game.planet(row);
        const int flight = static_cast<int>(planet.remoteness());  // In frames, from the home planet.
        const int one_way = game.network.one_way_frames;
        const auto rows_before = [row](int rows) { return (row - rows % row_count + row_count) % row_count; };

        // The sweep asks for one row after another at a steady pace, which sets when to send the fleet. The launched
        // ships do not keep station for long, so the player goes for them shortly before.
        const auto frames_to_next_row = [&] {
            const Row asked = world().sector.sweep_row;
            int frames = 0;
            for (; world().sector.sweep_row == asked && frames < 600; ++frames) game.run();  // 600: a stalled sweep.
            return frames;
        };
        frames_to_next_row();
        const int frames_per_row = frames_to_next_row();
        const int rows_ahead = (flight + 400) / frames_per_row + 1;
        until_asked_for(rows_before(rows_ahead));
        const double asked_at = game.clock.now();

        travel_to(game, home_row);
        launch_and_select();
        travel_to(game, row);
        std::array<double, 7> landed = values_of(planet.ships());
        for (const Ship& ship : game.units().ships) landed.at(number_of(ship.type) - 1) += ship.selected;

        const int frames_since = static_cast<int>(std::lround(seconds_between(asked_at, game.clock.now()) * 60));
        const int wait = rows_ahead * frames_per_row + one_way - flight - frames_since;
        EXPECT_GE(wait, 0) << "the way there took longer than the flight";
        game.run(std::max(wait, 0));
        game.click(room_centre);
        EXPECT_EQ(ships_in_flight(), sum_of(landed) - sum_of(planet.ships())) << "all that were taken are sent";

        int frames_asked = -1;  // Since the sweep's request for the row went out.
        for (int frame = 0; frame < flight + 60 && ships_in_flight() > 0; ++frame) {
            game.run();
            frames_asked = world().sector.sweep_row == row ? frames_asked + 1 : -1;
        }
        EXPECT_EQ(values_of(planet.ships()), landed);
        // A sector that answers at once leaves no time between the two.
        if (one_way > 0) {
            EXPECT_THAT(frames_asked, testing::AllOf(Gt(0), testing::Lt(2 * one_way)));
        }
        return landed;
    }

    std::ostringstream log;
    FollowingClock sector_clock;  // The game's, whose stamps it holds back when they lie ahead.
    std::shared_ptr<Sector> sector = std::make_shared<Sector>(":memory:", "5050", log, sector_clock);
    EmbeddedSector door{sector};
    TestGame game{{.sector = &door}};
};

TEST_F(Journeys, GaugesSetForTheNightBringStocksShipsAndTheBannerThatTellsOfThem) {
    open_menu();
    set_gauge(StatKind::resources, 60);
    set_gauge(StatKind::ships, 40);  // Type II, at 200,000 each.
    EXPECT_EQ(values_of(home().gauges()), (std::array<double, 4>{60, 40, 0, 0}));
    close_menu();
    after_home_pass();
    const double resources_before = home().resources();
    ASSERT_EQ(values_of(home().ships()), (std::array<double, 7>{5, 3, 2})) << "a new game's home fleet";
    ASSERT_EQ(home().research(), 0);

    game.close_window_for(8 * hour);
    ASSERT_TRUE(game.run_until([&] { return !world().notifications.queue.empty(); }, row_count));

    // Eight hours and the 501 frames to the next pass, the closing's own among them: 28,808.35 s, at 100 a second into
    // each of the nine stocks, and 0.1329 % more for the home fleet of 5/3/2: 2,884,662.40. Then 129 ships at 200,000
    // out of all that.
    const double resources_left = resources_before + 9 * 2'884'662 - 129 * 200'000;
    EXPECT_EQ(home().resources(), resources_left);
    for (const double stock : home().stocks()) EXPECT_EQ(stock, std::floor(resources_left / 9));
    EXPECT_EQ(values_of(home().ships()), (std::array<double, 7>{5, 3 + 129, 2}));
    EXPECT_EQ(values_of(home().gauges()), (std::array<double, 4>{60, 40, 0, 0})) << "kept through the night";

    game.run(60);
    EXPECT_TRUE(game.shows_text("During your absence you brought back 2884662 resources on your home planet"));
    game.run(600);
    EXPECT_TRUE(game.shows_text("During your absence you built 129 ships on your home planet"));
    game.run(600);
    for (const Notification& news : world().notifications.queue) EXPECT_NE(news.mode, InfoKind::lost);

    open_menu();
    EXPECT_GT(home().resources(), resources_left) << "the passes since went on producing";
    EXPECT_TRUE(game.shows_text(string_add_delimiter(home().resources())));
    EXPECT_TRUE(game.shows_text("139"));
}

TEST_F(Journeys, AShipOfTypeVSentToAFreePlanetMakesItAColonyAfterTheNight) {
    // Nobody's, 278 frames away, its attack two weeks off, 4.7 hours from a living climate.
    constexpr Row free_row = 10;
    const auto target = [&] { return game.planet(free_row); };  // A new one after each closing.
    ASSERT_EQ(target().owner(), no_player);
    wait_for_sector();

    // Half an hour of resources alone: 1,800 s at 100 a second into each of the nine stocks, 1.6 million in all, is
    // enough for a ship of type V at 1,250,000 and not for a larger one.
    set_home_gauges(90, 0);
    game.clock.advance(30 * minute);
    after_home_pass();
    ASSERT_GE(home().resources(), 1'250'000);
    ASSERT_LT(home().resources(), 10'800'000);
    set_home_gauges(10, 90);
    ASSERT_TRUE(game.run_until([&] { return home().ships(ShipType::type_v) == 1; }, row_count));
    EXPECT_EQ(home().ships(ShipType::type_vi) + home().ships(ShipType::type_vii), 0);

    launch_and_select();  // It, and one ship of each other hull.
    travel_to(game, free_row);
    game.click(room_centre);
    EXPECT_EQ(target().colonisation_countdown(), target().remoteness()) << "its travel time";
    EXPECT_EQ(home().ships(ShipType::type_v), 0);

    game.close_window_for(10 * hour);
    wait_for_sector();
    ASSERT_TRUE(game.run_until([&] { return target().owner() == game.player(); }, 5 * row_count));
    EXPECT_NEAR(target().radiative_power(), 123'398.5, 0.5001) << "its climate is the home planet's";
    EXPECT_NEAR(target().temperature(), 11.5, 0.5001);
    EXPECT_EQ(target().owner_name(), world().player.name);

    // The banner tells of it, and takes the player there.
    const std::string news = "You colonized " + target().name();
    ASSERT_TRUE(game.run_until([&] { return game.shows_text(news); }, 10 * 600));
    game.click(banner_button);
    EXPECT_TRUE(world().view.shows(free_row));

    // The sector has it too: the sweep brings it back unchanged.
    sweep_past(free_row);
    sweep_past(free_row);
    EXPECT_EQ(target().owner(), game.player());
}

TEST_F(Journeys, AFactionsPlanetIsConqueredVisitedAndGivenUpWithoutAShipLostOrDoubled) {
    constexpr Row target_row = 25;  // 421 passes away.
    // A fleet of several hundred, built over two closings: a night of type I ships, then a day of type IV.
    set_home_gauges(80, 20);
    game.close_window_for(12 * hour);
    after_home_pass();
    set_home_gauges(20, 80);
    game.close_window_for(24 * hour);
    after_home_pass();
    const double fleet = home().ship_total();
    ASSERT_GT(fleet, 500);
    set_home_gauges(90, 0);

    // The galaxy as the player finds it in the morning: a faction's planet, held by 40 ships, as it stands at this hour
    // both in the game and on the sector.
    const Planet target = bare_planet(game, target_row, dominion, {{40}});
    target.date() = stamp_now(game.clock);
    wait_for_sector();
    write_row(world().row_post(), target);

    travel_to(game, target_row);
    open_menu();
    game.click(conquer_button);
    ASSERT_EQ(target.attacker(), game.player());
    EXPECT_EQ(target.attack_countdown(), 421);
    EXPECT_EQ(target.attack_fleet_total(), fleet);
    close_menu();

    // While the player looks elsewhere, each sweep of the planet counts its attack down by one pass for each 30 seconds
    // since the last, and the home planet pays as many ships: three and a half hours, and 420 ships.
    for (int level = 0; level < 2; ++level) tap(game, back_button);
    ASSERT_EQ(world().view.level, ViewLevel::galaxy);
    for (int chunk = 0; chunk < 30 && target.attack_countdown() > 0; ++chunk) {
        game.clock.advance(10 * 60);
        sweep_past(target_row);
    }
    ASSERT_EQ(target.attack_countdown(), 0);
    EXPECT_EQ(home().ship_total(), fleet - 420);

    // The player watches the battle, in which the planet's defenders are worn down until its owner flees.
    travel_to(game, target_row);
    ASSERT_TRUE(game.run_until([&] { return target.owner() == game.player(); }, 20 * row_count));
    EXPECT_EQ(values_of(target.ships()), (std::array<double, 7>{2, 2, 1})) << "the garrison of a conquest";
    EXPECT_GT(target.attack_countdown(), 0) << "a faction's attack comes next";
    game.run(10 * 60);  // The battle's last ships go home or are lost.

    // There and back: every ship that leaves one planet lands on the other. The player's planets are in his own guild,
    // so the sector hears of each arrival.
    const int ships = total_ships(target_row);
    std::array<double, 7> landed = values_of(target.ships());
    const std::array<double, 7> at_home = values_of(home().ships());
    send_fleet(home_row, target_row);
    // One of each of the seven hulls that the home planet has beyond its reserve, and one of type I for each other.
    const std::array<double, 7> sent = flying_by_type();
    ASSERT_EQ(sum_of(sent), 7);
    constexpr std::array<double, 7> reserve{2, 2, 1, 0, 0, 0, 0};
    for (int type = 1; type < 7; ++type) EXPECT_EQ(sent[type], at_home[type] > reserve[type] ? 1 : 0) << type;
    game.run(static_cast<int>(target.remoteness()) + 60);
    EXPECT_EQ(ships_in_flight(), 0);
    for (int type = 0; type < 7; ++type) landed[type] += sent[type];
    EXPECT_EQ(values_of(target.ships()), landed);
    sweep_past(target_row);
    sweep_past(target_row);
    EXPECT_EQ(values_of(target.ships()), landed) << "the sector has them too";
    EXPECT_EQ(total_ships(target_row), ships);

    send_fleet(target_row, home_row);
    ASSERT_GT(ships_in_flight(), 0);
    game.run(static_cast<int>(target.remoteness()) + 60);
    EXPECT_EQ(ships_in_flight(), 0);
    sweep_past(target_row);
    sweep_past(target_row);
    EXPECT_EQ(total_ships(target_row), ships);

    // Given up, the planet sends its ships home and keeps a garrison.
    const double home_ships = sum_of(home().ships()) + sum_of(target.ships());
    travel_to(game, target_row);
    open_menu();
    for (int click = 0; click < 3; ++click) game.click(conquer_button);
    EXPECT_EQ(target.owner(), no_player);
    EXPECT_EQ(values_of(target.ships()), (std::array<double, 7>{2, 2, 1}));
    EXPECT_EQ(sum_of(home().ships()), home_ships);
    sweep_past(target_row);
    EXPECT_EQ(target.owner(), no_player);
}

/// How long the sector takes to answer, in frames each way.
class AttackOnAColony : public Journeys, public testing::WithParamInterface<int> {};

TEST_P(AttackOnAColony, EndsAndStaysEndedAndItsLossesStayLost) {
    game.network.one_way_frames = GetParam();
    constexpr Row colony_row = 25;
    wait_for_sector();
    // The computer's attack is timed so that the sweep comes back to the colony while the battle is at its height,
    // with ships lost since the colony's last pass: on the slow sector a round of the sweep takes 19 frames a row,
    // about 19 passes, and the heaviest losses come some five passes after the attack strikes.
    sweep_past(colony_row);
    const int countdown = GetParam() == 0 ? 2 : 13;
    const Planet colony = bare_planet(game, colony_row, game.player(), {{60, 30, 10}});
    for (int zone = 1; zone <= 10; ++zone) colony.zone_built(zone) = 1;  // So strong a defence holds.
    colony.encounter_timer() = 100'000;  // Nor do derelicts or raiders wait near it, to change its ships.
    set_attack(colony, xahor, countdown, {{80, 30, 15, 5}});
    write_row(world().row_post(), colony);

    travel_to(game, colony_row);
    ASSERT_TRUE(game.run_until([&] { return colony.attack_countdown() <= 0; }, (countdown + 1) * row_count));
    EXPECT_TRUE(game.shows_text(colony.name() + " is under attack !"));

    // Every merge of the sector's copy during the battle leaves the ships that were shot down lost.
    double ships = sum_of(colony.ships());
    for (int frame = 0; frame < 40 * row_count && colony.attack_countdown() <= 0; ++frame) {
        game.run();
        ASSERT_LE(sum_of(colony.ships()), ships) << "frame " << frame;
        ships = sum_of(colony.ships());
    }
    ASSERT_GT(colony.attack_countdown(), 0) << "the attacking fleet was spent";
    EXPECT_LT(ships, 100 - 20) << "many defenders were shot down";
    EXPECT_EQ(colony.owner(), game.player());
    EXPECT_TRUE(is_faction(colony.attacker())) << "the next attack is a faction's";

    // The sector hears of the end, and the sweeps that follow bring neither the attack nor a lost ship back.
    const auto sweep_and_check = [&](int sweep) {
        sweep_past(colony_row);
        EXPECT_EQ(sum_of(colony.ships()), ships) << "sweep " << sweep;
        EXPECT_GT(colony.attack_countdown(), 0) << "sweep " << sweep;
        EXPECT_EQ(colony.owner(), game.player());
    };
    for (int sweep = 0; sweep < 2; ++sweep) sweep_and_check(sweep);

    // A fleet from home lands on the colony while the sector's answer for its row is on the way. That answer was made
    // before the landing was written, so the merge must not put the colony's older counts back.
    const std::array<double, 7> reinforced = land_fleet_while_asked_for(colony_row);
    ships = sum_of(reinforced);
    for (int sweep = 2; sweep < 4; ++sweep) sweep_and_check(sweep);
    EXPECT_EQ(values_of(colony.ships()), reinforced);
}

INSTANTIATE_TEST_SUITE_P(OnASector, AttackOnAColony, testing::Values(0, 9),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "ThatAnswersAtOnce" : "ThatTakes300ms";
                         });

}  // namespace
}  // namespace suns
