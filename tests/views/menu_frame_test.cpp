/*
 * Checks the corner buttons, the overlay that they switch and the conditions that close or hide
 * it. Clicks land on places computed from the room's size, and the results are read from the
 * menus' state and from the pictures drawn. Some tests set the zoom, a timer or the planet's
 * integrity directly to bring about a state without playing up to it.
 */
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
        // The rows run in order on one game, each starting from the overlay that the row before
        // left open. The gear replaces the players' menu but leaves the planet menu standing, as
        // the sixth row shows.
        Overlay to;
    } presses[] = {{gear, Overlay::settings},
                   {gear, Overlay::none},
                   {players_button, Overlay::players_menu},
                   {gear, Overlay::settings},
                   {menu_button, Overlay::planet_menu},
                   {gear, Overlay::planet_menu},
                   {menu_button, Overlay::none},
                   {players_button, Overlay::players_menu},
                   {players_button, Overlay::none}};
    for (const auto& [at, to] : presses) {
        const RequestId awaited = game.game().carrier->awaited_request;
        game.click(at);
        EXPECT_EQ(menus.overlay, to) << at.x << ", " << at.y;
        // A new request is expected after each press but the sixth, the one that leaves the
        // overlay as it was. The old number is read before the click for that comparison.
        EXPECT_EQ(game.game().carrier->awaited_request != awaited, at != gear || to != Overlay::planet_menu)
            << "every change into or out of the players' menu asks for another list";
    }
}

TEST(MenuFrame, ThePanelSlidesInFromTheRight) {
    TestGame game;
    game.click(menu_button);
    const Menus& menus = game.world().menus;
    EXPECT_EQ(menus.slide_target, 0);
    game.run(57);  // With the press and the release, 59 frames of easing.
    // Easing approaches 0 without reaching it in this time, which is why open_planet_menu sets the
    // slide to 0 itself.
    EXPECT_LT(menus.slide, 1);
    EXPECT_GT(menus.slide, 0.9);
}

TEST(MenuFrame, AZoomedOrRepaintedViewClosesTheOverlayAndDrawsNone) {
    TestGame game;
    game.click(gear);
    game.world().zoom.factor = 1.5;
    game.world().zoom.target = 1.5;
    game.run();
    EXPECT_EQ(game.world().menus.overlay, Overlay::none);
    EXPECT_TRUE(game.pictures_of(gear_icons).empty());

    game.world().zoom = {};
    game.click(menu_button);
    game.world().scenery.backdrop.reset();  // As a view does when it changes the scene, before the overlay's turn.
    // Runs the menus alone, because a whole frame would let the view paint a new backdrop first.
    run_menus(game.world(), game.units(), game.game().canvas);
    EXPECT_EQ(game.world().menus.overlay, Overlay::none);
}

TEST(MenuFrame, APendingGalaxyHidesTheOverlayButKeepsIt) {
    TestGame game;
    game.click(gear);
    game.world().timers.generator.set(5);
    // Unlike a zoom, a pending galaxy suppresses the drawing and leaves the overlay's state alone.
    game.run();
    EXPECT_TRUE(game.pictures_of(gear_icons).empty());
    EXPECT_EQ(game.world().menus.overlay, Overlay::settings);
}

TEST(MenuFrame, CornerButtonsAreAbsentOverAFieldOfRocksAndTheStar) {
    TestGame game;
    game.home().integrity() = 0;
    game.click(menu_button);
    game.click(players_button);
    EXPECT_EQ(game.world().menus.overlay, Overlay::none);
    EXPECT_EQ(game.pictures_of(trophy_image).size(), 0u);
    game.click(gear);
    EXPECT_EQ(game.world().menus.overlay, Overlay::settings) << "the gear works everywhere";
}

TEST(MenuFrame, AnUnownedPlanetShowsItsStatistics) {
    TestGame game;
    game.world().menus.page = PlanetPage::research;
    const Row unowned = 25;
    game.planet(unowned).set_owner(no_player);
    game.look_at(unowned);
    EXPECT_EQ(game.world().menus.page, PlanetPage::statistics);
}

TEST(MenuFrame, OnlyTheNearerOfTheZoomAndPlanetMenuButtonsActs) {
    TestGame game;
    const Vec2 zoom = zoom_button_place(game.world().camera, 1);
    const Vec2 between = (zoom + menu_button) / 2;
    // The two points lie 55% and 45% of the way from the zoom button to the menu button. Both are
    // close to the middle, so a small difference in distance decides which button acts.
    const Vec2 nearer_menu = between + (menu_button - zoom) * 0.05;
    const Vec2 nearer_zoom = between - (menu_button - zoom) * 0.05;

    game.click(nearer_menu);
    EXPECT_EQ(game.world().menus.overlay, Overlay::planet_menu);
    EXPECT_EQ(game.world().zoom.target, 1);
    // Closes the menu again, so that the second click starts from no overlay.
    game.click(menu_button);

    game.click(nearer_zoom);
    EXPECT_EQ(game.world().menus.overlay, Overlay::none);
    EXPECT_EQ(game.world().zoom.target, 1.5);
}

}  // namespace
}  // namespace suns
