/*
 * Posts game requests to a Sector inside the test, then counts rows in its SQLite file and lists
 * chat, to pin down which messages stay and how many writes one address gets through. A clock
 * turned by hand decides when a spent allowance comes back. Two tests at the end leave the Sector
 * out: one asks an Allowance directly, the other has three threads write through Databases at the
 * same time.
 */
#include <future>
#include <sstream>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "protocol/chat_record.h"
#include "server/allowance.h"
#include "server/chat.h"
#include "server/database.h"
#include "server/sector.h"
#include "support/doubles.h"
#include "support/records.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum ChatChannel;
using endpoint::kept_messages;

// The address whose allowances are used up below; its neighbour ending in 8 must have allowances
// of its own.
constexpr std::string_view crowd = "198.51.100.7";

/// The source of a request from `address`; the game's own for none.
Source source(std::string_view address) { return address.empty() ? Source{} : Source::parse(address).value(); }

/// A sector on a file, so that what it keeps can be counted, with a clock turned by hand.
struct StorageBoundsTest : testing::Test {
    // Adds the hash the sector below is built with, and gives back the bare status, so that a test
    // can tell 200 from 429.
    int post(std::string_view file, std::string_view fields, std::string_view peer) {
        const Reply reply = sector.handle("POST", fmt::format("/OnlineHighscores/{}", file),
                                          fmt::format("{}&hash=5050", fields), source(peer));
        return static_cast<int>(reply.status);
    }

    // The text goes into the form as it stands, so it must hold no character with a meaning there,
    // such as '&'. Without a peer the request counts as the game's own, which lets the floods
    // below run past any address's allowance.
    int say(std::string_view text, int from, int to, ChatChannel channel, std::string_view peer = {}) {
        return post("addmessage.php",
                    fmt::format("id=5&strd={}&destid={}&dated=5&envoyeurid={}&destname=&envoyeurname=N&type={}", text,
                                to, from, static_cast<int>(channel)),
                    peer);
    }

    int add_player(int id, std::string_view peer) {
        return post("addscore.php", fmt::format("name=QW5u&score=0&id={}", id), peer);
    }

    // The id also serves as the guild's id, so each player updated here is in a guild of its own.
    int update_player(int id, std::string_view peer) {
        return post(
            "update.php",
            fmt::format("score=1&name=QW5u&id={0}&ress=1&ship=1&science=1&def=1&guildname=0&guildid={0}&grade=0", id),
            peer);
    }

    std::vector<std::string> chat(int reader, ChatChannel channel) {
        const Reply reply = sector.handle("POST", "/OnlineHighscores/displaychat.php",
                                          fmt::format("id={}&type={}&hash=5050", reader, static_cast<int>(channel)));
        std::vector<std::string> texts;
        for (const auto& line : read_chat_records(reply.text)) texts.push_back(line.text);
        return texts;
    }

    // Opens the file anew at each call, so it counts what the sector has committed, not what it
    // may hold in memory. The condition is pasted into the SQL, so quotes in it are the caller's
    // business.
    std::int64_t stored(std::string_view condition) {
        SQLite::Database reader(file, SQLite::OPEN_READONLY);
        return reader.execAndGet(fmt::format("SELECT count(*) FROM messages WHERE {}", condition)).getInt64();
    }

    // The order matters: the file's path needs the folder, and the sector needs all the members
    // above it. Destruction runs backwards, so the sector ends before its folder does.
    TemporaryFolder folder;
    std::string file = folder.path() / "sector.db";
    HandClock clock;
    std::ostringstream log;
    Sector sector{file, "5050", log, clock};
};

TEST_F(StorageBoundsTest, EachChannelKeepsItsNewestMessagesAndListsThemAsBefore) {
    const struct {
        ChatChannel channel;
        int from, to;
        std::string_view kept;
    } floods[] = {
        {global_chat, 7, 7, "type = 1"},
        {guild_chat, 7, 7, "type = 3 AND destid = 7"},
        {private_chat, 8, 9, "type = 2 AND envoyeurid = 8"},
    };
    // Sent before the flood of guild 7. That it is still there at the end shows that guilds are
    // bounded one by one, not together.
    say("quiet", 20, 20, guild_chat);
    for (const auto& [channel, from, to, kept] : floods) {
        // Thirty more than are kept, as many as a listing shows. Were kept_messages 100, m1 to
        // m130 would be sent, m1 to m30 dropped, and the list would run from m130 down to m101.
        for (int message = 1; message <= kept_messages + 30; ++message) {
            ASSERT_EQ(say(fmt::format("m{}", message), from, to, channel), 200);
        }
        EXPECT_EQ(stored(kept), kept_messages) << kept;
        const std::vector<std::string> listed = chat(to, channel);
        ASSERT_EQ(listed.size(), 30U);
        EXPECT_EQ(listed.front(), fmt::format("m{}", kept_messages + 30));
        EXPECT_EQ(listed.back(), fmt::format("m{}", kept_messages + 1));
    }
    EXPECT_EQ(stored("type = 3 AND destid = 20"), 1);
}

TEST_F(StorageBoundsTest, APrivateMessageStaysWhileItIsAmongTheNewestOfEitherPlayer) {
    constexpr int ann = 7, cat = 8, bob = 9, dan = 10, eve = 11;
    const auto flood = [&](int from, int to) {
        for (int message = 0; message < kept_messages + 50; ++message) say("flood", from, to, private_chat);
    };
    say("to bob", ann, bob, private_chat);
    say("to eve", cat, eve, private_chat);
    // Fills both Cat's list and Bob's. "to bob" is now too old for Bob but is still Ann's newest;
    // "to eve" is too old for Cat but is still Eve's newest.
    flood(cat, bob);
    EXPECT_THAT(chat(ann, private_chat), ElementsAre("to bob"));
    EXPECT_THAT(chat(eve, private_chat), ElementsAre("to eve"));
    // The flood has one pair of players, so both their lists hold the same kept_messages rows; the
    // two single messages come on top.
    EXPECT_EQ(stored("type = 2"), kept_messages + 2);

    // Now "to eve" is among the newest of neither Cat nor Eve.
    flood(dan, eve);
    EXPECT_EQ(stored("str = 'to eve'"), 0);
    // One full flood for Cat and Bob, another for Dan and Eve, and "to bob".
    EXPECT_EQ(stored("type = 2"), 2 * kept_messages + 1);
    EXPECT_THAT(chat(ann, private_chat), ElementsAre("to bob"));
}

TEST_F(StorageBoundsTest, APlayerWrittenToByEverNewSendersKeepsALongListAndNoLonger) {
    constexpr int bob = 9;
    say("from bob", bob, 10, private_chat);
    // Each sender writes once, so every message is among the newest of its sender and the rule for
    // either player would keep them all. Only the limit on one player's list can drop any: with
    // "from bob", 51 too many are sent, and the 51 oldest must go.
    for (int sender = 1000; sender < 1000 + endpoint::longest_private_list + 50; ++sender) {
        ASSERT_EQ(say("hi", sender, bob, private_chat), 200);
    }
    EXPECT_EQ(stored("type = 2"), endpoint::longest_private_list);
    EXPECT_EQ(stored("str = 'from bob'"), 0);
    EXPECT_EQ(chat(bob, private_chat).size(), 30U);
}

TEST_F(StorageBoundsTest, AllChannelsTogetherKeepTheirNewestAtMost) {
    {
        // Fills the table behind the sector's back, which is possible because the fixture has
        // already made the tables. Each row has a player of its own, so no limit on a single
        // player's messages applies, only the one on the whole table.
        SQLite::Database filler(file, SQLite::OPEN_READWRITE);
        filler.exec(fmt::format(R"(
            WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number WHERE n < {})
            INSERT INTO messages (str, destid, envoyeurid, type) SELECT 'old', n, n, 2 FROM number)",
                                endpoint::most_messages));
    }
    say("new", 1, 1, global_chat);
    // One message came in and one went out, the one that arrived first.
    EXPECT_EQ(stored("TRUE"), endpoint::most_messages);
    EXPECT_EQ(stored("arrival = 1"), 0);
    EXPECT_EQ(stored("str = 'new'"), 1);
}

TEST_F(StorageBoundsTest, AnAddressAddsWhatAFewGamesWouldAndNoMore) {
    // The whole burst may be spent at once; the clock stands still, so nothing comes back
    // meanwhile.
    for (int id = 1; id <= new_player_limits.burst; ++id) ASSERT_EQ(add_player(id, crowd), 200) << id;
    EXPECT_EQ(add_player(100, crowd), 429);
    // An update for an unknown id would add a player too, so it draws on the same allowance as
    // addscore.php.
    EXPECT_EQ(update_player(101, crowd), 429);
    EXPECT_EQ(update_player(1, crowd), 200) << "a known player is no new one";
    EXPECT_EQ(add_player(1, crowd), 200);
    EXPECT_EQ(add_player(102, "198.51.100.8"), 200);
    EXPECT_EQ(add_player(103, ""), 200) << "the game that holds the sector itself";

    // The address has no new players left, yet gets its full burst of messages: the two allowances
    // are counted apart.
    for (int message = 0; message < message_limits.burst; ++message)
        ASSERT_EQ(say("hi", 1, 1, global_chat, crowd), 200);
    EXPECT_EQ(say("refused", 1, 1, global_chat, crowd), 429);
    EXPECT_EQ(say("other", 1, 1, global_chat, "198.51.100.8"), 200);
    // A refusal must also leave no row behind, not just answer 429.
    EXPECT_EQ(stored("str = 'refused'"), 0);
    EXPECT_EQ(stored("str = 'other'"), 1);

    // Gives back exactly one message, so the second is refused. It is too short a wait for a new
    // player.
    clock.advance(message_limits.seconds_each);
    EXPECT_EQ(say("hi", 1, 1, global_chat, crowd), 200);
    EXPECT_EQ(say("hi", 1, 1, global_chat, crowd), 429);
    EXPECT_EQ(add_player(104, crowd), 429);
    // Together with the wait before, this is more than one new player's wait but less than two, so
    // 104 gets in and 105 does not.
    clock.advance(new_player_limits.seconds_each);
    EXPECT_EQ(add_player(104, crowd), 200);
    EXPECT_EQ(add_player(105, crowd), 429);
}

TEST(Allowance, CountsAnIpv6NetworkAsOneAndRefusesNewcomersWhileItsMemoryIsFullOfDebtors) {
    HandClock clock;
    // Two takes at once, ten seconds to win back each, and room to remember two sources.
    Allowance allowance(clock, {.burst = 2, .seconds_each = 10, .most_sources = 2});
    EXPECT_TRUE(allowance.take(source("2001:db8::1")));
    EXPECT_TRUE(allowance.take(source("2001:db8::2")));
    EXPECT_FALSE(allowance.take(source("2001:db8::3")));
    // Takes the second and last place in memory. The next address has spent nothing, but is
    // refused because there is no room to count what it would owe.
    EXPECT_TRUE(allowance.take(source("192.0.2.1")));
    EXPECT_FALSE(allowance.take(source("192.0.2.2")));

    clock.advance(5);
    EXPECT_FALSE(allowance.take(source("192.0.2.2"))) << "both still owe";
    clock.advance(5);
    EXPECT_TRUE(allowance.take(source("192.0.2.2"))) << "192.0.2.1 owes nothing now, and is forgotten";
    EXPECT_TRUE(allowance.take(source("192.0.2.2")));
    EXPECT_FALSE(allowance.take(source("192.0.2.2")));

    clock.advance(-1e6);
    EXPECT_FALSE(allowance.take(source("192.0.2.2"))) << "a clock put back forgives nothing";
    // Ends 20 seconds later than before the clock was put back, which pays for both takes.
    clock.advance(1e6 + 20);
    EXPECT_TRUE(allowance.take(source("192.0.2.2")));
}

/// Writes that wait while another is committed go in together; one that fails among them is undone alone.
TEST(GroupCommit, AChangeThatFailsAmongOthersIsUndoneAloneAndTheRestAreCommitted) {
    TemporaryFolder folder;
    const std::string file = folder.path() / "sector.db";
    Databases databases(file, 3);
    // The id is captured by value, since the returned change runs after this call is over.
    const auto add = [](std::int64_t id) {
        return [id](Database& database) { database.run("INSERT INTO players (id, name) VALUES (?1, 'x')", {id}); };
    };

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Stays inside its write until released, so the other two have to wait and can be committed
    // together.
    std::jthread first([&] {
        (*databases.lend()).write([&](Database& database) {
            add(1)(database);
            released.wait();
        });
    });
    std::this_thread::sleep_for(100ms);  // So that the first holds the file when the others come.
    std::jthread second([&] { (*databases.lend()).write(add(2)); });
    // Written by the third thread and read only after its join, so it needs no lock.
    bool third_failed = false;
    std::jthread third([&] {
        try {
            (*databases.lend()).write([&](Database& database) {
                add(3)(database);
                // The first thread has added id 1 already, so this insert fails, and the 3 added
                // just before must go with it.
                add(1)(database);
            });
        } catch (const std::exception&) {
            third_failed = true;
        }
    });
    // Gives the second and third time to queue up behind the first before it is let go.
    std::this_thread::sleep_for(200ms);
    release.set_value();
    first.join();
    second.join();
    third.join();

    EXPECT_TRUE(third_failed);
    SQLite::Database reader(file, SQLite::OPEN_READONLY);
    EXPECT_EQ(reader.execAndGet("SELECT group_concat(id) FROM (SELECT id FROM players ORDER BY id)").getString(),
              "1,2");
}

}  // namespace
}  // namespace suns
