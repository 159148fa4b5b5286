/*
 * Feeds key, wheel and button events to a whole game and checks the world's state once frames have
 * run. The input acts according to what is open: the wheel scales the view or scrolls a menu, and
 * Backspace opens or closes the settings. The last tests follow arrived ships to the network,
 * where the arrivals are told first and the rows written afterwards.
 */
#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "galaxy/row_write.h"
#include "protocol/wire_names.h"
#include "support/test_game.h"
#include "views/navigation.h"

namespace suns {
namespace {

void hold_key(TestGame& game, Key key, int frames) {
    game.window.events.push_back({.kind = InputEvent::Kind::key_pressed, .key = key});
    game.run(frames);
    game.window.events.push_back({.kind = InputEvent::Kind::key_released, .key = key});
    game.run();
}

TEST(Keys, ArrowsPanAsFarAsTheRoomsEdges) {
    TestGame game;
    Zoom& zoom = game.world().zoom;
    hold_key(game, Key::right, 5);
    EXPECT_EQ(zoom.corner_target, (Vec2{0, 0})) << "unzoomed, the whole room is on view";

    zoom.target = 2;
    hold_key(game, Key::right, 120);
    hold_key(game, Key::down, 120);
    // At zoom 2 half the room of 1920 by 1080 is on view each way, so the corner stops at 960 and
    // 540. The 120 frames would carry it further.
    EXPECT_EQ(zoom.corner_target, (Vec2{960, 540}));
    hold_key(game, Key::left, 120);
    hold_key(game, Key::up, 4);
    // Four frames at 10 pixels each bring 540 to 500, while the 120 frames leftward end at the
    // edge.
    EXPECT_EQ(zoom.corner_target, (Vec2{0, 500}));
}

TEST(Keys, TheWheelScalesTheViewWithinItsRange) {
    const struct {
        double from;
        int notches_up;
        double to;
    } cases[] = {{1, -3, 0.7}, {1, -12, 0.2}, {0.25, -1, 0.15}, {0.2, 12, 1}, {0.95, 1, 1}};
    // A notch is 0.1. Twelve notches down from 1 stop at 0.2, but a single one from 0.25 still
    // lands at 0.15; upward the result ends at 1, as from 0.95.
    TestGame game;
    for (const auto& [from, notches_up, to] : cases) {
        game.world().view.planet_scale_target = from;
        game.turn_wheel(notches_up);
        EXPECT_NEAR(game.world().view.planet_scale_target, to, 1e-9) << from << " by " << notches_up;
    }
    EXPECT_TRUE(game.world().timers.labels.is_running());
}

TEST(Keys, TheWheelScrollsAnOpenMenuInstead) {
    TestGame game;
    Menus& menus = game.world().menus;
    const double scale = game.world().view.planet_scale_target;
    menus.overlay = Overlay::players_menu;
    game.turn_wheel(-40);
    EXPECT_EQ(menus.scroll, 600);
    game.turn_wheel(3);
    EXPECT_EQ(menus.scroll, 570);
    EXPECT_EQ(game.world().view.planet_scale_target, scale);
}

TEST(Keys, BackspaceOpensTheSettingsOverTheHomePlanetAndClosesThem) {
    TestGame game;
    const View& view = game.world().view;
    Overlay& overlay = game.world().menus.overlay;
    // Starts away from home with the star shown, so that opening the settings has both to undo.
    game.look_at(25);
    game.world().view.shows_star = true;

    game.tap_key(Key::backspace);
    EXPECT_EQ(overlay, Overlay::settings);
    EXPECT_TRUE(view.shows(home_row));
    EXPECT_FALSE(view.shows_star);
    EXPECT_EQ(view.system_on_view, 1);

    game.tap_key(Key::backspace);
    EXPECT_EQ(overlay, Overlay::none);

    // A planet without a ring empties the table of rocks; the home planet comes back with its own.
    game.planet(3).cell(column::ring_count) = 0;
    open_planet(game.world(), 3);
    game.tap_key(Key::backspace);
    game.run();
    const std::vector<marks::Picture> rocks = game.pictures_of(asteroid_image);
    EXPECT_EQ(rocks.size(), 500u);
    EXPECT_TRUE(std::all_of(rocks.begin(), rocks.end(), [](const auto& rock) { return rock.look.scale > 0; }));

    game.tap_key(Key::backspace);
    overlay = Overlay::players_menu;
    game.tap_key(Key::backspace);
    // Backspace neither closes another menu nor opens the settings over it.
    EXPECT_EQ(overlay, Overlay::players_menu);
}

TEST(Keys, TheDevelopersKeysWorkOnlyInHisMode) {
    TestGame game;
    const auto press_them_all = [&] {
        game.window.events.push_back({.kind = InputEvent::Kind::right_button_pressed});
        for (const Key key : {Key::down, Key::right, Key::left}) game.tap_key(key);
    };
    press_them_all();
    EXPECT_TRUE(game.units().piloted_ships.empty());
    EXPECT_TRUE(game.units().asteroids.empty());
    EXPECT_LT(game.home().stocks()[0], 1e9);

    game.world().developer.keys_work = true;
    press_them_all();
    press_them_all();
    // Two rounds leave one piloted ship but two asteroids: the second round adds no further
    // piloted ship.
    EXPECT_EQ(game.units().piloted_ships.size(), 1u);
    EXPECT_EQ(game.units().asteroids.size(), 2u);
    EXPECT_GE(game.home().stocks()[8], 2e9);
    EXPECT_NE(game.home().encounter_kind(), EncounterKind::none);
}

class TransferReport : public testing::Test {
protected:
    // Sets up what the report works from: the row's raised count, the noted arrival and the timer
    // at 3, which a later arrival sets anew.
    void arrive(Row destination, double eagles) {
        game.planet(destination).ships(ShipType::type_ii) += eagles;
        game.world().sector.arrived_ships.push_back({destination, {{0, eagles}}});
        game.world().timers.transfer_report.set(3);
    }

    /// The reports so far, each as "kind row:eagles".
    std::vector<std::string> reports() const {
        std::vector<std::string> lines;
        for (const PostedRequest& request : game.network.posted) {
            const std::string ships = request.field(id_field) + ":" + request.field(ship_fields[1]);
            if (request.goes_to(send_ships_file)) lines.push_back("add " + ships);
            if (request.goes_to(update_planet_file)) lines.push_back("write " + ships);
        }
        return lines;
    }

    void SetUp() override {
        for (const Row row : {20, 30}) {
            game.planet(row).set_owner(PlayerId{77});
            game.planet(row).ships(ShipType::type_ii) = 10;
        }
    }

    TestGame game;
};

TEST_F(TransferReport, TellsEachArrivalOnceUnderItsOwnDestinationThenWritesTheRows) {
    game.world().sector.sweep_row = 30;
    arrive(20, 2);
    arrive(30, 1);
    // Lets the timer of 3 run out, so the third arrival comes as a report of its own.
    game.run(4);
    arrive(20, 5);
    game.run(3);
    EXPECT_TRUE(sweep_answer_is_outdated(game.world().sector));
    game.run(10);
    // Both rows start with 10, so row 20 ends at 10 + 2 + 5 = 17 and row 30 at 11. Row 20 had two
    // arrivals but is written once, after the last report.
    EXPECT_EQ(reports(), (std::vector<std::string>{"add 20:2", "add 30:1", "add 20:5", "write 20:17", "write 30:11"}));
}

TEST_F(TransferReport, LeavesWhenTheGameEnds) {
    arrive(20, 2);
    // No frame is run before the closing, so the report cannot wait for its timer, yet it still
    // leaves ahead of the row.
    game.close_for(1);
    EXPECT_EQ(reports(), (std::vector<std::string>{"add 20:2", "write 20:12"}));
}

}  // namespace
}  // namespace suns
