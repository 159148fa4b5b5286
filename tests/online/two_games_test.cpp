/*
 * Plays two complete games, a and b, against one in-memory Sector and checks that what one does
 * reaches the other. Apart from the clock, which b borrows from a, nothing passes between them
 * directly: a change goes to the sector as a request, and the other game takes it in when its
 * sweep comes to the row or when it fetches a list. The helpers therefore run a game until that
 * has happened before a test looks at its world. The menus are mostly worked by clicks at places
 * reckoned from the room's size.
 */
#include <gtest/gtest.h>

#include "galaxy/row_write.h"
#include "online/carrier.h"
#include "server/embedded_sector.h"
#include "support/passes.h"
#include "views/chat_tabs.h"
#include "views/menu_frame.h"

// Two players on one sector, each through his own whole game.

namespace suns {
namespace {

constexpr Row contested_row = 25;

class TwoGames : public testing::Test {
protected:
    // Both games must have loaded the sector and hold a score before a test begins, and the
    // sector's clock has to follow a's before either game runs.
    void SetUp() override {
        sector_clock.follow(a.clock);
        for (TestGame* game : {&a, &b})
            ASSERT_TRUE(game->run_until([&] { return game->world().sector.sector_loaded; }, 600));
        a.run(600);  // Until each has counted its scores once.
        b.run(600);
        ASSERT_GT(a.world().scores.valid.ships, 0);
        ASSERT_GT(b.world().scores.valid.ships, 0);
    }

    static Vec2 room(TestGame& game) { return game.world().camera.room; }

    /// Opens a tab of the players' menu, or changes to it, and waits for its list.
    static void open_tab(TestGame& game, OnlineTab tab) {
        // The same button opens and closes the menu, so a click while it is open would shut it.
        if (game.world().menus.overlay != Overlay::players_menu) {
            game.click(players_menu_button_place(room(game)));
        }
        // Indexed by the tab's numeric value, so the order must match that of OnlineTab. The
        // offsets count from the middle of the room: the tab of value 0 lies 160 units left of it,
        // that of value 3 as far to the right.
        constexpr std::array offsets{-160, -60, 60, 160};
        game.click({room(game).x / 2 + offsets[static_cast<int>(tab)], room(game).y - room(game).y / 37});
        ASSERT_EQ(game.world().menus.tab, tab);
        wait_for_list(game);
    }

    static void wait_for_list(TestGame& game) {
        // A carrier may be absent or of another kind, so all three conditions are needed before
        // its contents are read. The run afterwards lets the game act on the list that has just
        // become ready.
        ASSERT_TRUE(game.run_until(
            [&] {
                const std::optional<Carrier>& carrier = game.game().carrier;
                return carrier && carrier->kind == CarrierKind::list && carrier->is_ready();
            },
            10));
        game.run();
    }

    /// Touches the full-width band of the lower panel at this share of the room's height from the bottom.
    static void touch_band(TestGame& game, double from_bottom) {
        // Takes a distance in the room's units, not a fraction: the callers divide the height
        // themselves.
        game.click({room(game).x / 2, room(game).y - from_bottom});
    }

    // Needs a chat tab to be open already. In a room 1050 high the touch lands 1050 / 2.1 - 10 =
    // 490 units above the bottom, which opens the dialog; Enter then sends the text, and the wait
    // is for the list fetched after it.
    static void send(TestGame& game, const std::string& text) {
        touch_band(game, room(game).y / 2.1 - 10);
        ASSERT_TRUE(game.world().dialog.is_open());
        game.type(text);
        game.tap_key(Key::enter);
        wait_for_list(game);
    }

    // Looks for a part of a drawn text, where TestGame's shows_text is asked for a given line.
    static bool shows_text_with(const TestGame& game, std::string_view part) {
        const std::vector<std::string> texts = game.texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    // Reads the carrier without a check, so a list must be ready; the names keep the order of the
    // list.
    static std::vector<std::string> member_names(TestGame& game) {
        std::vector<std::string> names;
        for (const ScoreRecord& line : game.game().carrier->scores) names.push_back(line.name);
        return names;
    }

    /// Runs both until each has swept the row again.
    void sweep_both(Row row) {
        // Game a goes first, so what it hands in can reach b within the same call, while what b
        // hands in reaches a no sooner than the next call.
        for (TestGame* game : {&a, &b}) {
            if (game->world().menus.overlay == Overlay::players_menu) {
                game->click(players_menu_button_place(room(*game)));  // The sweep waits while it is open.
            }
            const auto passed = [&] { return game->world().sector.sweep_row == row + 1; };
            // The sweep may already stand just past the row from an earlier round. Waiting for it
            // to leave first makes sure that the row is swept anew: for row 25, sweep_row must be
            // something other than 26 and then come to 26.
            ASSERT_TRUE(game->run_until([&] { return !passed(); }, 10));
            ASSERT_TRUE(game->run_until(passed, 600));
        }
    }

    // The order of these members matters, as they are built from the top down and destroyed from
    // the bottom up: the sector refers to the log and the clock, the doors share the sector, each
    // game uses its door, and b runs on a's clock.
    std::ostringstream log;
    FollowingClock sector_clock;  // The game's, whose stamps it holds back when they lie ahead.
    std::shared_ptr<Sector> sector = std::make_shared<Sector>(":memory:", "5050", log, sector_clock);
    EmbeddedSector door_a{sector};
    EmbeddedSector door_b{sector};
    TestGame a{{.seed = 1, .sector = &door_a}};
    TestGame b{{.seed = 2, .sector = &door_b, .clock = &a.clock}};
};

TEST_F(TwoGames, OneConquersAPlanetAndTheOtherSeesTheNewOwner) {
    // The change is made in a's world alone, so b can learn of the new owner just from the row
    // that a writes to the sector.
    const Planet conquered = a.planet(contested_row);
    conquered.set_attacker(no_player);
    conquered.set_owner(a.player());
    write_row(a.world().row_post(), conquered);  // As the war cycle writes a planet that has fallen.
    sweep_both(contested_row);

    const Planet seen = b.planet(contested_row);
    EXPECT_EQ(seen.owner(), a.player());
    EXPECT_EQ(seen.owner_name(), a.world().player.name);
    EXPECT_EQ(conquered.owner(), a.player()) << "and it stays his";
}

TEST_F(TwoGames, APrivateMessageArrivesReadable) {
    open_tab(b, OnlineTab::global_chat);
    // This message exists to give a a line with a reply icon, from which a's private recipient is
    // taken.
    send(b, "hello");
    open_tab(a, OnlineTab::global_chat);
    ASSERT_EQ(a.game().carrier->messages.size(), 1u);

    // The reply icon of the first message.
    const double line = 50 + 90 - a.world().menus.scroll * 10;
    // With a scroll of 0 the line is at 140 and the click at 125. The click changes the tab by
    // itself, so the test waits for the list without calling open_tab.
    a.click({30, line - 15});
    EXPECT_EQ(a.world().menus.private_recipient, b.player());
    ASSERT_EQ(a.world().menus.tab, OnlineTab::private_chat);
    wait_for_list(a);
    send(a, "Salut & à bientôt - x|y, Ærø!");

    open_tab(b, OnlineTab::private_chat);
    ASSERT_EQ(b.game().carrier->messages.size(), 1u);
    const ChatRecord& message = b.game().carrier->messages[0];
    EXPECT_EQ(message.text, "Salut & à bientôt \u2212 x¦y, Ærø!") << "with look-alikes for the wire's separators";
    EXPECT_EQ(message.sender, a.player());
    EXPECT_TRUE(shows_text_with(b, message_line(message)));
}

TEST_F(TwoGames, AGuildInvitesAcceptsChatsSharesShipsAndBanishes) {
    open_tab(a, OnlineTab::guild);
    touch_band(a, room(a).y / 2.7 + 10);  // "CHANGE GUILD NAME"
    ASSERT_TRUE(a.world().dialog.is_open());
    a.type("Stars & Co");
    a.tap_key(Key::enter);
    EXPECT_EQ(a.world().player.guild_name, "Stars & Co");
    // Sent straight through the requests instead of the menu. A guild goes by its founder's player
    // id, which is why b's guild is later compared with a.player().
    a.world().requests.send_guild_invitation(a.world().player.guild_name, a.world().player.guild, b.player());

    open_tab(b, OnlineTab::scores);
    EXPECT_EQ(b.world().player.invited_by_name, "Stars & Co");
    EXPECT_EQ(b.world().player.invited_by, a.player());
    open_tab(b, OnlineTab::guild);
    EXPECT_TRUE(b.shows_text("Guild invitation received = Stars & Co"));
    // In a room 1050 high this is 447.5 units above the bottom, close below the 490 at which
    // send() opens its dialog.
    touch_band(b, room(b).y / 2.4 + 10);
    EXPECT_FALSE(b.world().dialog.is_open()) << "the send bar nearby stays shut";
    EXPECT_EQ(b.world().player.guild, a.player());
    b.run(2);
    EXPECT_TRUE(b.shows_text("GUILD NAME = Stars & Co"));
    send(b, "for the guild");

    open_tab(a, OnlineTab::guild);
    ASSERT_EQ(a.game().carrier->messages.size(), 1u);
    EXPECT_EQ(a.game().carrier->messages[0].text, "for the guild");
    touch_band(a, room(a).y / 3.4);  // The toggle, once for one press.
    EXPECT_EQ(a.world().menus.guild_panel, GuildPanel::members);
    // Had the one touch been counted twice, the panel would have gone back by the time the list is
    // ready.
    wait_for_list(a);
    EXPECT_EQ(a.world().menus.guild_panel, GuildPanel::members);
    EXPECT_EQ(member_names(a), (std::vector<std::string>{a.world().player.name, b.world().player.name}));

    // B's ships land on A's planet.
    const Planet colony = a.planet(contested_row);
    colony.set_owner(a.player());
    colony.set_guild(a.player());
    set_fleet(colony.ships(), {{10}});
    write_row(a.world().row_post(), colony);
    sweep_both(contested_row);
    const Planet landing = b.planet(contested_row);
    ASSERT_EQ(landing.ships(ShipType::type_i), 10);
    // The landing is entered twice on b's side: in its own copy of the planet, 10 + 5 = 15, and as
    // five arrived ships for the sector to add to its count.
    landing.ships(ShipType::type_i) += 5;
    b.world().sector.arrived_ships.push_back({contested_row, {{5}}});
    b.world().timers.transfer_report.set(3);
    // Two rounds are needed because a is swept before b in each. Both must end at 15: a lost
    // landing would leave 10, and one counted again on top of b's own copy would give 20.
    sweep_both(contested_row);
    sweep_both(contested_row);
    EXPECT_EQ(colony.ships(ShipType::type_i), 15);
    EXPECT_EQ(landing.ships(ShipType::type_i), 15);

    a.world().requests.send_banishment(b.player());
    open_tab(b, OnlineTab::scores);  // B tells the sector of his guild again, which it no longer takes.
    // The guild panel was left at the members, so the list fetched here again holds names and not
    // messages.
    open_tab(a, OnlineTab::guild);
    EXPECT_EQ(member_names(a), (std::vector<std::string>{a.world().player.name}));
}

}  // namespace
}  // namespace suns
