/*
 * Feeds made-up server answers to the players menu and checks what it draws, asks for and changes
 * in the world. Two helpers build the answers; the fixture opens a tab, lets the carrier ask,
 * answers that request and runs another frame, so the list is on the canvas when a check reads it.
 * Presses then land at points worked out from the room's size, and their effect is read from the
 * world or from the requests the test's network has recorded. After the display is turned two
 * frames are run, because the frame of the turn draws no view.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "platform/text.h"
#include "protocol/record_list.h"
#include "protocol/wire_names.h"
#include "support/test_game.h"
#include "views/chat_tabs.h"
#include "views/score_lists.h"

namespace suns {
namespace {

/// One line of a highscore answer.
std::string score_line(std::string_view name, std::string_view score, std::string_view invitation = "0$0") {
    // Hyphens part the fields and a bar ends the record. The name goes in as base64, but score and
    // invitation go in raw, so a test can pass malformed ones. The fixed 2600000, 20, 3 and 4
    // match the resources, ships, research and defence that the invitation test gives its player.
    return "1.-" + base64_encode(name) + "-" + std::string(score) + "-2600000-20-3-4-Oaks-77-" +
           std::string(invitation) + "-0|";
}

// The text goes in as it is, unlike the name in a highscore line, so a hyphen or a bar in it would
// split the record.
std::string chat_line(std::string_view text, std::string_view sender_id, std::string_view sender) {
    return "1-210000000-" + std::string(text) + "-0-210000000-" + std::string(sender_id) + "--" + std::string(sender) +
           "-1|";
}

// Each test gets a fresh game, so the tab, the scroll and the orientation left by one do not reach
// the next. Within a test, a loop over cases does carry them on.
class PlayersLists : public testing::Test {
protected:
    /// Opens a tab and gives its carrier this answer.
    void show(OnlineTab tab, const std::string& answer) {
        // The first frame makes the carrier ask for the tab's list, and after it awaited_request
        // names the request to answer. The second frame takes the answer in and draws it.
        world.menus.overlay = Overlay::players_menu;
        world.menus.tab = tab;
        world.sector.carrier_dismissed = true;
        game.run();
        game.network.answer(game.game().carrier->awaited_request, answer);
        game.run();
    }

    // Gives the id of the moment, so a loop that answers in every frame has to call it again each
    // time.
    RequestId awaited() { return game.game().carrier->awaited_request; }

    // Declared first because world and room are initialised from it, in the order of declaration.
    TestGame game;
    World& world = game.world();
    // A copy taken at set-up, which follows neither a turned display nor another screen mode.
    // Tests that change those read world.camera.room again.
    const Vec2 room = world.camera.room;
};

// The cell rounds to the nearest million: 2,600,000 reads "> 3 M" and 2,400,000 reads "> 2 M".
// Zero gives an empty cell, and exactly one million still reads as less than one.
TEST(ScoreList, RawMaterialIsShownInMillions) {
    const struct {
        double resources;
        const char* shown;
    } cases[] = {{0, ""}, {1, "< 1 M"}, {1'000'000, "< 1 M"}, {2'600'000, "> 3 M"}, {2'400'000, "> 2 M"}};
    for (const auto& [resources, shown] : cases) EXPECT_EQ(resources_cell(resources), shown) << resources;
}

// An invitation is a name, a dollar sign and an id, so "Elms$99" stores Elms and 99. The player's
// own line is known by name and score together: a total of 41.5 accepts a 41 but not a 40. The
// last two cases stand on the right line but hold no invitation.
TEST_F(PlayersLists, AnInvitationComesOnlyOnThePlayersOwnLine) {
    world.player.name = "Ada";
    world.scores.total = 41.5;
    world.scores.valid = {.resources = 2'600'000, .ships = 20, .research = 3, .defence = 4};
    const struct {
        std::string line;
        std::string invited_to;
    } cases[] = {{score_line("Ada", "41", "Elms$99"), "Elms"},
                 {score_line("Ada", "40", "Elms$99"), ""},
                 {score_line("Bob", "41", "Elms$99"), ""},
                 {score_line("Ada", "41", "0$0"), ""},
                 {score_line("Ada", "41", "Elms"), ""}};
    for (const auto& [line, invited_to] : cases) {
        // Without this the name stored by the first case would still be there in the later ones,
        // which expect none.
        world.player.invited_by_name.clear();
        // Another player's line comes first, so the player's own has to be found further down.
        show(OnlineTab::scores, score_line("Cy", "900") + line);
        EXPECT_EQ(world.player.invited_by_name, invited_to) << line;
        // The id is not cleared between cases, so it is worth a check only where an invitation is
        // expected.
        if (!invited_to.empty()) {
            EXPECT_EQ(world.player.invited_by, PlayerId{99});
        }
    }
}

TEST_F(PlayersLists, OnlyTheFirstRowIsAHeader) {
    // The tail lacks the closing bar, so it is no complete record and is dropped. The player is
    // named like a column title to show that the header is known by its position and not by its
    // text.
    show(OnlineTab::scores, score_line("score", "5") + "tail without an end");
    EXPECT_EQ(game.pictures_of(stat_icons).size(), 4u) << "the header's four icons";
    EXPECT_TRUE(game.shows_text("score")) << "a player so named keeps his name";
    EXPECT_TRUE(game.shows_text("> 3 M"));
    EXPECT_FALSE(game.shows_text("tail without an end"));

    show(OnlineTab::global_chat, chat_line("str", "77", "Bob") + chat_line("hi #1", "78", "Cy"));
    const std::vector<std::string> texts = game.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Global Communication"), 1);
    EXPECT_EQ(game.pictures_of(mail_image).size(), 2u) << "a message that reads \"str\" is a message";
    // The expected line is built from the same values that chat_line wrote, the stamp included, so
    // it follows any change of the message format.
    EXPECT_TRUE(game.shows_text(message_line({.text = "str", .stamp = 210000000, .sender_name = "Bob"})));
    EXPECT_TRUE(game.pictures_of(bin_image).empty()) << "only private messages can be thrown away";
}

TEST_F(PlayersLists, ARunawayAnswerIsCutShort) {
    std::string answer;
    // Each line has bytes that are not valid UTF-8, a hyphen inside the name, a score too large
    // for a double and an invitation of bare separators. There must be more lines than
    // most_records, or the cut is not reached.
    for (int line = 0; line < 5000; ++line) answer += score_line("\xFF\xFE-" + std::string(300, 'x'), "1e999", "$$$");
    show(OnlineTab::scores, answer);
    EXPECT_EQ(game.game().carrier->scores.size(), most_records);
    // Ties the drawing to the cap as well: fewer than 20 marks for each record kept, the rest of
    // the menu included.
    EXPECT_LT(game.game().canvas.marks().size(), 20 * most_records);
}

TEST_F(PlayersLists, AHeldColumnIconSortsTheNextList) {
    show(OnlineTab::scores, score_line("Ada", "5"));
    const struct {
        double x;  // Of the icon: 20 right of its column, which the widths of those before it place.
        std::string_view file;
    } columns[] = {{513, scores_by_resources_file}, {333, scores_file}, {1053, scores_by_defence_file}};
    for (const auto& [x, file] : columns) {
        game.press({x, 45});
        game.release();
        // The newest request has to be read before show runs more frames, which may post others.
        EXPECT_TRUE(game.network.posted.back().url.ends_with(file)) << file;
        EXPECT_EQ(game.network.posted.back().field(lines_field), "10");
        // Answers the list just asked for, so the next icon is pressed over a list that has
        // arrived.
        show(OnlineTab::scores, score_line("Ada", "5"));
    }
}

TEST_F(PlayersLists, PortraitShowsPlaceNameAndScoreAndSortsByScoreAlone) {
    game.window.pixels = {720, 1280};
    game.run(2);
    ASSERT_TRUE(world.view.portrait);
    // Starts from another sort, so a list that kept the sort it came in with would fail the last
    // check.
    world.menus.sort = ScoreSort::ships;
    show(OnlineTab::scores, score_line("Ada", "5"));
    EXPECT_TRUE(game.pictures_of(stat_icons).empty());
    // score_line writes Oaks into each record, so its absence comes from the layout and not from
    // the answer.
    EXPECT_FALSE(game.shows_text("Oaks"));
    EXPECT_TRUE(game.shows_text("Ada"));

    // Every column stands 45 further left: the score's icon is 20 right of 30 - 45 + 30 + 300 + 10.
    game.press({345, 45});
    game.release();
    EXPECT_TRUE(game.network.posted.back().goes_to(scores_file));
}

TEST_F(PlayersLists, TheMemberListScrollsUnderItsHeader) {
    world.menus.guild_panel = GuildPanel::members;
    // Gives the y of the first text that equals the one sought as a whole, so "Ada1" does not find
    // "Ada10", or -1 if none is drawn. It reads the canvas when called, which after a run holds
    // the new frame.
    const auto line_of = [&](std::string_view text) {
        for (const Mark& mark : game.game().canvas.marks()) {
            const auto* shown = std::get_if<marks::Text>(&mark);
            if (shown && game.game().canvas.text_of(*shown) == text) return shown->at.y;
        }
        return -1.0;
    };
    std::string members;
    for (int member = 0; member < 30; ++member) members += score_line("Ada" + std::to_string(member), "5");
    show(OnlineTab::guild, members);
    // The top of the bar is 1, not 0. The offset used further down counts from there.
    ASSERT_EQ(world.menus.scroll, 1);
    const double header = line_of("name");
    const double first = line_of("Ada0");
    const double row_step = line_of("Ada1") - first;
    EXPECT_DOUBLE_EQ(first - header, row_step) << "at the bar's top the members stand as the highscores do";

    // From 1 to 20 is 19 steps of 10 px, hence the 190 px by which the rows move up while the
    // header keeps its place.
    world.menus.scroll = 20;
    game.run();
    EXPECT_EQ(line_of("name"), header);
    EXPECT_EQ(line_of("Ada0"), -1) << "scrolled past the header";
    EXPECT_EQ(line_of("Ada7"), first + 7 * row_step - 190);
    // One row step above Ada7 the line would run into the header, so it is left out of the canvas
    // altogether.
    EXPECT_EQ(line_of("Ada6"), -1);
}

TEST_F(PlayersLists, MessagesStandClearOfTheSeparatorsTheIconsAndTheScrollBar) {
    std::string long_text;
    for (int word = 0; word < 40; ++word) long_text += "words ";
    // Landscape has to come first, since nothing in the loop turns the display back.
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        if (portrait) {
            game.window.pixels = {720, 1280};
            game.run(2);
        }
        show(OnlineTab::private_chat, chat_line(long_text, "78", "Cy") + chat_line("hi", "79", "Di"));
        const Canvas& canvas = game.game().canvas;
        const Vec2 shown_room = world.camera.room;
        std::vector<Rect> separators;
        std::vector<const marks::Text*> messages;
        for (const Mark& mark : canvas.marks()) {
            const auto* box = std::get_if<marks::Box>(&mark);
            // Separators are known by their height of 6 px and messages by a finite wrap width. A
            // new box of that height or another wrapped text in this menu would upset the counts
            // below.
            if (box && box->area.bottom - box->area.top == 6) separators.push_back(box->area);
            const auto* text = std::get_if<marks::Text>(&mark);
            if (text && std::isfinite(text->style.wrap_width)) messages.push_back(text);
        }
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(separators.size(), 3u);

        double last_bottom = 0;
        std::vector<int> line_counts;
        for (const marks::Text* message : messages) {
            const std::string_view text = canvas.text_of(*message);
            const Font font = message->style.font;
            const int lines = game.typeface.line_count(text, font, message->style.wrap_width);
            line_counts.push_back(lines);
            const double top = message->at.y;
            // Lines stand 50 px apart and the last one takes the font's own height, so five lines
            // end 200 px and one line height below the top.
            const double bottom = top + (lines - 1) * 50 + font.line_height();
            EXPECT_GT(top, last_bottom) << "a long message pushes the next one down";
            last_bottom = bottom;
            for (const Rect& separator : separators) {
                // Touching counts as overlapping: the separator must end before the text begins,
                // or begin after it ends.
                EXPECT_TRUE(separator.bottom < top || separator.top > bottom) << separator.top << " in " << text;
            }
            // The bin, 128 wide at scale 0.3, stands on x 80; the scroll bar takes the right fortieth. A wrapped
            // line begins where the message does, so every line stays clear of the icons and of the left edge.
            EXPECT_NE(text.front(), ' ');
            // The bin's right edge is at 80 + 19.2 = 99.2. On the other side a landscape room 1920
            // wide leaves 48 px to the scroll bar, so text has to end by 1872.
            EXPECT_GT(message->at.x, 80 + 128 * 0.3 / 2);
            EXPECT_LE(message->at.x + message->style.wrap_width, shown_room.x - shown_room.x / 40);
        }
        EXPECT_EQ(line_counts, (std::vector{portrait ? 5 : 2, 1}));
    }
}

TEST_F(PlayersLists, TheNewestMessagesShowBetweenTheTitleAndTheLowerPanel) {
    // The title stands in its band, so no empty row is kept for it above the messages.
    struct Case {
        int screen_mode_number;
        bool portrait;
        std::size_t shown;  ///< Of three short messages, 230 px apart.
    };
    for (const Case& room : {Case{1, false, 2}, Case{1, true, 2}, Case{2, false, 1}}) {
        SCOPED_TRACE(testing::Message() << "mode " << room.screen_mode_number << (room.portrait ? " portrait" : ""));
        world.settings.screen_mode_number = room.screen_mode_number;
        game.window.pixels = room.portrait ? Vec2{720, 1280} : Vec2{1920, 1080};
        game.run(2);
        show(OnlineTab::global_chat,
             chat_line("one", "78", "Cy") + chat_line("two", "79", "Di") + chat_line("three", "80", "Ed"));
        // In a room 1080 high the free band runs from 72 to about 514. Its 442 px can hold two
        // rows 230 px apart but not three, whose first and last already stand 460 px apart.
        const double title_bottom = world.camera.room.y / 15;
        const double panel_top = world.camera.room.y / 2.1;
        std::size_t shown = 0;
        for (const Mark& mark : game.game().canvas.marks()) {
            const auto* text = std::get_if<marks::Text>(&mark);
            if (!text || !std::isfinite(text->style.wrap_width)) continue;
            // A message that the title or the panel would cut does not count. One line height is
            // enough here, because these texts are too short to wrap.
            if (text->at.y > title_bottom && text->at.y + text->style.font.line_height() < panel_top) ++shown;
        }
        EXPECT_EQ(shown, room.shown);
    }
}

TEST_F(PlayersLists, AFailedListBlamesTheConnectionOnlyWhenThereIsOne) {
    // The failure is the same each time and the server's base address decides the wording: an
    // empty one means the player's own sector is closed, any other a lost connection.
    const std::pair<std::string, std::string_view> sectors[] = {{"", text_own_sector_closed},
                                                                {"https://sector.example", text_no_connection}};
    for (const auto& [base, said] : sectors) {
        world.server.base = base;
        for (const OnlineTab tab : {OnlineTab::scores, OnlineTab::global_chat}) {
            show(tab, "IOException");
            EXPECT_TRUE(game.shows_text(said)) << base;
        }
    }
}

TEST_F(PlayersLists, TheHighscoresWaitingTextIsCentredInTheMenusFontInBothOrientations) {
    world.server.base = "https://sector.example";  // Whose text is the longest.
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        if (portrait) {
            game.window.pixels = {720, 1280};
            game.run(2);
        }
        show(OnlineTab::scores, "IOException");
        const Canvas& canvas = game.game().canvas;
        // Both stay null if their text is not drawn, and the assertions stop the test before they
        // are used.
        const marks::Text* waiting = nullptr;
        const marks::Text* name_bar = nullptr;
        for (const Mark& mark : canvas.marks()) {
            const auto* text = std::get_if<marks::Text>(&mark);
            if (text && canvas.text_of(*text) == text_no_connection) waiting = text;
            if (text && canvas.text_of(*text).starts_with("Name User = ")) name_bar = text;
        }
        ASSERT_NE(waiting, nullptr);
        ASSERT_NE(name_bar, nullptr);
        // In the menu's own font: the large one would reach the corner buttons of a portrait room.
        EXPECT_EQ(waiting->style.font.size, name_bar->style.font.size);
        // Its longest text, 400-odd px, would begin 110 px left of the centre and leave a portrait room.
        EXPECT_EQ(waiting->style.align, Align::centre);
        EXPECT_EQ(waiting->at.x, world.camera.room.x / 2);
        EXPECT_LT(game.typeface.width(text_no_connection, waiting->style.font), world.camera.room.x);
    }
}

TEST_F(PlayersLists, TheToggleTheTrashAndTheReplyActOncePerPress) {
    show(OnlineTab::guild, chat_line("hi", "78", "Cy"));
    const double toggle = room.y - room.y / 3.4;
    game.press({300, toggle});
    for (int frame = 0; frame < 6; ++frame) {
        // A new list arrives under the pointer in each frame while it is still down, so a control
        // that acted for as long as it is held would act again.
        game.network.answer(awaited(), score_line("Ada", "5"));
        game.run();
    }
    game.release();
    EXPECT_EQ(world.menus.guild_panel, GuildPanel::members);

    world.menus.guild_panel = GuildPanel::guild_chat;
    show(OnlineTab::private_chat, chat_line("hi", "78", "Cy"));
    // With the scroll at 1 this is 130, so the bin is pressed at y 115.
    const double line = 50 + 90 - world.menus.scroll * 10;  // The first message's row.
    game.press({80, line - 15});
    for (int frame = 0; frame < 6; ++frame) {
        game.network.answer(awaited(), chat_line("hi", "78", "Cy"));
        game.run();
    }
    game.release();
    // The answers keep bringing the same message back under the pointer, and still one request is
    // all that may go out. The assertion also guards the index in the next line.
    ASSERT_EQ(game.network.posted_to(destroy_message_file).size(), 1u);
    EXPECT_EQ(game.network.posted_to(destroy_message_file)[0].field(sender_field), "78");

    // The reply icon stays under a held pointer while the private list arrives with another sender first.
    show(OnlineTab::global_chat, chat_line("hi", "78", "Cy"));
    game.press({30, line - 15});
    for (int frame = 0; frame < 6; ++frame) {
        game.network.answer(awaited(), chat_line("yo", "79", "Di"));
        game.run();
    }
    game.release();
    // Acting a second time would have taken 79, the sender now standing under the pointer.
    EXPECT_EQ(world.menus.private_recipient, PlayerId{78});
}

TEST_F(PlayersLists, OnTheGuildTabOnlyTheNearestBandActs) {
    world.player.invited_by = PlayerId{99};
    world.player.invited_by_name = "Elms";
    show(OnlineTab::guild, "");
    show(OnlineTab::guild, chat_line("hi", "78", "Cy"));
    // In a room 1080 high this is y 620, and the click further down is at about 576. With the two
    // bands so close, this one has to accept the invitation without opening the send bar's dialog.
    game.click({300, room.y - room.y / 2.4 - 10});
    EXPECT_EQ(world.player.guild, PlayerId{99});
    EXPECT_FALSE(world.dialog.is_open());

    game.click({300, room.y - room.y / 2.1 + 10});
    EXPECT_TRUE(world.dialog.is_open()) << "the send bar itself";
}

TEST_F(PlayersLists, AHeldTabAsksInEveryFrameAndATapOnce) {
    show(OnlineTab::scores, score_line("Ada", "5"));
    const Vec2 global_tab{room.x / 2 - 60, room.y - room.y / 37};
    const std::size_t before = game.network.posted_to(chat_file).size();
    game.click(global_tab);
    EXPECT_EQ(game.network.posted_to(chat_file).size(), before + 1);
    game.press(global_tab);
    game.run(9);
    game.release();
    // The press runs a frame itself and nine more follow, each with its own request although none
    // is answered in between. The single one is from the click before.
    EXPECT_EQ(game.network.posted_to(chat_file).size(), before + 1 + 10) << "ten frames held";
}

TEST_F(PlayersLists, TheScrollBarFollowsThePointerDownToTheSendBar) {
    show(OnlineTab::global_chat, chat_line("hi", "78", "Cy"));
    // The x lies in the right fortieth, which belongs to the bar. The scroll is the pointer's
    // distance below the title band, 300 - 72 = 228 in a room 1080 high.
    game.press({room.x - 10, 300});
    EXPECT_DOUBLE_EQ(world.menus.scroll, 300 - room.y / 15);
    // At y 980 the scroll would become 908 if the bar still followed the pointer.
    game.move_to({room.x - 10, room.y - 100});
    game.release();
    EXPECT_DOUBLE_EQ(world.menus.scroll, 300 - room.y / 15) << "below the list the pointer is on the send bar";
}

TEST_F(PlayersLists, AStoredInvitationCanBeAcceptedAgainAfterQuitting) {
    world.player.invited_by = PlayerId{99};
    world.player.invited_by_name = "Elms";
    const double invitation = room.y - room.y / 2.4 - 10;
    const double guild_name = room.y - room.y / 2.8 - 10;
    show(OnlineTab::guild, chat_line("hi", "78", "Cy"));
    game.click({300, invitation});
    EXPECT_EQ(world.player.guild, PlayerId{99});
    game.click({300, guild_name});  // "QUIT GUILD"
    // A player without a guild has his own id in its place, so no empty id has to be handled.
    EXPECT_EQ(world.player.guild, game.player());
    // The id changes with the click, but the name is looked at after one more frame.
    game.run();
    EXPECT_EQ(world.player.guild_name, "None");
    // Quitting leaves the stored invitation alone, so the same band accepts it once more and
    // brings the name back.
    game.click({300, invitation});
    EXPECT_EQ(world.player.guild, PlayerId{99});
    EXPECT_EQ(world.player.guild_name, "Elms");
}

}  // namespace
}  // namespace suns
