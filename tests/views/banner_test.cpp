/*
 * Tests the notification banner through a running game: what it says, how long it stays, where it
 * slides and what its button does. The fixture finds the banner in the drawn marks, by the endings
 * of its texts and by the icon at its button. Most tests first call wake() to get past the opening
 * frames, then show(), which puts one notification in place and runs its first frame. Frame counts
 * in the tests therefore start at one, not at zero.
 */
#include "views/banner.h"

#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "support/test_game.h"

namespace suns {
namespace {

using enum InfoKind;

constexpr Row colony_row = 25;

class Banner : public testing::Test {
protected:
    /// The game is three frames old, so the banner wakes in 97.
    void wake() { game.run(97); }

    /// The banner's text in the last frame, or nothing.
    std::string shown() {
        // Knows three endings only; a banner with other words gives an empty string here, which is
        // why the test of all kinds uses shows_text().
        std::string banner;
        for (const std::string& text : game.texts()) {
            for (const std::string_view end : {" is under attack !", " on your home planet", " has been conquered "}) {
                if (text.ends_with(end)) banner = text;
            }
        }
        return banner;
    }

    /// Starts afresh with this one notification.
    void show(Notification news) {
        // The queue is replaced, not added to, and the display cancelled, so that a test need not
        // wait out the 600 frames of the notification before.
        world.notifications.queue = {std::move(news)};
        world.notifications.display.cancel();
        game.run();
    }

    // In a room of 1920 by 1080 this is (1760, 180).
    Vec2 button() const { return {world.camera.room.x * 11 / 12, world.camera.room.y / 6}; }

    /// The planet icon at the button's height; the menus' corner buttons are gears of the same image.
    std::vector<marks::Picture> banner_buttons() const {
        std::vector<marks::Picture> buttons;
        for (const marks::Picture& picture : game.pictures_of(gear_icons)) {
            // The height is compared exactly, so button() must work it out to the same value as
            // the drawing does.
            if (picture.frame == 1 && picture.at.y == button().y) buttons.push_back(picture);
        }
        return buttons;
    }

    TestGame game;
    // Must stay below game: members are initialised in the order of declaration, and this one
    // refers into it.
    World& world = game.world();
};

TEST_F(Banner, ShowsTenNotificationsTenSecondsEachAndDropsTheRest) {
    Notifications& banner = world.notifications;
    banner.add("", attacked, 3);  // Never shown, and it takes no slot.
    // One more than the ten that are kept, so P11 must not show.
    for (int news = 1; news <= 11; ++news) banner.add("P" + std::to_string(news), attacked, news);

    std::vector<std::pair<std::string, int>> runs;  // What showed, and for how many frames in a row.
    for (int frame = 0; frame < 97 + 10 * 600 + 50; ++frame) {
        game.run();
        const std::string text = shown();
        // A change of text starts a new run, so the names must differ for notifications that
        // follow each other without a gap.
        if (runs.empty() || runs.back().first != text) runs.emplace_back(text, 0);
        ++runs.back().second;
    }

    // A blank run, ten notifications and a blank run. Of the 6147 frames, 96 come before the first
    // notification and 6000 go to the ten, which leaves 51 blank at the end.
    ASSERT_EQ(runs.size(), 12u);
    // With the three frames from the start of the game that makes 99 blank ones, so P1 appears in
    // frame 100, the last that wake() would run.
    EXPECT_EQ(runs.front(), (std::pair<std::string, int>{"", 96}));
    for (int news = 1; news <= 10; ++news) {
        EXPECT_EQ(runs[news], (std::pair{"P" + std::to_string(news) + " is under attack !", 600}));
    }
    EXPECT_EQ(runs.back().first, "");
    EXPECT_TRUE(banner.queue.empty());
}

TEST_F(Banner, EachKindHasItsOwnWords) {
    wake();
    const struct {
        InfoKind kind;
        std::string value, text;
    } cases[] = {
        {gathered, "0", "During your absence you brought back 0 resources on your home planet"},
        {built, "12", "During your absence you built 12 ships on your home planet"},
        {lost, "83", "During your absence you lost 83 ships on your home planet"},
        {attacked, "Aleph", "Aleph is under attack !"},
        {conquered, "Aleph", "Aleph has been conquered "},
        {colonised, "Aleph", "You colonized Aleph"},
        {arrived, "Aleph", "Your ships have arrived on Aleph"},
        {terraformed, "Aleph", "Terraformation of Aleph in progress"},
        {players_menu_closed, " ", "if you stay too long in the players' menu, then multiplayer actions will not load"},
    };
    for (const auto& [kind, value, text] : cases) {
        show({value, kind, home_row});
        EXPECT_TRUE(game.shows_text(text)) << text;
    }
}

TEST_F(Banner, TakesTheColoursOfItsPlanetAndSlidesInFromTheRight) {
    wake();
    const Planet colony = game.planet(colony_row);
    // The two colours differ, so the tint below shows which one was used.
    colony.set_colors(Color{200, 10, 10}, Color{20, 0, 90});
    show({"Aleph", attacked, colony_row});
    game.run(80);

    const std::vector<marks::Picture> buttons = banner_buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].look.tint, colony.first_color());
    EXPECT_NEAR(buttons[0].at.x, button().x, 1) << "within a pixel of its place after 81 frames";

    // 81 + 415 = 496 frames shown, out of 600.
    game.run(415);
    ASSERT_EQ(banner_buttons().size(), 1u);
    EXPECT_NEAR(banner_buttons()[0].at.x, button().x, 1) << "still in place 104 frames before its end";
    // Now 506 frames: six into the last hundred, and the button must already be past the right
    // edge.
    game.run(10);
    ASSERT_EQ(banner_buttons().size(), 1u);
    EXPECT_GT(banner_buttons()[0].at.x, world.camera.room.x) << "gone in its last hundred frames";
}

TEST_F(Banner, ItsButtonOpensThePlanetUnlessAMenuIsOpen) {
    wake();
    const struct {
        Overlay overlay;
        double below;  ///< How far below the button's middle the touch is.
        // The first case touches the middle of the button, so only the open menu can stop it. The
        // other two lie on either side of the edge of its reach, between 69 and 71.
        bool opens;
    } cases[] = {{Overlay::settings, 0, false}, {Overlay::none, 71, false}, {Overlay::none, 69, true}};
    for (const auto& [overlay, below, opens] : cases) {
        SCOPED_TRACE(below);
        // Set again for each case, so that a planet opened by one cannot pass for the result of
        // the next.
        world.view.level = ViewLevel::galaxy;
        world.menus.overlay = overlay;
        show({"Aleph", attacked, colony_row});
        game.press(button() + Vec2{0, below});  // The band has hardly begun to slide in.
        // Checked before the release: the press alone must open the planet.
        EXPECT_EQ(world.view.level == ViewLevel::planet, opens);
        game.release();
    }
    // These hold for the last case, the one that opens the planet.
    EXPECT_EQ(world.view.planet_on_view, colony_row);
    EXPECT_EQ(world.view.system_on_view, game.planet(colony_row).star_system());
    // The touch leaves the notification in the queue.
    EXPECT_EQ(world.notifications.queue.size(), 1u);
}

TEST_F(Banner, ItsLinesKeepClearOfTheButtonInEitherOrientation) {
    wake();
    for (const Vec2 window : {Vec2{1920, 1080}, Vec2{1080, 1920}}) {
        game.window.pixels = window;
        game.run();
        show({"a name long enough to fill the band, and then to go on for another line or two", attacked, 0});
        game.run(100);
        int lines_checked = 0;
        for (const Mark& mark : game.game().canvas.marks()) {
            const auto* text = std::get_if<marks::Text>(&mark);
            if (!text || !game.game().canvas.text_of(*text).ends_with(" is under attack !")) continue;
            // The text is taken as centred on its position, so half the wrap width reaches to its
            // right edge, which must end more than 36 short of the button's middle.
            EXPECT_LT(text->at.x + text->style.wrap_width / 2, button().x - 36) << window.x;
            // Keeps the check above from being met by a band that is merely narrow.
            EXPECT_GT(text->style.wrap_width, world.camera.room.x / 2);
            ++lines_checked;
        }
        // Without this count the loop would also pass if no banner were drawn at all.
        EXPECT_EQ(lines_checked, 1);
    }
}

}  // namespace
}  // namespace suns
