#include "support/server_program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/desktop/curl_http.h"
#include "platform/text.h"
#include "protocol/requests.h"
#include "protocol/wire.h"
#include "server/web/listener.h"
#include "server/web/web_server.h"
#include "support/child_process.h"
#include "support/http_wait.h"
#include "support/raw_connection.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// What the server at `base` says to these bytes before it hangs up.
std::string talk_to(const std::string& base, const std::string& bytes) {
    const std::string port = base.substr(base.rfind(':') + 1);
    return ChildProcess({"bash", "-c",
                         R"(exec 3<>/dev/tcp/127.0.0.1/$0; printf %s "$1" >&3; timeout 30 cat <&3 || echo stuck)", port,
                         bytes})
        .read_all();
}

/// The status and text with which the server at `base` answers a request from `source`, an address of this machine.
std::string post_from(const std::string& source, const std::string& base, std::string_view file,
                      std::string_view body) {
    const auto address = [](const std::string& host, int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, host.c_str(), &address.sin_addr);
        return address;
    };
    const sockaddr_in from = address(source, 0);
    const sockaddr_in to = address("127.0.0.1", std::stoi(base.substr(base.rfind(':') + 1)));
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 10};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string request =
        fmt::format("POST {}{} HTTP/1.0\r\nContent-Length: {}\r\n\r\n{}", endpoint_folder, file, body.size(), body);
    std::string answer;
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
        connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
        send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        std::array<char, 4096> piece{};
        for (ssize_t size; (size = recv(descriptor, piece.data(), piece.size(), 0)) > 0;)
            answer.append(piece.data(), size);
    }
    close(descriptor);
    const std::size_t text = answer.find("\r\n\r\n");
    return text == std::string::npos ? "no answer" : answer.substr(9, 4) + answer.substr(text + 4);
}

/// The processor time that a process has used so far, all its threads together.
std::chrono::milliseconds processor_time_of(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    std::istringstream fields(line.substr(line.rfind(')') + 2));  // The name may hold spaces.
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return std::chrono::milliseconds(1000 * (user + system) / sysconf(_SC_CLK_TCK));
}

/// A whole request for a planet, as a game sends it on a connection that it keeps.
std::string planet_request() {
    return "POST /OnlineHighscores/getplanet.php HTTP/1.1\r\nHost: sector\r\nContent-Length: 14\r\n\r\nid=1&hash=5050";
}

struct ServerProgramTest : testing::Test {
    std::string file(std::string_view name) const { return folder.path() / name; }

    Words command(const Words& flags = {}, const std::string& listen = "127.0.0.1:0") const {
        Words words{server_program, "--db", file("sector.db"), "--listen", listen};
        words.insert(words.end(), flags.begin(), flags.end());
        return words;
    }

    static std::string base_of(ChildProcess& server) {
        std::string base = listening_base(server);
        EXPECT_THAT(base, testing::StartsWith("http")) << "the server did not say where it listens";
        return base;
    }

    /// Makes NAME.pem and NAME.key, good for 127.0.0.1 alone.
    void make_certificate(const std::string& name) const {
        ASSERT_EQ(suns::make_certificate(name, file(name + ".pem"), file(name + ".key")), "");
    }

    static std::string planet(const std::string& base, const std::string& ca_file, const std::string& token) {
        std::ostringstream log;
        CurlHttp http(ca_file, log);
        return await_answer(http, Requests(http, base, token).get_planet(1));
    }

    TemporaryFolder folder;
};

TEST_F(ServerProgramTest, ServesHttpsToThoseWhoTrustItAndStopsWithoutAWord) {
    make_certificate("own");
    make_certificate("other");
    ChildProcess server(command({"--token", "1234", "--cert", file("own.pem"), "--key", file("own.key")}));
    const std::string base = base_of(server);
    ASSERT_THAT(base, testing::StartsWith("https://127.0.0.1:"));

    std::ostringstream log;
    CurlHttp http(file("own.pem"), log);
    Requests requests(http, base, "1234");
    requests.send_message("é&=+%", no_player, 5, PlayerId{7}, "", "Ann", ChatChannel::global_chat);
    EXPECT_EQ(await_answer(http, requests.get_chat(no_player, ChatChannel::global_chat)), "1.-5-é&=+%-0-5-7--Ann-1|");

    const std::string largest = std::string("id=1&hash=1234").append(8192 - 14, '&');
    EXPECT_EQ(await_answer(http, http.post(base + "/OnlineHighscores/getplanet.php", largest)), "none");

    EXPECT_EQ(planet(base, file("other.pem"), "1234"), io_exception);
    EXPECT_EQ(planet(base, "", "1234"), io_exception);
    EXPECT_EQ(planet(replace_all(base, "127.0.0.1", "localhost"), file("own.pem"), "1234"), io_exception);
    EXPECT_EQ(planet(base, file("own.pem"), "5050"), io_exception);
    EXPECT_EQ(planet(base, file("own.pem"), "1234"), "none");

    server.send(SIGTERM);
    EXPECT_EQ(server.read_all(), "");
    EXPECT_EQ(server.wait(), 0);
}

TEST_F(ServerProgramTest, AGameThatCannotReachItLogsWhyOnceForEachChangeAndNeverTheToken) {
    make_certificate("own");
    ChildProcess server(command({"--token", "7312", "--cert", file("own.pem"), "--key", file("own.key")}));
    const std::string base = base_of(server);
    const std::string down = "https://" + Listener("127.0.0.1:0").address();

    // Asks for a planet three times with a wrong token or a wrong way there, then twice as it should where it can.
    const auto log_of = [&](const std::string& wrong_base, const std::string& ca_file, const std::string& token) {
        std::ostringstream log;
        CurlHttp http(ca_file, log);
        for (int request = 0; request < 3; ++request) {
            EXPECT_EQ(await_answer(http, Requests(http, wrong_base, token).get_planet(1)), io_exception);
        }
        if (!ca_file.empty()) {
            for (int request = 0; request < 2; ++request) {
                EXPECT_EQ(await_answer(http, Requests(http, base, "7312").get_planet(1)), "none");
            }
        }
        // Ephemeral ports lie above 32767, so neither token can be part of an address.
        EXPECT_THAT(log.str(), testing::Not(testing::AnyOf(testing::HasSubstr("7312"), testing::HasSubstr("5050"))));
        return log.str();
    };
    const std::string again = "The server at " + base + " answers again\n";
    EXPECT_EQ(log_of(base, file("own.pem"), "5050"),
              "The server at " + base + " cannot be reached: it answered 403 (wrong token)\n" + again);
    EXPECT_THAT(log_of(base, "", "7312"),
                testing::MatchesRegex("The server at " + replace_all(base, ".", "\\.") +
                                      " cannot be reached: SSL peer certificate or SSH remote key was not OK "
                                      "\\([^\n]*\\)\n"));
    EXPECT_THAT(log_of(down, file("own.pem"), "7312"),
                testing::MatchesRegex("The server at " + replace_all(down, ".", "\\.") +
                                      " cannot be reached: Couldn't connect to server \\([^\n]*\\)\n" + again));
}

TEST_F(ServerProgramTest, KilledAmidWritesItKeepsAllThatItAcknowledged) {
    ChildProcess server(command());
    const std::string base = base_of(server);
    std::ostringstream log;
    CurlHttp http("", log);
    Requests requests(http, base, "5050");
    requests.update_planet({.id = 1});
    const auto send_one_ship = [&] {
        return http.post(base + "/OnlineHighscores/sendship.php",
                         "typea=1&typeb=0&typec=0&typed=0&typee=0&typef=0&typeg=0&id=1&hash=5050");
    };

    // Each acknowledgement is followed by a new transfer, so the kill finds the server at work.
    int acknowledged = 0;
    std::deque<RequestId> transfers;
    while (transfers.size() < 20) transfers.push_back(send_one_ship());
    for (; await_answer(http, transfers.front()) == "ok"; transfers.pop_front()) {
        if (++acknowledged == 300) server.send(SIGKILL);
        transfers.push_back(send_one_ship());
    }
    ASSERT_GE(acknowledged, 300);
    EXPECT_EQ(server.wait(), 128 + SIGKILL);

    ChildProcess restarted(command());
    const double stored = read_planet_record(planet(base_of(restarted), "", "5050")).value().ships[0];
    EXPECT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));
}

TEST_F(ServerProgramTest, RefusalsCarryTheirStatus) {
    ChildProcess server(command());
    const std::string base = base_of(server);
    const auto ask = [&](const std::string& method, const std::string& body) {
        return talk_to(base, method + " /OnlineHighscores/getplanet.php HTTP/1.0\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n" + body);
    };
    const std::string largest = std::string("id=1&hash=5050").append(8192 - 14, '&');
    EXPECT_THAT(ask("POST", largest), HasSubstr(" 200 "));
    EXPECT_THAT(ask("POST", largest + "&"), HasSubstr(" 413 "));
    EXPECT_THAT(ask("POST", largest + std::string(90'000, '&')), HasSubstr(" 413 "));
    EXPECT_THAT(ask("GET", ""), testing::AllOf(HasSubstr(" 405 "), HasSubstr("Allow: POST")));
}

TEST_F(ServerProgramTest, WhatKeepsItFromStartingIsToldInOneLine) {
    make_certificate("own");
    make_certificate("other");
    const Listener taken("127.0.0.1:0");
    const auto expect_refusal = [](const Words& words, const std::string& reason) {
        ChildProcess server(words);
        ASSERT_THAT(server.read_line(), HasSubstr(reason));
        EXPECT_EQ(server.read_all(), "");
        EXPECT_EQ(server.wait(), 1);
    };
    expect_refusal(command({}, taken.address()), "Address already in use");
    expect_refusal(command({}, "127.0.0.1:70000"), "HOST:PORT");
    expect_refusal(command({"--token", "12"}), "four digits");
    expect_refusal(command({"--cert", file("own.pem")}), "--key");
    expect_refusal(command({"--cert", file("lost.pem"), "--key", file("own.key")}), "cannot read " + file("lost.pem"));
    expect_refusal(command({"--cert", file("own.pem"), "--key", file("other.key")}), "cannot use the certificate");
    folder.write("sector.db", "a shopping list");
    expect_refusal(command(), "sector.db: file is not a database");
}

TEST_F(ServerProgramTest, HoldsBackAnAddressThatGuessesTheTokenAndNamesIt) {
    ChildProcess server(command({"--token", "1234"}));
    const std::string base = base_of(server);
    const auto planet_for = [&](const std::string& source, std::string_view token) {
        return post_from(source, base, "getplanet.php", fmt::format("id=1&hash={}", token));
    };
    for (int guess = 0; guess < 10; ++guess)
        EXPECT_EQ(planet_for("127.0.0.3", fmt::format("{:04}", guess)), "403 wrong token");
    EXPECT_EQ(server.read_line(), "holding back 127.0.0.3, which sends wrong tokens too fast");
    EXPECT_EQ(planet_for("127.0.0.3", "1234"), "403 wrong token");
    EXPECT_EQ(planet_for("127.0.0.4", "1234"), "200 none");
    EXPECT_EQ(planet(base, "", "1234"), "none");
}

TEST_F(ServerProgramTest, KeepsNoDateStampFromTheFuture) {
    ChildProcess server(command());
    const std::string base = base_of(server);
    std::ostringstream log;
    CurlHttp http("", log);
    Requests requests(http, base, "5050");
    const double before = SystemClock().now() * stamps_per_day;
    requests.update_planet({.id = 1, .date = 1e15});
    const double kept = read_planet_record(await_answer(http, requests.get_planet(1))).value().date;
    const double five_minutes = 300 / seconds_per_day * stamps_per_day;
    EXPECT_GE(kept, std::floor(before + five_minutes));
    EXPECT_LE(kept, SystemClock().now() * stamps_per_day + five_minutes);
}

TEST_F(ServerProgramTest, BanishesAPlayerOnlyIntoHisOwnGuild) {
    ChildProcess server(command());
    const std::string base = base_of(server);
    const auto banish = [&](std::string_view guild) {
        return post_from("127.0.0.1", base, "guildkick.php",
                         fmt::format("guildname=0&guildid={}&guildinvit=0%240&id=100&hash=5050", guild));
    };
    EXPECT_EQ(post_from("127.0.0.1", base, "addscore.php", "name=QQ%3D%3D&score=0&id=100&hash=5050"), "200 ok");
    EXPECT_EQ(banish("200"), "400 guildid is not the player's own id");
    EXPECT_EQ(post_from("127.0.0.1", base, "displayguild.php", "id=200&hash=5050"), "200 none");
    EXPECT_EQ(banish("100"), "200 ok");
    EXPECT_EQ(post_from("127.0.0.1", base, "displayguild.php", "id=100&hash=5050"),
              "200 1.-QQ==-0-0-0-0-0-0-100-0$0-0|");
}

TEST_F(ServerProgramTest, AHandshakeLeftHalfDoneKeepsItNeitherBusyNorDeaf) {
    make_certificate("own");
    ChildProcess server(command({"--cert", file("own.pem"), "--key", file("own.key")}));
    const std::string base = base_of(server);
    // A TLS record that announces a greeting of 512 bytes, and the first few of them.
    const std::string half_greeting("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
    std::vector<RawConnection> halves;
    for (int opened = 0; opened < 20; ++opened) {
        ASSERT_TRUE(halves.emplace_back(port_of(base)).send(half_greeting));
    }

    const auto at_start = processor_time_of(server.pid());
    std::this_thread::sleep_for(2s);
    const auto while_held = processor_time_of(server.pid()) - at_start;
    halves.clear();
    std::this_thread::sleep_for(1s);
    const auto once_dropped = processor_time_of(server.pid()) - at_start - while_held;

    EXPECT_LT(while_held, 300ms);
    EXPECT_LT(once_dropped, 150ms);
    EXPECT_EQ(planet(base, file("own.pem"), "5050"), "none");
}

TEST_F(ServerProgramTest, OneAddressHoldingThousandsOfConnectionsShutsNoOneElseOut) {
    ChildProcess server(command());
    const int port = port_of(base_of(server));
    const std::size_t hoard = std::min<std::size_t>(3000, open_file_limit() - 100);
    std::vector<RawConnection> idle;
    std::vector<RawConnection> dripping;
    for (std::size_t opened = 0; opened < hoard; ++opened) {
        (opened % 2 ? idle : dripping).emplace_back(port, "127.0.0.2");
    }

    // A game that keeps its connection, and games that come anew, each asking every half second.
    RawConnection kept(port);
    for (int asked = 0; asked < 8; ++asked) {
        for (RawConnection& drip : dripping) drip.send("P", 0ms);
        RawConnection fresh(port);
        RawConnection& game = asked % 2 ? fresh : kept;
        ASSERT_TRUE(game.send(planet_request())) << "ask " << asked;
        const std::optional<std::string> answer = game.receive(1s, "none");
        ASSERT_TRUE(answer) << "ask " << asked;
        EXPECT_THAT(*answer, testing::AllOf(testing::StartsWith("HTTP/1.1 200 "), testing::EndsWith("none")));
        std::this_thread::sleep_for(500ms);
    }

    // All but its share were closed as they came, or a few more that came at once on the server's four threads.
    const auto is_open = [](RawConnection& connection) { return !connection.is_hung_up_within(10ms); };
    EXPECT_LE(std::ranges::count_if(idle, is_open) + std::ranges::count_if(dripping, is_open), 32 + 4);
}

TEST_F(ServerProgramTest, ABodyWhoseEndIsInDoubtIsRefused) {
    ChildProcess server(command());
    const std::string base = base_of(server);
    const std::string in_chunks = "e\r\nid=1&hash=5050\r\n0\r\n\r\n";
    // In one piece: a client that is still sending when the server hangs up may never read its answer.
    const auto status_for = [&](const std::string& lengths, const std::string& body = "id=1&hash=5050") {
        RawConnection connection(port_of(base));
        connection.send("POST /OnlineHighscores/getplanet.php HTTP/1.1\r\nHost: sector\r\nConnection: close\r\n" +
                        lengths + "\r\n" + body);
        return connection.receive(5s).value_or("no answer").substr(0, 12);
    };
    EXPECT_EQ(status_for("Content-Length: 14\r\nContent-Length: 15\r\n"), "HTTP/1.1 400");
    EXPECT_EQ(status_for("Content-Length: 15\r\ncontent-length: 14\r\n"), "HTTP/1.1 400");
    EXPECT_EQ(status_for("Content-Length : 14\r\n"), "HTTP/1.1 400");
    EXPECT_EQ(status_for("Content-Length: 14\r\n 14\r\n"), "HTTP/1.1 400");
    EXPECT_EQ(status_for("Content-Length: 24\r\nTransfer-Encoding: chunked\r\n", in_chunks), "HTTP/1.1 400");
    EXPECT_EQ(status_for("Content-Length: 14\r\nContent-Length: 14\r\n"), "HTTP/1.1 200");
    EXPECT_EQ(status_for("Content-Length: 14\r\n"), "HTTP/1.1 200");
    EXPECT_EQ(status_for("Transfer-Encoding: chunked\r\n", in_chunks), "HTTP/1.1 200");
}

TEST(WebServer, HangsUpOnARequestThatTricklesButNotOnAKeptConnectionInUse) {
    const WebServer server({.listen = "127.0.0.1:0", .request_seconds = 1}, [](auto...) { return Reply{}; });
    RawConnection trickle(port_of(server.base()));
    RawConnection kept(port_of(server.base()));
    const std::string request = "POST / HTTP/1.1\r\nHost: sector\r\nContent-Length: 2\r\n\r\nid";
    bool is_hung_up = false;
    for (int step = 0; step < 10 && !is_hung_up; ++step) {  // A byte, and an answered request, every 0.3 s.
        ASSERT_TRUE(kept.send(request)) << "step " << step;
        ASSERT_THAT(kept.receive(1s, "ok").value_or(""), testing::StartsWith("HTTP/1.1 200 ")) << "step " << step;
        is_hung_up = !trickle.send(std::string(1, "POST / HTTP/1.1\r\n"[step])) || trickle.is_hung_up_within(300ms);
    }
    EXPECT_TRUE(is_hung_up);
    EXPECT_TRUE(kept.send(request));
    EXPECT_THAT(kept.receive(1s, "ok").value_or(""), testing::StartsWith("HTTP/1.1 200 "));
}

TEST(WebServer, HangsUpOnAnIdleConnection) {
    const WebServer server({.listen = "127.0.0.1:0", .idle_seconds = 1}, [](auto...) { return Reply{}; });
    EXPECT_EQ(talk_to(server.base(), "POST / HT"), "");
}

TEST(WebServer, AClientThatStopsSendingWhileItReadsGetsAllOfItsLastAnswer) {
    const std::string text(1 << 20, 'x');
    const WebServer server({.listen = "127.0.0.1:0"}, [&](auto...) { return Reply{HttpStatus::ok, text}; });
    // It reads slowly, and says that it will send nothing more once the server has sent its answer and hung up on
    // its side: the rest of the answer is still on its way.
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4096;
    setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    const timeval patience{.tv_sec = 5};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port_of(server.base())))};
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    const std::string request = "POST / HTTP/1.0\r\nContent-Length: 2\r\n\r\nid";
    ASSERT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    ASSERT_EQ(send(descriptor, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    std::this_thread::sleep_for(200ms);
    shutdown(descriptor, SHUT_WR);
    std::this_thread::sleep_for(200ms);
    std::string answer;
    std::array<char, 4096> piece{};
    ssize_t size = 0;
    while ((size = recv(descriptor, piece.data(), piece.size(), 0)) > 0) answer.append(piece.data(), size);
    close(descriptor);
    EXPECT_EQ(size, 0) << "the answer ended in " << std::strerror(errno);
    const std::size_t header = answer.find("\r\n\r\n");
    ASSERT_NE(header, std::string::npos);
    EXPECT_EQ(answer.size() - header - 4, text.size());
}

}  // namespace
}  // namespace suns
