#include "views/menu_frame.h"

#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "support/test_game.h"
#include "views/corner_buttons.h"

namespace suns {
namespace {

constexpr Vec2 room{1920, 1080};
constexpr Vec2 gear = settings_gear_place(room);
constexpr Vec2 menu_button = planet_menu_button_place(room);
constexpr Vec2 players_button = players_menu_button_place(room);

TEST(MenuFrame, CornerButtonsOpenAndCloseTheirOverlays) {
    TestGame game;
    const Menus& menus = game.world().menus;
    const struct {
        Vec2 at;
        Overlay to;
    } presses[] = {{gear, Overlay::settingsscreen},        {gear, Overlay::nooverlay},
                   {players_button, Overlay::playersmenu}, {gear, Overlay::settingsscreen},
                   {menu_button, Overlay::planetmenu},     {gear, Overlay::planetmenu},
                   {menu_button, Overlay::nooverlay},      {players_button, Overlay::playersmenu},
                   {players_button, Overlay::nooverlay}};
    for (const auto& [at, to] : presses) {
        const RequestId awaited = game.game().obj_highscore->get_highscores;
        game.click(at);
        EXPECT_EQ(menus.menuplanet, to) << at.x << ", " << at.y;
        EXPECT_EQ(game.game().obj_highscore->get_highscores != awaited, at != gear || to != Overlay::planetmenu)
            << "every change into or out of the players' menu asks for another list";
    }
}

TEST(MenuFrame, ThePanelSlidesInFromTheRight) {
    TestGame game;
    game.click(menu_button);
    const Menus& menus = game.world().menus;
    EXPECT_EQ(menus.xxmenu, 0);
    game.run(57);  // With the press and the release, 59 frames of easing.
    EXPECT_LT(menus.xxmenulerp, 1);
    EXPECT_GT(menus.xxmenulerp, 0.9);
}

TEST(MenuFrame, AZoomedOrRepaintedViewClosesTheOverlayAndDrawsNone) {
    TestGame game;
    game.click(gear);
    game.world().zoom.zoom = 1.5;
    game.world().zoom.zoomlerp = 1.5;
    game.run();
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::nooverlay);
    EXPECT_TRUE(game.pictures_of(spr_engrenage).empty());

    game.world().zoom = {};
    game.click(menu_button);
    game.world().scenery.surf.reset();  // As a view does when it changes the scene, before the overlay's turn.
    scr_menuplanet(game.world(), game.units(), game.game().canvas);
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::nooverlay);
}

TEST(MenuFrame, APendingGalaxyHidesTheOverlayButKeepsIt) {
    TestGame game;
    game.click(gear);
    game.world().timers.generator.set(5);
    game.run();
    EXPECT_TRUE(game.pictures_of(spr_engrenage).empty());
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::settingsscreen);
}

TEST(MenuFrame, CornerButtonsAreAbsentOverAFieldOfRocksAndTheStar) {
    TestGame game;
    game.home().integrity() = 0;
    game.click(menu_button);
    game.click(players_button);
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::nooverlay);
    EXPECT_EQ(game.pictures_of(spr_highscore).size(), 0u);
    game.click(gear);
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::settingsscreen) << "the gear works everywhere";
}

TEST(MenuFrame, AnUnownedPlanetShowsItsStatistics) {
    TestGame game;
    game.world().menus.statschoosemenu = PlanetPage::researchpage;
    const Row unowned = 25;
    game.planet(unowned).set_idnow(noplayer);
    game.look_at(unowned);
    EXPECT_EQ(game.world().menus.statschoosemenu, PlanetPage::statisticspage);
}

TEST(MenuFrame, OnlyTheNearerOfTheZoomAndPlanetMenuButtonsActs) {
    TestGame game;
    const Vec2 zoom = zoom_button_place(game.world().camera, 1);
    const Vec2 between = (zoom + menu_button) / 2;
    const Vec2 nearer_menu = between + (menu_button - zoom) * 0.05;
    const Vec2 nearer_zoom = between - (menu_button - zoom) * 0.05;

    game.click(nearer_menu);
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::planetmenu);
    EXPECT_EQ(game.world().zoom.zoomlerp, 1);
    game.click(menu_button);

    game.click(nearer_zoom);
    EXPECT_EQ(game.world().menus.menuplanet, Overlay::nooverlay);
    EXPECT_EQ(game.world().zoom.zoomlerp, 1.5);
}

}  // namespace
}  // namespace suns
