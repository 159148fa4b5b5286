/*
 * Works the settings screen and the distance slider by pointer, keys and wheel, and reads the
 * outcome from the world, the game's ending and the log. The screen is opened through its gear,
 * and its bands are found as shares of the room's height. Since one band changes that very room, a
 * point has to be worked out after the frame that changes it. Outside the settings screen the
 * slider shows for a limited time near the bottom of the room.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "galaxy/saves.h"
#include "views/menu_fixture.h"
#include "views/screen_modes.h"

namespace suns {
namespace {

// Returns nothing because ASSERT_EQ needs a void function. If it fails it leaves this helper and
// not the calling test, which goes on without the screen.
void open_settings(TestGame& game) {
    game.click(settings_gear_place(game.world().camera.room));
    ASSERT_EQ(game.world().menus.overlay, Overlay::settings);
}

/// The middle of a band of the settings screen, which is `share` of the room's height down.
Vec2 band_point(TestGame& game, double share) {
    const Vec2 room = game.world().camera.room;
    return {room.x / 2, room.y * share};
}

TEST(SettingsScreen, TheScreenModeBandCyclesThroughNineModes) {
    // Mode 2 is passed over: 1 leads to 3, though a stored 2 still moves on to 3. After 10 comes 1
    // again.
    const struct {
        int from;
        int to;
    } cases[] = {{1, 3}, {3, 4}, {9, 10}, {10, 1}, {2, 3}};
    for (const auto& [from, to] : cases) {
        TestGame game;
        game.world().settings.screen_mode_number = from;
        game.run(2);
        open_settings(game);
        game.press(band_point(game, 1.0 / 3));
        // The room changes size while the pointer is down, and these frames must not step the mode
        // again.
        game.run(10);
        game.release();
        EXPECT_EQ(game.world().settings.screen_mode_number, to) << "from " << from << ", once for a long press";
        game.run(2);
        EXPECT_EQ(game.world().menus.overlay, Overlay::settings);
        EXPECT_EQ(game.world().camera.room, screen_mode(to)->landscape);
    }
}

TEST(SettingsScreen, QuitGameActsOnAReleaseAfterAPressInItsBand) {
    TestGame game;
    open_settings(game);
    game.drag(band_point(game, 1.0 / 6), band_point(game, 0.25));
    EXPECT_FALSE(game.game().is_over()) << "slid out of the band before the release";
    game.click(band_point(game, 1.0 / 6));
    EXPECT_TRUE(game.game().is_over());
    // Quitting and starting a new game both end the game, and this flag tells them apart.
    EXPECT_FALSE(game.world().ending.keep_new_game);
}

TEST(SettingsScreen, NewGameWantsThePressOnItsOwnBandOfAnOpenScreen) {
    TestGame game;
    game.world().settings.screen_mode_number = 9;
    game.run(2);
    open_settings(game);
    // The mode band's press makes a smaller room, in which the pointer may come up over "NEW GAME".
    game.press(band_point(game, 1.0 / 3));
    // Puts the smaller room in place before the next point is worked out from it.
    game.run();
    game.move_to(band_point(game, 0.5));
    game.release();
    EXPECT_EQ(game.world().settings.screen_mode_number, 10);
    EXPECT_FALSE(game.game().is_over());

    // A press made before the screen was opened, here by Backspace, does not count either.
    game.tap_key(Key::backspace);
    game.press(band_point(game, 0.5));
    game.tap_key(Key::backspace);
    ASSERT_EQ(game.world().menus.overlay, Overlay::settings);
    game.release();
    EXPECT_FALSE(game.game().is_over());
}

TEST(SettingsScreen, NewGameLeavesAFirstStartBehind) {
    TestGame game;
    const PlayerId player = game.player();
    open_settings(game);
    game.click(band_point(game, 0.5));
    EXPECT_TRUE(game.game().is_over());
    EXPECT_TRUE(game.world().ending.keep_new_game);

    game.close_for(1);
    EXPECT_NE(game.player(), player);
    EXPECT_GT(game.home().size(), 0) << "a new galaxy";
}

TEST(SettingsScreen, ANewGameThatCannotBeWrittenSaysSoAndPlayOnGoes) {
    TestGame game;
    // A folder that bears the save's name keeps a file from being written there, whatever rights
    // the test runs with.
    std::filesystem::create_directory(game.save_folder.path() / galaxy_save_name);
    const double size = game.home().size();
    open_settings(game);
    game.click(band_point(game, 0.5));
    // A failed write has to leave the running game as it was: not over, not marked for replacement
    // and with the same home.
    EXPECT_FALSE(game.game().is_over());
    EXPECT_FALSE(game.world().ending.keep_new_game);
    EXPECT_EQ(game.home().size(), size);
    EXPECT_NE(game.log.str().find("A new game could not be written"), std::string::npos);
}

TEST(DistanceSlider, DraggingSetsTheScaleWithinItsRange) {
    // The target is (x - 640) / 640 and has no limits: 1430 gives about 1.23 and 490 about -0.23.
    // The scale that eases toward it is held between 0.15 and 1, and needs the 200 frames to
    // arrive.
    const struct {
        double x;
        double target;
        double scale;
    } cases[] = {{960, 0.5, 0.5}, {1430, 790.0 / 640, 1}, {490, -150.0 / 640, 0.15}};
    for (const auto& [x, target, scale] : cases) {
        TestGame game;
        open_settings(game);
        const double bar_middle = 1080 - 1080 / 5.0 + 10;
        game.press({x, bar_middle});
        game.run(200);
        game.release();
        EXPECT_NEAR(game.world().view.planet_scale_target, target, 1e-9) << x;
        EXPECT_NEAR(game.world().view.planet_scale, scale, 1e-6) << x;
    }
}

TEST(DistanceSlider, TakesNoTouchUnderThePlanetMenuOrThePlayersMenu) {
    for (const Overlay overlay : {Overlay::none, Overlay::planet_menu, Overlay::players_menu}) {
        TestGame game;
        game.world().menus.overlay = overlay;
        game.world().timers.labels.set(500);
        // This is y 1036, the middle of a bar that runs from 1026 to 1046. An x of 1000 gives 360
        // / 640 = 0.5625, while under a menu the target keeps its starting value of 1.
        hold_at(game, {1000, 1080 - 1080 / 20.0 + 10});
        const double expected = overlay == Overlay::none ? (1000 - 640) / 640.0 : 1;
        EXPECT_NEAR(game.world().view.planet_scale_target, expected, 1e-9) << static_cast<int>(overlay);
    }
}

TEST(DistanceSlider, ShowsForAWhileAfterAWheelTurn) {
    TestGame game;
    // Lets a bar shown since the start go away, so that the wheel alone can bring it back.
    game.run(600);
    const auto bar_is_drawn = [&game] {
        for (const Mark& mark : game.game().canvas.marks()) {
            const auto* box = std::get_if<marks::Box>(&mark);
            if (box && box->area == Rect{640, 1026, 1280, 1046}) return true;
        }
        return false;
    };
    EXPECT_FALSE(bar_is_drawn());
    game.turn_wheel(-1);
    game.run(29);
    EXPECT_TRUE(bar_is_drawn()) << "while the timer runs, the frame in which it runs out included";
    game.run(2);
    EXPECT_FALSE(bar_is_drawn());
}

}  // namespace
}  // namespace suns
