#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "views/menu_fixture.h"

namespace suns {
namespace {

using Gauges = std::array<double, 4>;

void set_gauges(Planet planet, const Gauges& gauges) {
    std::copy(gauges.begin(), gauges.end(), planet.gauges().begin());
}

Gauges gauges_of(Planet planet) {
    Gauges gauges{};
    std::copy(planet.gauges().begin(), planet.gauges().end(), gauges.begin());
    return gauges;
}

TEST(GaugeSliders, AnEarlierGaugeSqueezesTheLaterOnes) {
    const struct {
        Gauges stored;
        std::optional<Vec2> drag;  ///< Held for a frame, at an x along the bars and a y.
        Gauges shown;
        double free;
    } cases[] = {
        {{40, 40, 40, 10}, {}, {40, 40, 20, 0}, 0},
        {{10, -5, 20, 30}, {}, {10, 0, 20, 30}, 40},
        {{10, 20, 30, 10}, Vec2{180, 75}, {90, 10, 0, 0}, 0},
        {{10, 20, 30, 10}, Vec2{120, 100}, {60, 40, 0, 0}, 0},  // In the bands of both the first two.
        {{10, 20, 30, 10}, Vec2{0, 75}, {10, 20, 30, 10}, 30},  // On the bar's very end.
        {{0, 0, 0, 0}, Vec2{50, 225}, {0, 0, 0, 25}, 75},
    };
    for (const auto& [stored, drag, shown, free] : cases) {
        TestGame game;
        set_gauges(game.home(), stored);
        open_planet_menu(game);
        if (drag) hold_at(game, {gauge_column + drag->x, drag->y});
        EXPECT_EQ(gauges_of(game.home()), shown) << stored[0] << " " << stored[1] << " " << stored[2];
        EXPECT_EQ(game.world().menus.totalstats, free);
    }
}

TEST(GaugeSliders, TakeNoTouchWhileThePanelSlidesIn) {
    TestGame game;
    set_gauges(game.home(), {10, 20, 30, 10});
    game.click(planet_menu_button_place(landscape_room));
    hold_at(game, {gauge_column + 180, 75});
    EXPECT_EQ(game.home().varress(), 10);
}

TEST(ColorPickers, DragTheHomePlanetsColoursInBandsThatOverlapInLandscape) {
    const struct {
        Vec2 window;
        Vec2 at;
        Color first;
        Color second;
    } cases[] = {
        {{1920, 1080}, {1840, 150}, {100, 100, 0}, {51, 26, 0}},       // Between red and green of the first colour.
        {{1920, 1080}, {1720, 225}, {83, 41, 0}, {51, 26, 100}},       // Blue of the second.
        {{1080, 1920}, {607.5 - 80, 152}, {83, 41, 0}, {100, 26, 0}},  // Portrait: red of the second alone.
    };
    for (const auto& [window, at, first, second] : cases) {
        TestGame game;
        game.window.pixels = window;
        game.run();
        open_planet_menu(game);
        hold_at(game, at);
        EXPECT_EQ(game.home().planetcolor(), first) << at.x << ", " << at.y;
        EXPECT_EQ(game.home().planetcolor2(), second) << at.x << ", " << at.y;
    }
}

TEST(ColorPickers, OpeningTheMenuAtHomeWritesTheSavedColours) {
    TestGame game;
    game.world().settings.color = {255, 255, 255};
    const Planet other = look_at_planet_of(game, game.player());
    const Color before = game.home().planetcolor();
    open_planet_menu(game);
    EXPECT_EQ(game.home().planetcolor(), before) << "not from another planet of the player";
    EXPECT_TRUE(frames_of(game, spr_action, 1).empty());
    other.set_idnow(noplayer);

    game.look_at(home_row);
    game.run();
    EXPECT_EQ(game.home().planetcolor(), colors::white);
}

TEST(GaugeFlashes, AFlashWaitsForTheMenuAndShowsForItsFullCount) {
    TestGame game;
    game.world().menus.flash(StatKind::statship) = {colors::green, 100};
    game.run(50);
    game.click(planet_menu_button_place(landscape_room));
    game.run(80);
    EXPECT_EQ(game.world().menus.flash(StatKind::statship).alarmjaugevar, 18);
    EXPECT_EQ(frames_of(game, spr_stats, 1).at(0).look.tint, colors::green);
    game.run(19);
    EXPECT_EQ(game.world().menus.flash(StatKind::statship).jaugevar, colors::white);
    EXPECT_EQ(frames_of(game, spr_stats, 1).at(0).look.tint, colors::black);
}

}  // namespace
}  // namespace suns
