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
    EXPECT_TRUE(game.world().menus.menuhelp);
    EXPECT_EQ(frames_of(game, spr_stats, 4).size(), 2u) << "the planet page's icon, and the statistics icon";
    game.click(help_button);
    EXPECT_FALSE(game.world().menus.menuhelp);
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::planetmenu);
}

// Either would hide the other, and a tap on the help text would work the settings band under it.
TEST(HelpPanel, AndTheSettingsScreenCloseEachOtherSoNoTapOnTheHelpStartsANewGame) {
    for (const Vec2 window : {Vec2{1920, 1080}, Vec2{1080, 1920}}) {
        TestGame game;
        game.window.pixels = window;
        game.run();
        const Vec2 room = game.world().camera.room;
        const Vec2 help_button{40, room.y - 40};
        const Menus& menus = game.world().menus;

        game.click(help_button);
        game.click(settings_gear_place(room));
        EXPECT_EQ(menus.menuplanet, Overlay::settingsscreen);
        EXPECT_FALSE(menus.menuhelp);
        EXPECT_TRUE(frames_of(game, spr_action, 3).empty()) << "no help page";

        game.click(help_button);
        EXPECT_TRUE(menus.menuhelp);
        EXPECT_EQ(menus.menuplanet, Overlay::nooverlay);
        game.click({room.x / 4, room.y / 2});
        EXPECT_FALSE(game.game().is_over()) << "a tap on the help text, where the NEW GAME band was";
        EXPECT_FALSE(game.world().ending.nosave);

        game.tap_key(Key::backspace);
        game.run();
        EXPECT_EQ(menus.menuplanet, Overlay::settingsscreen);
        EXPECT_FALSE(menus.menuhelp);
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
        game.world().menus.menuhelp = true;
        game.run(2);
        const auto second_icon_y = [&game] { return frames_of(game, spr_action, 3).at(0).at.y; };
        EXPECT_EQ(second_icon_y(), 820 * factor - 6) << "the offset is at least 1 once shown";

        hold_at(game, {panel_width - 5, 500});
        EXPECT_EQ(game.world().menus.roll2, 475);
        EXPECT_EQ(second_icon_y(), 820 * factor - 2850);
    }
}

TEST(HelpPanel, ShowsOnAFieldOfRocksToo) {
    TestGame game;
    game.home().integrity() = 0;
    game.world().menus.menuhelp = true;
    game.run();
    EXPECT_TRUE(game.shows_text("STATISTICS"));
}

}  // namespace
}  // namespace suns
