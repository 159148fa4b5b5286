#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "platform/text.h"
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

std::optional<Vec2> place_of_text(TestGame& game, std::string_view text) {
    const Canvas& canvas = game.game().canvas;
    for (const Mark& mark : canvas.marks()) {
        const auto* found = std::get_if<marks::Text>(&mark);
        if (found && canvas.text_of(*found) == text) return found->at;
    }
    return std::nullopt;
}

// The bars must end short of what stands on the right of the header, and an amount beside its bar needs room for ten
// digits; otherwise it goes under its bar. Mode 2 in landscape, which only an old save gives, has no room for both.
TEST(GaugeBlock, InEveryRoomTheBarsAndAmountsStandClearOfTheControlsOnTheRight) {
    for (int mode = 1; mode <= 10; ++mode) {
        for (const bool portrait : {false, true}) {
            for (const bool at_home : {true, false}) {
                if (mode == 2 && !portrait) continue;
                TestGame game;
                game.world().settings.moderatio = mode;
                if (portrait) game.window.pixels = {1080, 1920};
                game.run(2);
                if (!at_home) look_at_planet_of(game, PlayerId{777});
                open_planet_menu(game);

                const double width = game.world().camera.room.x;
                const double controls =
                    at_home ? width - (portrait ? 120 : 240) : frames_of(game, spr_quitplanet, 1).at(0).at.x - 48;
                const double gauges = frames_of(game, spr_stats, 0).at(0).at.x + 45;
                const Vec2 amount =
                    place_of_text(game, string_add_delimiter(game.world().viewed_planet().ress())).value();
                const std::string room = std::to_string(mode) + (portrait ? " portrait" : " landscape");
                EXPECT_LE(gauges + 200, controls) << room;
                if (amount.x > gauges + 200) {
                    EXPECT_GE(controls - amount.x, 100) << room;
                } else {
                    EXPECT_EQ(amount.x, gauges) << room;
                    EXPECT_GT(amount.y, 85) << room << ": under the bar of raw material";
                }
            }
        }
    }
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
