/*
 * Opens the planet menu in a simulated game and checks its gauge bars, colour pickers, flashing
 * icons and layout. The tests set world state or press at room coordinates, run frames, then read
 * planets, menus or the marks left on the canvas. Helpers in the middle turn those marks into
 * rectangles, so that the layout test compares what was really drawn. Bar positions hold for a
 * settled panel, hence the calls to open_planet_menu first.
 */
#include "views/gauge_block.h"

#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "platform/text.h"
#include "views/menu_fixture.h"

namespace suns {
namespace {

using Gauges = std::array<double, 4>;

// Takes the planet by value and still changes the game, since a Planet refers to the stored
// planet. Nothing is clamped here, so a test can start from negatives or from sums above 100.
void set_gauges(Planet planet, const Gauges& gauges) {
    std::copy(gauges.begin(), gauges.end(), planet.gauges().begin());
}

Gauges gauges_of(Planet planet) {
    Gauges gauges{};
    std::copy(planet.gauges().begin(), planet.gauges().end(), gauges.begin());
    return gauges;
}

// Shares are granted from the top, a gauge getting at most what those before it left of 100.
// Stored 40, 40, 40, 10 becomes 40, 40, 20, 0. A negative gauge counts as 0, so 10, -5, 20, 30
// leaves 40 free.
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
        // A bar is 200 wide for 100 points, so x = 180 asks for 90 and the second gauge keeps 10
        // of its 20. At y = 100 the touch asks for 60 in both of the first two, and the second
        // gets the remaining 40.
        if (drag) hold_at(game, {gauge_column + drag->x, drag->y});
        EXPECT_EQ(gauges_of(game.home()), shown) << stored[0] << " " << stored[1] << " " << stored[2];
        EXPECT_EQ(game.world().menus.free_share, free);
    }
}

TEST(GaugeSliders, TakeNoTouchWhileThePanelSlidesIn) {
    TestGame game;
    set_gauges(game.home(), {10, 20, 30, 10});
    game.click(planet_menu_button_place(landscape_room));
    // Pressed while the panel is still on its way. On the settled bar this point would give 90, so
    // an unchanged 10 shows that the touch was ignored.
    hold_at(game, {gauge_column + 180, 75});
    EXPECT_EQ(game.home().resource_gauge(), 10);
}

// A picker bar gives 2.5 per pixel, so a touch 40 px from its left end yields 100. That end is at
// 1920 - 120 = 1800 in the first case and at 607.5 - 120 = 487.5 in portrait. Untouched components
// keep the planet's starting colours.
TEST(ColorPickers, DragTheHomePlanetsColoursInBandsThatOverlapInLandscape) {
    const struct {
        Vec2 window;
        Vec2 at;
        Color first;
        Color second;
    } cases[] = {
        {{1920, 1080}, {1840, 150}, {100, 100, 0}, {51, 26, 0}},       // Between red and green of the first colour.
        {{1920, 1080}, {1690, 225}, {83, 41, 0}, {51, 26, 100}},       // Blue of the second, from 1920 - 270.
        {{1080, 1920}, {607.5 - 80, 152}, {83, 41, 0}, {100, 26, 0}},  // Portrait: red of the second alone.
    };
    for (const auto& [window, at, first, second] : cases) {
        TestGame game;
        game.window.pixels = window;
        game.run();
        open_planet_menu(game);
        hold_at(game, at);
        EXPECT_EQ(game.home().first_color(), first) << at.x << ", " << at.y;
        EXPECT_EQ(game.home().second_color(), second) << at.x << ", " << at.y;
    }
}

TEST(ColorPickers, OpeningTheMenuAtHomeWritesTheSavedColours) {
    TestGame game;
    game.world().settings.first_color = {255, 255, 255};
    const Planet other = look_at_planet_of(game, game.player());
    const Color before = game.home().first_color();
    open_planet_menu(game);
    EXPECT_EQ(game.home().first_color(), before) << "not from another planet of the player";
    EXPECT_TRUE(frames_of(game, action_icons, 1).empty());
    other.set_owner(no_player);

    // The menu button is not pressed again: having the home planet on view for a frame is enough
    // for the saved white to reach it.
    game.look_at(home_row);
    game.run();
    EXPECT_EQ(game.home().first_color(), colors::white);
}

std::optional<Vec2> place_of_text(TestGame& game, std::string_view text) {
    const Canvas& canvas = game.game().canvas;
    for (const Mark& mark : canvas.marks()) {
        const auto* found = std::get_if<marks::Text>(&mark);
        if (found && canvas.text_of(*found) == text) return found->at;
    }
    return std::nullopt;
}

// Strict comparisons: rectangles that merely share an edge count as apart.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// The black backs of the header's bars: the gauges first, from the top, then any colour pickers.
std::vector<Rect> header_bars(TestGame& game) {
    // Marks are picked by their looks: black, 20 high and ending above y = 275, where the title
    // band begins. Drawing order is kept, and the layout test relies on it when it takes the last
    // bar for a picker.
    std::vector<Rect> bars;
    for (const Mark& mark : game.game().canvas.marks()) {
        const auto* box = std::get_if<marks::Box>(&mark);
        if (box && box->paint.color == colors::black && box->area.height() == 20 && box->area.bottom < 275) {
            bars.push_back(box->area);
        }
    }
    return bars;
}

/// Where a text lies, on one line, every character half an em wide as in a test game.
Rect box_of(const Canvas& canvas, const marks::Text& text) {
    // Twelve characters at size 20 come out 0.5 * 20 * 12 = 120 wide. Right-aligned text ends at
    // its anchor; otherwise the anchor is taken as the left edge.
    const Font font = text.style.font;
    const double width = 0.5 * font.size * static_cast<double>(canvas.text_of(text).size());
    const double left = text.style.align == Align::right ? text.at.x - width : text.at.x;
    const double height = font.line_height();
    const double top = text.style.valign == VAlign::bottom   ? text.at.y - height
                       : text.style.valign == VAlign::middle ? text.at.y - height / 2
                                                             : text.at.y;
    return {left, top, left + width, top + height};
}

std::optional<Rect> text_box(TestGame& game, std::string_view start) {
    const Canvas& canvas = game.game().canvas;
    for (const Mark& mark : canvas.marks()) {
        const auto* text = std::get_if<marks::Text>(&mark);
        if (text && canvas.text_of(*text).starts_with(start)) return box_of(canvas, *text);
    }
    return std::nullopt;
}

// Finds the same mark as text_box. Without a match it gives a default Color, so the layout test
// first asserts that the label has a box.
Color text_color(TestGame& game, std::string_view start) {
    const Canvas& canvas = game.game().canvas;
    for (const Mark& mark : canvas.marks()) {
        const auto* text = std::get_if<marks::Text>(&mark);
        if (text && canvas.text_of(*text).starts_with(start)) return text->style.color;
    }
    return {};
}

/// The amounts beside or under the bars, and any label.
std::vector<Rect> header_texts(TestGame& game) {
    // Selects by the anchor, not the box, so the label of a held button can be among the results.
    const Canvas& canvas = game.game().canvas;
    std::vector<Rect> boxes;
    for (const Mark& mark : canvas.marks()) {
        const auto* text = std::get_if<marks::Text>(&mark);
        if (text && text->at.y < 275) boxes.push_back(box_of(canvas, *text));
    }
    return boxes;
}

enum class Owner { home, colony, faction, other_player };

/// The planet menu's header in every room that the game offers, on each kind of planet: the bars and amounts of the
/// gauges stand clear of the controls on their right, these lie inside the room and clear of each other, and the
/// label of a held button lies over no bar or amount, and where it is in the title band, under the title and white.
TEST(GaugeBlock, InEveryRoomTheHeaderControlsAndLabelsStandClearOfEachOther) {
    for (int mode = 1; mode <= 10; ++mode) {
        for (const bool portrait : {false, true}) {
            for (const Owner owner : {Owner::home, Owner::colony, Owner::faction, Owner::other_player}) {
                TestGame game;
                game.world().settings.screen_mode_number = mode;
                game.world().sector.sector_loaded = true;
                if (portrait) game.window.pixels = {1080, 1920};
                // The room has to follow the mode and window first, since the menu button's place
                // is worked out from it.
                game.run(2);
                if (owner == Owner::colony) look_at_planet_of(game, game.player());
                if (owner == Owner::faction) look_at_planet_of(game, xahor);
                if (owner == Owner::other_player) look_at_planet_of(game, PlayerId{777});
                open_planet_menu(game);
                const std::string room = std::to_string(mode) + (portrait ? " portrait " : " landscape ") +
                                         std::to_string(static_cast<int>(owner));
                const double width = game.world().camera.room.x;

                const std::vector<Rect> bars = header_bars(game);
                const double gauges = frames_of(game, stat_icons, 0).at(0).at.x + 45;
                for (std::size_t one = 0; one < bars.size(); ++one) {
                    EXPECT_GE(bars[one].left, 0) << room;
                    EXPECT_LE(bars[one].right, width) << room;
                    for (std::size_t other = one + 1; other < bars.size(); ++other) {
                        // Both bars are grown first, so they need a gap between them and not
                        // merely separate edges.
                        EXPECT_FALSE(overlap(bars[one].grown(2), bars[other].grown(2)))
                            << room << ": " << one << ", " << other;
                    }
                }

                // The action icon's frame is 128 px wide, the guild's and the decolonize button's 96.
                double controls = width;
                // Finds the left edge of the leftmost button from centres and half widths. With no
                // button drawn, controls stays at the room's width.
                for (const auto& [image, frame, half] :
                     {std::tuple{&action_icons, 1, 64.0}, {&leave_icons, 0, 48.0}, {&leave_icons, 1, 48.0}}) {
                    for (const marks::Picture& picture : frames_of(game, *image, frame)) {
                        EXPECT_GE(picture.at.x - half, 0) << room;
                        EXPECT_LE(picture.at.x + half, width) << room << ": inside the room";
                        controls = std::min(controls, picture.at.x - half);
                    }
                }
                // The drawn swords reach 55 px above their centre and 50 below, the guild's banner 46 below, and the
                // planet of the menu button above them 28 px below its own.
                for (const marks::Picture& swords : frames_of(game, action_icons, 1)) {
                    // Together the limits keep the swords' centre at least 28 + 55 = 83 below the
                    // menu icon's and no lower than 275 - 50 = 225.
                    const double menu_icon = frames_of(game, gear_icons, 1).at(0).at.y;
                    EXPECT_GE(swords.at.y - 55, menu_icon + 28) << room << ": under the planet-menu button";
                    EXPECT_LE(swords.at.y + 50, 275) << room << ": above the title band";
                }
                for (const marks::Picture& banner : frames_of(game, leave_icons, 1)) {
                    EXPECT_LE(banner.at.y + 46, 275) << room << ": above the title band";
                }
                const auto guild = frames_of(game, leave_icons, 1);
                if (!guild.empty()) {
                    const Vec2 conquer = frames_of(game, action_icons, 1).at(0).at;
                    // Beside means centres at least 48 + 64 = 112 apart. Under means 98 lower,
                    // which is the swords' reach of 50 plus half of the banner's 96.
                    const bool beside = guild[0].at.x + 48 <= conquer.x - 64;
                    const bool under = guild[0].at.x == conquer.x + 1 && guild[0].at.y - conquer.y >= 98;
                    EXPECT_TRUE(beside || under) << room;
                }
                if (owner == Owner::home) controls = std::min(controls, bars.back().left);  // The pickers.
                EXPECT_LE(gauges + 200 + 10, controls) << room;

                // An amount that is not drawn makes value() throw. Its x then tells which of the
                // two layouts is in use, beside the bar or under it.
                const Vec2 amount =
                    place_of_text(game, string_add_delimiter(game.world().viewed_planet().resources())).value();
                if (amount.x > gauges + 200) {
                    EXPECT_GE(controls - amount.x, 100) << room << ": ten digits beside the bar";
                } else {
                    EXPECT_EQ(amount.x, gauges) << room;
                    EXPECT_GT(amount.y, 85) << room << ": under the bar of raw material";
                }

                // The places are taken from the menu at rest, before the first press. An absent
                // button gets an empty Picture, whose null image makes the loop skip it.
                const std::vector<std::pair<marks::Picture, std::string>> held = {
                    {frames_of(game, leave_icons, 1).empty() ? marks::Picture{} : guild.at(0), "Click 3 time"},
                    {frames_of(game, leave_icons, 0).empty() ? marks::Picture{} : frames_of(game, leave_icons, 0).at(0),
                     "Click 3 time"},
                    {frames_of(game, action_icons, 1).empty() ? marks::Picture{}
                                                              : frames_of(game, action_icons, 1).at(0),
                     "Conquer"}};
                for (const auto& [button, label] : held) {
                    if (!button.image) continue;
                    game.press(button.at + Vec2{1, 1});
                    const std::optional<Rect> box = text_box(game, label);
                    ASSERT_TRUE(box) << room << ": " << label;
                    for (const Rect& bar : bars) EXPECT_FALSE(overlap(*box, bar.grown(2))) << room << ": " << label;
                    // Applies to a label that reaches into the title band, from 275 to 340. One
                    // from 310 to 330 passes the height check; one from 280 to 300 does not.
                    if (box->bottom > 275 && box->top < 340) {
                        EXPECT_EQ(text_color(game, label), colors::white)
                            << room << ": " << label << " in the title band";
                        EXPECT_GT(box->top, 300) << room << ": under the title";
                    }
                    for (const Rect& text : header_texts(game)) {
                        // The list can hold the label itself, which would otherwise be found to
                        // overlap itself.
                        EXPECT_TRUE(text == *box || !overlap(*box, text)) << room << ": " << label << " over a text";
                    }
                    game.release();
                    game.run();
                    // The press just made must not carry over into the next button's label.
                    game.world().menus.guild_clicks = 0;
                    game.world().menus.leave_clicks = 0;
                }
            }
        }
    }
}

TEST(GaugeFlashes, AFlashWaitsForTheMenuAndShowsForItsFullCount) {
    TestGame game;
    game.world().menus.flash(StatKind::ships) = {colors::green, 100};
    game.run(50);
    game.click(planet_menu_button_place(landscape_room));
    // The count stood still for the 50 frames without the menu. The click ran two frames, press
    // and release, so 100 - 2 - 80 = 18 are left.
    game.run(80);
    EXPECT_EQ(game.world().menus.flash(StatKind::ships).frames_left, 18);
    EXPECT_EQ(frames_of(game, stat_icons, 1).at(0).look.tint, colors::green);
    // Eighteen frames use up the count and one more shows the result: white is stored for no
    // flash, and the icon is drawn black.
    game.run(19);
    EXPECT_EQ(game.world().menus.flash(StatKind::ships).color, colors::white);
    EXPECT_EQ(frames_of(game, stat_icons, 1).at(0).look.tint, colors::black);
}

TEST(GaugeFlashes, TheMenuShowsTheWorkOfThePlanetOnViewAlone) {
    TestGame game;
    Menus& menus = game.world().menus;
    View& view = game.world().view;
    const auto ships = static_cast<std::size_t>(StatKind::ships);
    WorkReport report{.planet = 25, .shared_out = true};
    report.note(StatKind::ships, Work::too_dear);
    report.note(StatKind::research, Work::paid, 10);
    report.note(StatKind::research, Work::idle);  // Leaves the paid step's flash.
    EXPECT_EQ(report.outcomes[ships].frames, 100);

    // The report is for planet 25, so with 24 on view show_work must leave the flashes and the
    // free share alone.
    view.planet_on_view = 24;
    menus.free_share = 30;
    show_work(menus, view, report);
    EXPECT_EQ(menus.flash(StatKind::ships).color, colors::white);
    EXPECT_EQ(menus.free_share, 30);

    // Now the planets match: too dear shows red, a paid step green, and the shared-out report
    // brings the free share down from 30 to 0.
    view.planet_on_view = 25;
    menus.flash(StatKind::defence) = {colors::green, 7};
    show_work(menus, view, report);
    EXPECT_EQ(menus.flash(StatKind::ships).color, colors::red);
    EXPECT_EQ(menus.flash(StatKind::ships).frames_left, 100);
    EXPECT_EQ(menus.flash(StatKind::research).color, colors::green);
    EXPECT_EQ(menus.flash(StatKind::research).frames_left, 10);
    EXPECT_EQ(menus.flash(StatKind::defence).frames_left, 7);  // An idle gauge leaves its running flash alone.
    EXPECT_EQ(menus.free_share, 0);
}

}  // namespace
}  // namespace suns
