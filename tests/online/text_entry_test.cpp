/*
 * Drives the names and the chat line of the players' menu by typed keys, and checks both the
 * player's record and the requests posted to the sector. The tests put the world into a tab by
 * hand and then type; while an edit's done flag in world.entry is false, the game copies
 * world.typed into the name being edited. Enter commits that edit or, in a chat tab with no edit
 * open, sends the line as a message. An edit given up must bring back the name held before it.
 */
#include "online/text_entry.h"

#include <gtest/gtest.h>

#include "online/carrier.h"
#include "platform/text.h"
#include "protocol/wire_names.h"
#include "support/test_game.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

class TextEntryTest : public testing::Test {
protected:
    // Ada and Oaks are the names that an abandoned edit has to restore.
    TextEntryTest() {
        world.player.name = "Ada";
        world.player.guild_name = "Oaks";
        world.scores.valid.ships = 12;
    }

    // Sets the tab without a click, drops the carrier left from before, and runs the game so that
    // it acts on the new tab before the test types.
    void open_players_menu(OnlineTab tab) {
        world.menus.overlay = Overlay::players_menu;
        world.menus.tab = tab;
        dismiss_carrier(world.sector);
        game.run();
    }

    /// Types into whatever takes the keys, and presses Enter.
    void enter(const std::string& text) {
        // An empty text leaves just the Enter, which commits what a test has put into world.typed
        // itself.
        if (!text.empty()) game.type(text);
        game.tap_key(Key::enter);
    }

    // Counts from the start of the game, so a test with several steps compares two counts.
    std::size_t posted(std::string_view file) const { return game.network.posted_to(file).size(); }

    TestGame game;
    World& world = game.world();
};

TEST_F(TextEntryTest, TheNameFollowsTheTypingAndEnterCommitsItWithTheScore) {
    open_players_menu(OnlineTab::scores);
    world.entry.name_done = false;
    world.typed.set("Bo");
    game.run();
    EXPECT_EQ(world.player.name, "Bo");
    EXPECT_TRUE(game.shows_text("Name User = Bo"));

    // The typing goes on from the Bo already in the line. The hyphen and the bar become a minus
    // sign and a broken bar, and the pushed score carries the name in that form.
    enter("b-|");
    EXPECT_EQ(world.player.name, "Bob\u2212¦") << "as the sector will hold it";
    EXPECT_TRUE(world.entry.name_done);
    EXPECT_TRUE(world.typed.text().empty());
    EXPECT_EQ(game.network.posted_to(update_score_file).back().field(name_field), base64_encode(world.player.name));
    EXPECT_EQ(posted(add_message_file), 0u);
}

TEST_F(TextEntryTest, ABlankNamePushesNoScore) {
    open_players_menu(OnlineTab::global_chat);  // The highscores' list would push the score again as it is fetched.
    const struct {
        const char* name;
        bool pushes;
    } cases[] = {{"", false}, {" ", false}, {"  ", true}, {"A", true}};
    // A single blank counts as no name, but two blanks do push the score. The player's name takes
    // the typed text in all four cases, pushed or not.
    for (const auto& [name, pushes] : cases) {
        const std::size_t before = posted(update_score_file);
        world.entry.name_done = false;
        world.typed.set(name);
        enter("");
        EXPECT_EQ(world.player.name, name);
        EXPECT_EQ(posted(update_score_file) - before, pushes ? 1u : 0u) << '"' << name << '"';
    }
}

TEST_F(TextEntryTest, TheDialogAsksForTheNameAndItsCancelKeepsTheOldOne) {
    open_players_menu(OnlineTab::scores);
    const double height = world.camera.room.y;
    game.click({100, height - height / 2.07 - 10});
    ASSERT_TRUE(world.dialog.is_open());
    game.type("Zed");
    game.tap_key(Key::escape);
    EXPECT_FALSE(world.dialog.is_open());
    EXPECT_EQ(world.player.name, "Ada");
    EXPECT_TRUE(world.entry.name_done);

    game.click({100, height - height / 2.07 - 10});
    game.type("Zed");
    EXPECT_EQ(world.player.name, "Zed") << "the name follows the typing";
    game.run();
    EXPECT_TRUE(game.shows_text("Name User = Zed"));
    game.tap_key(Key::enter);
    EXPECT_EQ(world.player.name, "Zed");
    EXPECT_TRUE(world.entry.name_done);
}

// Closing the menu, pressing Escape and closing the game each end an edit without Enter, and each
// must undo it.
TEST_F(TextEntryTest, AnEditLeftUnfinishedGivesTheOldNamesBack) {
    open_players_menu(OnlineTab::scores);
    start_name_edit(text_entry_context(world));
    world.menus.overlay = Overlay::none;
    game.run();
    EXPECT_EQ(world.player.name, "Ada") << "leaving the menu";

    open_players_menu(OnlineTab::guild);
    start_guild_name_edit(text_entry_context(world));
    game.tap_key(Key::escape);
    EXPECT_EQ(world.player.guild_name, "Oaks");

    start_name_edit(text_entry_context(world));
    game.close_for(1);
    EXPECT_EQ(game.world().player.name, "Ada") << "ending the game";
}

TEST_F(TextEntryTest, AnEmptyGuildNameIsNone) {
    world.entry.guild_name_done = false;
    world.typed.set("Elms");
    game.run();
    EXPECT_EQ(world.player.guild_name, "Elms");
    // An emptied line turns into the word None at the next run, while the edit is still open.
    world.typed.clear();
    game.run();
    EXPECT_EQ(world.player.guild_name, "None");
}

TEST_F(TextEntryTest, EnterInAChatTabSendsToItsChannelAndAsksForTheListAgain) {
    world.player.guild = PlayerId{4321};
    world.menus.private_recipient = PlayerId{987};
    // The reader is the id under which the list is fetched afterwards. Global chat sends the
    // player's own id and reads with 0; private chat sends to the recipient but reads with the
    // player's own id; the guild uses its id for both.
    struct Case {
        OnlineTab tab;
        std::string destination, channel, reader;
    };
    const std::string me = number_text(to_number(game.player()));
    for (const Case& c : {Case{OnlineTab::global_chat, me, "1", "0"}, Case{OnlineTab::private_chat, "987", "2", me},
                          Case{OnlineTab::guild, "4321", "3", "4321"}}) {
        open_players_menu(c.tab);
        const RequestId awaited = game.game().carrier->awaited_request;
        // The text holds characters that separate or escape fields in a form body, so it comes
        // back whole only if it was encoded for posting.
        enter("a & b = c + 100%");
        const PostedRequest message = game.network.posted_to(add_message_file).back();
        EXPECT_EQ(message.field(message_text_field), "a & b = c + 100%");
        EXPECT_EQ(message.field(recipient_field), c.destination);
        EXPECT_EQ(message.field(channel_field), c.channel);
        EXPECT_EQ(message.field(sender_name_field), "Ada");
        EXPECT_EQ(message.field(id_field), message.field(stamp_field));
        // This is the last request but one to chat_file, so at least two must have been posted by
        // now; with fewer, at() throws.
        EXPECT_EQ(game.network.posted_to(chat_file).at(posted(chat_file) - 2).field(id_field), c.reader);
        EXPECT_NE(game.game().carrier->awaited_request, awaited) << "a new carrier asks for the list";
    }

    const std::size_t messages = posted(add_message_file);
    const std::size_t pushes = posted(update_score_file);
    // The guild tab of the last case is still open here. The blank line posts no message but still
    // pushes the score once.
    enter(" ");
    EXPECT_EQ(posted(add_message_file), messages) << "a blank is not sent";
    EXPECT_EQ(posted(update_score_file), pushes + 1);

    world.menus.overlay = Overlay::none;
    game.run();
    enter("hello");
    EXPECT_EQ(posted(add_message_file), messages) << "outside the players' menu Enter only empties the line";
    EXPECT_TRUE(world.typed.text().empty());
}

}  // namespace
}  // namespace suns
