#include <cmath>
#include <csignal>
#include <deque>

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
#include "server/web/web_server.h"
#include "support/child_process.h"
#include "support/http_wait.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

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

struct ServerProgramTest : testing::Test {
    std::string file(std::string_view name) const { return folder.path() / name; }

    Words command(const Words& flags = {}, const std::string& listen = "127.0.0.1:0") const {
        Words words{server_program, "--db", file("sector.db"), "--listen", listen};
        words.insert(words.end(), flags.begin(), flags.end());
        return words;
    }

    static std::string base_of(ChildProcess& server) {
        const std::string line = server.read_line();
        EXPECT_THAT(line, testing::StartsWith("Fifty Suns sector listening on http"));
        return line.substr(line.rfind(' ') + 1);
    }

    /// Makes NAME.pem and NAME.key, good for 127.0.0.1 alone.
    void make_certificate(const std::string& name) const {
        ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                              "-nodes", "-subj", "/CN=" + name, "-addext", "subjectAltName=IP:127.0.0.1", "-out",
                              file(name + ".pem"), "-keyout", file(name + ".key")});
        ASSERT_EQ(openssl.wait(), 0) << openssl.read_all();
    }

    static std::string planet(const std::string& base, const std::string& ca_file, const std::string& token) {
        CurlHttp http(ca_file);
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

    CurlHttp http(file("own.pem"));
    Requests requests(http, base, "1234");
    requests.send_message("é&=+%", noplayer, 5, PlayerId{7}, "", "Ann", ChatChannel::global);
    EXPECT_EQ(await_answer(http, requests.get_chat(noplayer, ChatChannel::global)), "1.-5-é&=+%-0-5-7--Ann-1|");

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

TEST_F(ServerProgramTest, KilledAmidWritesItKeepsAllThatItAcknowledged) {
    ChildProcess server(command());
    const std::string base = base_of(server);
    CurlHttp http("");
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
    CurlHttp http("");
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

TEST(WebServer, HangsUpOnAnIdleConnection) {
    const WebServer server({.listen = "127.0.0.1:0", .idle_seconds = 1}, [](auto...) { return Reply{}; });
    EXPECT_EQ(talk_to(server.base(), "POST / HT"), "");
}

}  // namespace
}  // namespace suns
