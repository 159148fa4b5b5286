#include <csignal>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/sector.h"
#include "support/child_process.h"
#include "support/doubles.h"
#include "support/raw_connection.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

using namespace std::chrono_literals;

/// A sector on a hand-turned clock, guessed at by many addresses.
struct GuessingCrowdTest : testing::Test {
    std::string ask(std::string_view address, std::string_view token) {
        const Reply reply = sector.handle("POST", "/OnlineHighscores/getplanet.php", fmt::format("id=1&hash={}", token),
                                          Source::parse(address).value());
        return fmt::format("{} {}", static_cast<int>(reply.status), reply.text);
    }

    /// Each of `addresses` sends ten tokens, all different, none of them right.
    void guess(int addresses) {
        for (int address = 0; address < addresses; ++address) {
            for (int token = 0; token < 10; ++token) {
                ask(fmt::format("10.0.{}.{}", address / 256, address % 256),
                    fmt::format("{:04}", 10 * address + token));
            }
        }
    }

    HandClock clock;
    std::ostringstream log;
    Sector sector{":memory:", "9999", log, clock};
};

TEST_F(GuessingCrowdTest, IsToldOfInAFewLinesAMinute) {
    guess(1000);
    EXPECT_EQ(log.str(),
              "holding back 10.0.0.0, which sends wrong tokens too fast\n"
              "no room left for wrong tokens: serving only the addresses that sent the right one in the last day\n");

    // A minute on, a game's request brings the counts out, though the crowd has stopped.
    log.str("");
    clock.advance(60);
    ask("192.0.2.1", "9999");
    EXPECT_EQ(log.str(), "holding back 29 more addresses, which send wrong tokens too fast\n");
}

TEST_F(GuessingCrowdTest, SaysOnceThatTheBudgetIsSpentWhileTheSameCrowdStaysForHours) {
    guess(1000);
    for (int minute = 0; minute < 180; ++minute) {
        clock.advance(60);
        guess(100);  // Spends each guess that the budget has regained meanwhile.
    }
    EXPECT_EQ(log.str(),
              "holding back 10.0.0.0, which sends wrong tokens too fast\n"
              "no room left for wrong tokens: serving only the addresses that sent the right one in the last day\n"
              "holding back 29 more addresses, which send wrong tokens too fast\n");

    // A crowd that comes back once the budget has been whole again is told of anew.
    log.str("");
    clock.advance(9000);
    guess(1000);
    EXPECT_THAT(log.str(), testing::HasSubstr("no room left for wrong tokens: serving only"));
}

/// The status and the text with which the server answers a planet request on `connection`, which stays open. The
/// waiting ends with `ending`, or after five seconds, which fails the test.
std::string planet_answer(RawConnection& connection, std::string_view token, const std::string& ending) {
    const std::string body = fmt::format("id=1&hash={}", token);
    connection.send(
        fmt::format("POST /OnlineHighscores/getplanet.php HTTP/1.1\r\nHost: sector\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    body.size(), body));
    const std::string answer = connection.receive(5s, ending).value_or("no answer");
    const std::size_t text = answer.find("\r\n\r\n");
    return text == std::string::npos ? answer : answer.substr(9, 4) + answer.substr(text + 4);
}

TEST(GuessingCrowdProgramTest, FindsNoTokenWhileTheGameThatPlayedBeforeItPlaysOnAndIsToldOfInThreeLines) {
    const TemporaryFolder folder;
    ChildProcess server(
        {server_program, "--db", folder.path() / "sector.db", "--listen", "127.0.0.1:0", "--token", "1234"});
    const int port = port_of(server.read_line());
    RawConnection game(port);
    const auto refusal = [](RawConnection& connection, std::string_view token) {
        return planet_answer(connection, token, "wrong token");
    };
    ASSERT_EQ(planet_answer(game, "1234", "none"), "200 none");

    for (int address = 1; address <= 40; ++address) {
        RawConnection guesser(port, fmt::format("127.2.0.{}", address));
        for (int token = 0; token < 10; ++token) {
            ASSERT_EQ(refusal(guesser, fmt::format("{:04}", 10 * address + token)), "403 wrong token");
        }
    }
    EXPECT_EQ(server.read_line(), "holding back 127.2.0.1, which sends wrong tokens too fast");
    EXPECT_EQ(server.read_line(),
              "no room left for wrong tokens: serving only the addresses that sent the right one in the last day");

    // One more address, which the server has never seen, tries every token.
    RawConnection lone(port, "127.2.1.1");
    for (int token = 0; token < 10000; ++token) {
        ASSERT_EQ(refusal(lone, fmt::format("{:04}", token)), "403 wrong token") << token;
        if (token % 1000 == 0) {
            ASSERT_EQ(planet_answer(game, "1234", "none"), "200 none") << token;
        }
    }
    RawConnection newcomer(port, "127.2.1.2");
    EXPECT_EQ(refusal(newcomer, "1234"), "403 wrong token");

    server.send(SIGTERM);
    EXPECT_EQ(server.read_all(), "holding back 29 more addresses, which send wrong tokens too fast\n");
}

}  // namespace
}  // namespace suns
