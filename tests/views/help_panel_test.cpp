/*
 * Checks the help panel, which lies over the left of the room and stays open independently of the
 * overlay beneath it. The tests open it with its corner button or by setting help_open, then tap
 * or drag and read the menus, the settings and the drawn icons. Taps on the panel must not reach
 * what it covers.
 */
#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "views/menu_fixture.h"

namespace suns {
namespace {

TEST(HelpPanel, TheButtonOpensAndClosesItOverAnyOverlay) {
    TestGame game;
    const Vec2 help_button{40, 1080 - 40};
    open_planet_menu(game);
    game.click(help_button);
    EXPECT_TRUE(game.world().menus.help_open);
    EXPECT_EQ(frames_of(game, stat_icons, 4).size(), 2u) << "the planet page's icon, and the statistics icon";
    game.click(help_button);
    EXPECT_FALSE(game.world().menus.help_open);
    EXPECT_EQ(game.world().menus.overlay, Overlay::planet_menu);
}

TEST(HelpPanel, MayStayOpenOverTheSettingsButWhatItCoversThereTakesNoneOfItsTouches) {
    for (const Vec2 window : {Vec2{1920, 1080}, Vec2{1080, 1920}}) {
        TestGame game;
        game.window.pixels = window;
        game.run();
        const Vec2 room = game.world().camera.room;
        const Vec2 help_button{40, room.y - 40};
        // A live reference, so later checks see the changes that the clicks make; mode below is a
        // copy to compare with.
        const World& world = game.world();
        const int mode = world.settings.screen_mode_number;

        game.click(help_button);
        game.click(settings_gear_place(room));
        ASSERT_EQ(world.menus.overlay, Overlay::settings);
        ASSERT_TRUE(world.menus.help_open);

        game.click({room.x / 4, room.y / 2});
        EXPECT_FALSE(game.game().is_over()) << "a tap on the advice, over the NEW GAME band";
        EXPECT_FALSE(world.ending.keep_new_game);
        game.click({room.x / 4, room.y / 3});
        EXPECT_EQ(world.settings.screen_mode_number, mode) << "a tap on the advice, over the screen-mode band";
        // In landscape the panel ends at 960, so x = 1440 lies beside it. In portrait it fills the
        // whole 607.5 and leaves no free part to tap.
        if (!world.view.portrait) {
            game.click({3 * room.x / 4, room.y / 3});
            EXPECT_NE(world.settings.screen_mode_number, mode) << "the band beside the panel";
        }

        const Vec2 moved_room = world.camera.room;  // The screen mode chooses the room.
        game.click({40, moved_room.y - 40});
        ASSERT_FALSE(world.menus.help_open);
        const int shown = world.settings.screen_mode_number;
        // The same relative spot that did nothing under the panel now changes the mode, which
        // shows that it was the panel that held the touch back.
        game.click({moved_room.x / 4, moved_room.y / 3});
        EXPECT_NE(world.settings.screen_mode_number, shown) << "with the panel closed";
    }
}

TEST(HelpPanel, ItsPagesLieFartherApartInPortraitAndScrollWithTheBar) {
    const struct {
        Vec2 window;
        double panel_width;
        double factor;
    } cases[] = {{{1920, 1080}, 960, 1}, {{1080, 1920}, 607.5, 1.5}};
    for (const auto& [window, panel_width, factor] : cases) {
        TestGame game;
        game.window.pixels = window;
        game.world().menus.help_open = true;
        game.run(2);
        const auto second_icon_y = [&game] { return frames_of(game, action_icons, 3).at(0).at.y; };
        // The pages shift by 6 px per unit of scroll: at offset 1 the icon stands at 820 - 6 = 814
        // in landscape and 1230 - 6 = 1224 in portrait.
        EXPECT_EQ(second_icon_y(), 820 * factor - 6) << "the offset is at least 1 once shown";

        // The scroll bar runs along the panel's right edge. Holding it at y = 500 gives 475, and
        // 475 * 6 = 2850 is the shift expected below.
        hold_at(game, {panel_width - 5, 500});
        EXPECT_EQ(game.world().menus.help_scroll, 475);
        EXPECT_EQ(second_icon_y(), 820 * factor - 2850);
    }
}

TEST(HelpPanel, ShowsOnAFieldOfRocksToo) {
    TestGame game;
    game.home().integrity() = 0;
    game.world().menus.help_open = true;
    game.run();
    EXPECT_TRUE(game.shows_text("STATISTICS"));
}

}  // namespace
}  // namespace suns
