#include "server/sector.h"

#include <iostream>
#include <sstream>

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/text.h"
#include "protocol/requests.h"
#include "server/embedded_sector.h"
#include "support/doubles.h"
#include "support/records.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ChatChannel;

constexpr PlayerId ann{7}, bob{8}, cat{9};

/// A game's end of the wire.
struct Client {
    explicit Client(std::shared_ptr<Sector> sector) : http(std::move(sector)) {}
    Client(const std::string& database, std::ostream& log) : http(database, "5050", log) {}

    /// The answers that have come since the last call.
    std::vector<std::string> answers() {
        std::vector<std::string> results;
        while (const auto answer = http.poll()) results.push_back(answer->result);
        return results;
    }

    std::string answer(RequestId id) {
        while (const auto answer = http.poll()) {
            if (answer->id == id) return answer->result;
        }
        return "no answer";
    }

    EmbeddedSector http;
    Requests requests{http, "", "5050"};
};

struct SectorTest : testing::Test {
    std::string planet(Row row) { return client.answer(requests.get_planet(row)); }

    std::string scores(PlayerId asking, int lines, ScoreSort sort = ScoreSort::score) {
        return client.answer(requests.get_scores(sort, asking, lines));
    }

    std::vector<std::string> members(PlayerId guild) {
        return ranking(client.answer(requests.get_guild_members(guild)));
    }

    static std::vector<std::string> ranking(std::string_view answer) {
        std::vector<std::string> lines;
        for (const ScoreRecord& line : read_score_records(answer)) lines.push_back(line.place + line.name);
        return lines;
    }

    void say(std::string_view text, PlayerId from, PlayerId to, ChatChannel channel, double stamp = 100) {
        requests.send_message(text, to, stamp, from, "", "Name", channel);
    }

    std::vector<std::string> chat(PlayerId reader, ChatChannel channel) {
        std::vector<std::string> texts;
        for (const auto& line : read_chat_records(client.answer(requests.get_chat(reader, channel)))) {
            texts.push_back(line.text);
        }
        return texts;
    }

    std::shared_ptr<Sector> sector = std::make_shared<Sector>(":memory:", "5050", std::cerr);
    Client client{sector};
    Requests& requests = client.requests;
};

TEST_F(SectorTest, NeverAnswersTheEmptyText) {
    requests.get_planet(0);
    requests.get_planet(499);
    requests.get_scores(ScoreSort::defence, ann, 10);
    requests.get_guild_members(ann);
    for (const ChatChannel channel : {global_chat, private_chat, guild_chat}) requests.get_chat(no_player, channel);
    EXPECT_EQ(client.answers(), std::vector<std::string>(7, "none"));

    requests.send_ships({1}, 5);
    requests.destroy_message(1, ann);
    requests.send_guild_invitation("Red", ann, bob);
    requests.send_banishment(bob);
    EXPECT_EQ(client.answers(), std::vector<std::string>(4, "ok"));
    EXPECT_EQ(planet(5), "none");
}

TEST_F(SectorTest, TheLastWriteOfAPlanetWinsAndTransfersAddToIt) {
    requests.update_planet({.id = 499, .date = 4e9, .owner_name = "Earlier"});
    PlanetRecord last = full_planet_record();
    last.id = 499;
    last.owner_name = "007";
    last.guild_name = "";
    last.date = 2e9;
    requests.update_planet(last);
    requests.update_planet({.id = 1, .ships = {1e15}});
    Client other(sector);
    other.requests.send_ships({1, 2, 3, 4, 5, 6, 7}, 499);
    other.requests.send_ships({5}, 1);

    EXPECT_EQ(planet(499),
              "499.-30-1$2.5$3$4$5$6$7$8-2-2000000000-99-12-14-16-18-20-22-24-20-21-7-007-10-20-30-40--9|");
    EXPECT_THAT(planet(1), HasSubstr("-1000000000000000-0-"));
}

TEST_F(SectorTest, AcceptsTheLongestTextsThatCanBeTyped) {
    std::string text;
    for (int count = 0; count < 200; ++count) text += "🚀";
    const PlayerId last{1LL << 53};
    requests.send_score("", 0, last);
    requests.update_score({.name = text, .score = 1e300, .id = last, .guild_name = text, .guild = last});
    requests.send_guild_invitation(text, last, last);
    requests.send_message(text + "cut", last, 1e300, last, text, text, guild_chat);
    requests.update_planet({.id = 1, .attack_fleet = {1e-300, 1e-300}, .owner_name = text, .guild_name = text});
    EXPECT_EQ(client.answers(), std::vector<std::string>(5, "ok"));

    const ScoreRecord expected{"1.", text, 1e15, 0, 0, 0, 0, text, last, Invitation{text, last}};
    EXPECT_THAT(read_score_records(scores(last, 10)), ElementsAre(expected));
    EXPECT_THAT(chat(last, guild_chat), ElementsAre(text));
}

TEST_F(SectorTest, AStartOfTheGameKeepsAKnownPlayersScores) {
    requests.send_score("Ann", 0, ann);
    EXPECT_EQ(scores(ann, 10), "1.-QW5u-0-0-0-0-0-0-7-0-0|");
    requests.update_score({"Ann", 50.9, ann, 1.9, 2.9, 3.9, 4.9, "None", ann, 5});
    requests.send_score("Ann", 0, ann);
    EXPECT_EQ(scores(ann, 10), "1.-QW5u-50-1-2-3-4-None-7-0-5|");
}

TEST_F(SectorTest, EachListHasItsOwnOrderAndEndsWithTheAskingPlayer) {
    requests.update_score({"A", 3, ann, 1, 2, 1, 0});
    requests.update_score({"B", 2, bob, 3, 1, 2, 0});
    requests.update_score({"C", 1, cat, 2, 3, 3, 0});
    EXPECT_THAT(ranking(scores(cat, 1, ScoreSort::score)), ElementsAre("1.A", "3.C"));
    EXPECT_THAT(ranking(scores(cat, 1, ScoreSort::resources)), ElementsAre("1.B", "2.C"));
    EXPECT_THAT(ranking(scores(ann, 2, ScoreSort::ships)), ElementsAre("1.C", "2.A"));
    EXPECT_THAT(ranking(scores(ann, 2, ScoreSort::research)), ElementsAre("1.C", "2.B", "3.A"));
    EXPECT_THAT(ranking(scores(cat, 1, ScoreSort::defence)), ElementsAre("1.A", "3.C"));
    EXPECT_THAT(ranking(scores(PlayerId{99}, 1)), ElementsAre("1.A"));
}

TEST_F(SectorTest, ListsStopAtAHundredLines) {
    for (int score = 100; score < 250; ++score) {
        const PlayerId id{score};
        requests.send_score("", 0, id);
        requests.send_guild_invitation("Red", ann, id);
        requests.update_score({.name = std::to_string(score), .score = 1.0 * score, .id = id, .guild = ann});
    }
    const std::vector<std::string> best = ranking(scores(PlayerId{100}, 1000));
    ASSERT_EQ(best.size(), 101);
    EXPECT_EQ(best[99], "100.150");
    EXPECT_EQ(best[100], "150.100");
    EXPECT_EQ(members(ann), std::vector(best.begin(), best.end() - 1));
}

TEST_F(SectorTest, AGuildIsEnteredByInvitationOnlyAndABanishmentHolds) {
    const ScoreReport bob_in_red{.name = "Bob", .id = bob, .guild_name = "Red", .guild = ann};
    requests.update_score({.name = "Ann", .score = 1, .id = ann, .guild_name = "Red", .guild = ann});
    requests.update_score(bob_in_red);
    requests.update_score(bob_in_red);
    say("let me in", bob, ann, guild_chat);
    EXPECT_THAT(members(ann), ElementsAre("1.Ann"));

    requests.send_guild_invitation("Red", ann, bob);
    requests.update_score(bob_in_red);
    requests.update_score({.name = "Bob", .id = bob, .guild_name = "None", .guild = bob});
    EXPECT_THAT(members(ann), ElementsAre("1.Ann"));

    requests.update_score(bob_in_red);
    requests.send_guild_invitation("Blue", cat, bob);
    requests.update_score(bob_in_red);
    say("hello", bob, ann, guild_chat);
    EXPECT_THAT(members(ann), ElementsAre("1.Ann", "2.Bob"));
    EXPECT_THAT(chat(bob, guild_chat), ElementsAre("hello"));

    requests.send_guild_invitation("Red", ann, bob);
    requests.send_banishment(bob);
    requests.update_score(bob_in_red);
    say("still here", bob, ann, guild_chat);
    EXPECT_EQ(client.answer(requests.get_guild_members(bob)), "1.-Qm9i-0-0-0-0-0-0-8-0$0-0|");
    EXPECT_THAT(chat(bob, guild_chat), IsEmpty());
    EXPECT_THAT(chat(ann, guild_chat), ElementsAre("hello"));
}

TEST_F(SectorTest, TheChatListsTheThirtyThatArrivedLast) {
    for (int count = 1; count <= 35; ++count) say(std::to_string(count), ann, ann, global_chat, 100 - count);
    const std::string answer = client.answer(requests.get_chat(bob, global_chat));
    EXPECT_THAT(answer, testing::StartsWith("1.-65-35-7-65-7--Name-1|2.-"));
    EXPECT_THAT(answer, testing::EndsWith("|30.-94-6-7-94-7--Name-1|"));
}

TEST_F(SectorTest, PrivateMessagesStayBetweenTwoAndAloneCanBeDeleted) {
    say("public", ann, ann, global_chat, 100);
    say("é & a-b|c", ann, bob, private_chat, 100);
    say("reply", bob, ann, private_chat, 100);
    say("note", ann, ann, private_chat, 101);
    EXPECT_THAT(chat(ann, private_chat), ElementsAre("note", "reply", "é & a−b¦c"));
    EXPECT_THAT(chat(bob, private_chat), ElementsAre("reply", "é & a−b¦c"));
    EXPECT_THAT(chat(cat, private_chat), IsEmpty());

    requests.destroy_message(100, ann);
    EXPECT_THAT(chat(ann, private_chat), ElementsAre("note", "reply"));
    EXPECT_THAT(chat(cat, global_chat), ElementsAre("public"));
}

TEST_F(SectorTest, BadInputIsRefusedAndChangesNothing) {
    const std::string path = "/OnlineHighscores/updateplanet.php";
    const std::string sound =
        "id=1&alarmatk=0&flotteatk=0$0$0$0$0$0$0$1e-3&idatk=0&date=0&ress=5&typea=0&typeb=0&typec=0&typed=0&typee=0"
        "&typef=0&typeg=0&science=0&def=0&idnow=0&idname=Ann&varress=0&varship=0&varscience=0&vardef=0"
        "&idguildname=0&idguild=0&hash=5050";
    const struct {
        std::string from, to;
        int status;
    } cases[] = {
        {"5050", "5051", 403},
        {"&hash=5050", "", 403},
        {"&idguild=0", "", 400},
        {"ress=5", "ress=", 400},
        {"ress=5", "ress=-5", 400},
        {"ress=5", "ress=nan", 400},
        {"ress=5", "ress=inf", 400},
        {"ress=5", "ress=5;DROP", 400},
        {"id=1", "id=0", 400},
        {"id=1", "id=500", 400},
        {"id=1", "id=1.5", 400},
        {"$1e-3", "", 400},
        {"1e-3", "-1", 400},
        {"Ann", "A-n", 400},
        {"Ann", "A%7Cn", 400},
        {"Ann", "An%", 400},
        {"Ann", std::string(201, 'n'), 400},
        {"Ann", std::string(8192, 'n'), 413},
    };
    for (const auto& [from, to, status] : cases) {
        const Reply reply = sector->handle("POST", path, replace_all(sound, from, to));
        EXPECT_EQ(static_cast<int>(reply.status), status) << from << " as " << to;
    }
    EXPECT_EQ(sector->handle("GET", path, sound).status, HttpStatus::method_not_allowed);
    EXPECT_EQ(sector->handle("POST", "/updateplanet.php", sound).status, HttpStatus::not_found);
    EXPECT_EQ(sector->handle("POST", path + "x", sound).status, HttpStatus::not_found);
    EXPECT_EQ(sector->handle("POST", "/OnlineHighscores/addscore.php", "name=QW5u-&score=0&id=7&hash=5050").text,
              "name is not base64");
    EXPECT_EQ(planet(500), io_exception);
    EXPECT_EQ(planet(1), "none");

    EXPECT_EQ(sector->handle("POST", path, sound).text, "ok");
    EXPECT_THAT(planet(1), HasSubstr("$0.001-"));
}

TEST_F(SectorTest, ABanishmentSendsAPlayerBackToHisOwnGuildAndNowhereElse) {
    requests.update_score({.name = "Ann", .score = 1, .id = ann, .guild_name = "Red", .guild = ann});
    requests.update_score({.name = "Bob", .id = bob, .guild_name = "0", .guild = bob});
    const Reply reply = sector->handle("POST", "/OnlineHighscores/guildkick.php",
                                       "guildname=0&guildid=7&guildinvit=0$0&id=8&hash=5050");
    EXPECT_EQ(reply.status, HttpStatus::bad_request);
    EXPECT_EQ(reply.text, "guildid is not the player's own id");
    EXPECT_THAT(members(ann), ElementsAre("1.Ann"));
    EXPECT_THAT(members(bob), ElementsAre("1.Bob"));
}

/// A sector whose clock stands at the stamp 2,100,000,000, to which five minutes add 347.2.
struct SectorClockTest : testing::Test {
    std::string ask(std::string_view peer, std::string_view token) {
        const Reply reply = sector->handle("POST", "/OnlineHighscores/getplanet.php",
                                           fmt::format("id=1&hash={}", token), Source::parse(peer).value_or(Source{}));
        return fmt::format("{} {}", static_cast<int>(reply.status), reply.text);
    }

    double stamp_kept(double sent) {
        client.requests.update_planet({.id = 1, .date = sent});
        return read_planet_record(client.answer(client.requests.get_planet(1))).value().date;
    }

    HandClock clock;
    std::ostringstream log;
    std::shared_ptr<Sector> sector = std::make_shared<Sector>(":memory:", "5050", log, clock);
    Client client{sector};
};

TEST_F(SectorClockTest, AnAddressThatGuessesIsHeldBackAndNamedOnceWhileOthersPlayOn) {
    for (int guess = 0; guess < 30; ++guess)
        EXPECT_EQ(ask("198.51.100.7", fmt::format("{:04}", guess)), "403 wrong token");
    EXPECT_EQ(ask("198.51.100.7", "5050"), "403 wrong token");
    EXPECT_EQ(ask("198.51.100.8", "5050"), "200 none");
    EXPECT_EQ(ask("", "5050"), "200 none");
    EXPECT_EQ(log.str(), "holding back 198.51.100.7, which sends wrong tokens too fast\n");

    clock.advance(100);
    EXPECT_EQ(ask("198.51.100.7", "5050"), "200 none");
}

TEST_F(SectorClockTest, AStampMoreThanFiveMinutesAheadIsHeldToThem) {
    const struct {
        double sent, kept;
    } cases[] = {
        {1e15, 2'100'000'347},
        {2'100'000'348, 2'100'000'347},
        {2'100'000'347, 2'100'000'347},
        {2'100'000'000, 2'100'000'000},
        {5, 5},
    };
    for (const auto& [sent, kept] : cases) EXPECT_EQ(stamp_kept(sent), kept) << sent;
    clock.advance(seconds_per_day);
    EXPECT_EQ(stamp_kept(1e15), 2'100'100'347);
}

struct SectorFileTest : testing::Test {
    TemporaryFolder folder;
    std::string file = folder.path() / "sector.db";
    std::ostringstream log;
};

TEST_F(SectorFileTest, IsCreatedWithItsFolderAndOutlivesTheGame) {
    file = folder.path() / "new" / "sector.db";
    Client(file, log).requests.update_planet({.id = 3, .resources = 42});
    Client client(file, log);
    EXPECT_EQ(read_planet_record(client.answer(client.requests.get_planet(3))),
              (PlanetRecord{.id = 3, .resources = 42}));
    EXPECT_EQ(log.str(), "");
}

TEST_F(SectorFileTest, OneThatIsUnusableIsReportedAndLeftUntouched) {
    SQLite::Database(folder.path() / "foreign.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE recipes (name)");
    Client(file, log).requests.update_planet({.id = 3});
    const std::string damaged = folder.read("sector.db").replace(4096, 4096, 4096, 'x');

    for (const std::string& content : {std::string("a shopping list"), folder.read("foreign.db"), damaged}) {
        folder.write("sector.db", content);
        log.str("");
        Client client(file, log);
        client.requests.send_score("Ann", 0, ann);
        EXPECT_THAT(client.answers(), ElementsAre(io_exception));
        EXPECT_THAT(log.str(), HasSubstr("cannot use the sector database " + file));
        EXPECT_TRUE(folder.read("sector.db") == content) << log.str();
    }
}

TEST_F(SectorFileTest, AStartHoldsBackTheStampsThatRowsWereWrittenWithBefore) {
    HandClock clock;
    clock.advance(seconds_per_day);
    Client(std::make_shared<Sector>(file, "5050", log, clock)).requests.update_planet({.id = 1, .date = 2.1001e9});
    clock.advance(-seconds_per_day);
    Client client(std::make_shared<Sector>(file, "5050", log, clock));
    EXPECT_EQ(read_planet_record(client.answer(client.requests.get_planet(1))).value().date, 2'100'000'347);
}

TEST_F(SectorFileTest, AWriteThatFailsSaysSoAndTheNextOneWorks) {
    Sector sector(file, "5050", log);
    const auto add_ann = [&] {
        return sector.handle("POST", "/OnlineHighscores/addscore.php", "name=QW5u&score=0&id=7&hash=5050").status;
    };
    SQLite::Database intruder(file, SQLite::OPEN_READWRITE);
    intruder.exec("BEGIN IMMEDIATE");
    EXPECT_EQ(add_ann(), HttpStatus::internal_error);
    EXPECT_EQ(add_ann(), HttpStatus::internal_error);
    intruder.exec("COMMIT");
    EXPECT_EQ(add_ann(), HttpStatus::ok);
    EXPECT_EQ(log.str(), "the sector database failed: database is locked\n");
}

}  // namespace
}  // namespace suns
