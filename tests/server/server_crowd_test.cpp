#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/desktop/curl_http.h"
#include "protocol/ids.h"
#include "protocol/requests.h"
#include "support/child_process.h"
#include "support/http_wait.h"
#include "support/raw_connection.h"
#include "support/server_program.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Words = std::vector<std::string>;
using SteadyClock = std::chrono::steady_clock;

/// Connections from many addresses that each crowd member opens again as soon as it is cut: some lie idle, some
/// drip a byte now and then, some are closed and opened anew all the time.
class Crowd {
public:
    Crowd(int port, int sources, int per_source) : port_(port) {
        for (int source = 0; source < sources; ++source) {
            for (int opened = 0; opened < per_source; ++opened)
                members_.push_back({fmt::format("127.1.{}.{}", source / 200, source % 200 + 1), -1});
        }
        for (Member& member : members_) open(member);
        thread_ = std::thread([this] { run(); });
    }
    ~Crowd() {
        is_leaving_ = true;
        thread_.join();
        for (const Member& member : members_) close(member.socket);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    int reopened() const { return reopened_; }

private:
    struct Member {
        std::string source;
        int socket;
    };

    void open(Member& member) {
        if (member.socket >= 0) close(member.socket);
        member.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in from{.sin_family = AF_INET};
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port_))};
        inet_pton(AF_INET, member.source.c_str(), &from.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (bind(member.socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0)
            static_cast<void>(connect(member.socket, reinterpret_cast<const sockaddr*>(&to), sizeof to));
    }

    void run() {
        std::vector<pollfd> watched(members_.size());
        for (int turn = 0; !is_leaving_ && turn < 100000; ++turn) {
            for (std::size_t at = 0; at < members_.size(); ++at) watched[at] = {members_[at].socket, POLLIN, 0};
            poll(watched.data(), watched.size(), 50);
            for (std::size_t at = 0; at < members_.size(); ++at) {
                Member& member = members_[at];
                std::array<char, 256> piece{};
                const bool is_cut = (watched[at].revents & (POLLIN | POLLHUP | POLLERR)) &&
                                    recv(member.socket, piece.data(), 256, 0) <= 0;
                const bool churns = at % 3 == 2 && static_cast<std::size_t>(turn % 4) == at % 4;
                if (is_cut || churns) {
                    open(member);
                    ++reopened_;
                } else if (at % 3 == 1 && turn % 4 == 0) {
                    static_cast<void>(send(member.socket, "P", 1, MSG_NOSIGNAL));
                }
            }
        }
    }

    int port_;
    std::vector<Member> members_;
    std::atomic<int> reopened_{0};
    std::atomic<bool> is_leaving_{false};
    std::thread thread_;
};

/// The memory that a process holds now, in bytes.
std::size_t resident_size_of(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

struct ServerCrowdTest : testing::Test {
    /// The server with room for about 190 connections on its four threads, whatever the test's own limit.
    Words command(const Words& flags = {}) const {
        Words words{"prlimit",  "--nofile=300:300", server_program, "--db", folder.path() / "sector.db",
                    "--listen", "127.0.0.1:0",      "--threads",    "4"};
        words.insert(words.end(), flags.begin(), flags.end());
        return words;
    }

    Words secure() const {
        const std::string pem = folder.path() / "own.pem";
        const std::string key = folder.path() / "own.key";
        EXPECT_EQ(make_certificate("own", pem, key), "");
        return {"--cert", pem, "--key", key};
    }

    TemporaryFolder folder;
};

TEST_F(ServerCrowdTest, ACrowdThatHoldsTheServerAtItsCapShutsNoGameOutOverHttpOrHttps) {
    for (const bool is_secure : {false, true}) {
        ChildProcess server(command(is_secure ? secure() : Words{}));
        const std::string base = listening_base(server);
        ASSERT_FALSE(base.empty());
        const Crowd crowd(port_of(base), 16, 20);
        std::this_thread::sleep_for(500ms);

        // A new game every try, and one that keeps its connection.
        std::ostringstream log;
        CurlHttp kept(is_secure ? folder.path() / "own.pem" : "", log);
        for (int asked = 0; asked < 6; ++asked) {
            CurlHttp fresh(is_secure ? folder.path() / "own.pem" : "", log);
            CurlHttp& http = asked % 2 ? fresh : kept;
            const auto asking = SteadyClock::now();
            EXPECT_EQ(await_answer(http, Requests(http, base, "5050").get_planet(1)), "none")
                << is_secure << " ask " << asked;
            EXPECT_LT(SteadyClock::now() - asking, 1s) << is_secure << " ask " << asked;
            std::this_thread::sleep_for(200ms);
        }
        EXPECT_GT(crowd.reopened(), 100) << "the crowd never filled the server";
    }
}

TEST_F(ServerCrowdTest, FramingInDoubtIsRefusedAtOnceWithOneAnswerAndAnEndpointOnlyUnderItsExactName) {
    ChildProcess server(command());
    const std::string base = listening_base(server);
    ASSERT_FALSE(base.empty());
    const int port = port_of(base);
    const std::string start = "POST /OnlineHighscores/getplanet.php HTTP/1.1\r\nHost: sector\r\n";
    const std::string body = "id=1&hash=5050";
    const struct {
        std::string request;
        std::string status;
    } cases[] = {
        {start + "Content-Length: +14\r\n\r\n" + body, "400"},
        {start + "Content-Length: 14,14\r\n\r\n" + body, "400"},
        {start + "Content-Length: 0x0e\r\n\r\n" + body, "400"},
        {start + "Content-Length: -1\r\n\r\n" + body, "400"},
        {start + "Content-Length: 14\t\r\n\r\n" + body, "400"},
        {start + "Content-Length: 99999999999999999999\r\n\r\n" + body, "400"},
        {start + "Content-Length: 14\0 99\r\n\r\n"s + body, "400"},
        {start + "Transfer-Encoding: gzip, chunked\r\n\r\ne\r\n" + body + "\r\n0\r\n\r\n", "501"},
        {start + "Transfer-Encoding: xchunked\r\n\r\ne\r\n" + body + "\r\n0\r\n\r\n", "501"},
    };
    for (const auto& [request, status] : cases) {
        RawConnection connection(port);
        ASSERT_TRUE(connection.send(request));
        const std::string answer = connection.receive(2s).value_or("");
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 " + status + " ")) << request;
        EXPECT_EQ(answer.find("HTTP/", 1), std::string::npos) << "more than one answer: " << answer;
        EXPECT_TRUE(answer.ends_with("\r\n\r\n") || answer.find("\r\n\r\n") != std::string::npos) << answer;
        EXPECT_TRUE(connection.is_hung_up_within(1s)) << request;
    }

    const auto answer_to = [&](const std::string& path) {
        RawConnection connection(port);
        connection.send("POST " + path + " HTTP/1.1\r\nContent-Length: 14\r\nConnection: close\r\n\r\n" + body);
        return connection.receive(2s).value_or("no answer");
    };
    EXPECT_THAT(answer_to("/OnlineHighscores/getplanet.php%00.x"), testing::StartsWith("HTTP/1.1 404 "));
    EXPECT_THAT(answer_to("/OnlineHighscores/getplanet%2Ephp"), testing::StartsWith("HTTP/1.1 404 "));
    EXPECT_THAT(answer_to("/OnlineHighscores/getplanet.php"),
                testing::AllOf(testing::StartsWith("HTTP/1.1 200 "), testing::EndsWith("none")));
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool measures_memory = false;
#else
constexpr bool measures_memory = true;
#endif

TEST_F(ServerCrowdTest, ReadersThatNeverReadTheirAnswersAreCutAndTheirMemoryIsGivenBack) {
    ChildProcess server(command());
    const std::string base = listening_base(server);
    ASSERT_FALSE(base.empty());
    const int port = port_of(base);
    // Thirty long messages make the global channel's list the longest answer there is.
    std::ostringstream log;
    CurlHttp http("", log);
    Requests requests(http, base, "5050");
    for (int sent = 1; sent <= 30; ++sent) {
        requests.send_message(std::string(200, 'x'), no_player, sent, PlayerId{7}, "", "Ann", ChatChannel::global_chat);
    }
    const std::string list = await_answer(http, requests.get_chat(no_player, ChatChannel::global_chat));
    ASSERT_GT(list.size(), 5000U);
    std::this_thread::sleep_for(300ms);
    const std::size_t at_rest = resident_size_of(server.pid());

    const std::string chat_body = "id=0&type=1&hash=5050";
    std::string pipelined;
    for (int asked = 0; asked < 200; ++asked) {
        pipelined += fmt::format("POST /OnlineHighscores/displaychat.php HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                                 chat_body.size(), chat_body);
    }
    // Each reader's buffer is small, so that the server soon holds what it cannot send.
    std::vector<int> readers;
    for (int opened = 0; opened < 150; ++opened) {
        const int reader = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int buffer = 4096;
        setsockopt(reader, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in from{.sin_family = AF_INET};
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, fmt::format("127.1.0.{}", opened / 30 + 1).c_str(), &from.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        ASSERT_EQ(bind(reader, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        ASSERT_EQ(connect(reader, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        ASSERT_EQ(send(reader, pipelined.data(), pipelined.size(), MSG_NOSIGNAL), std::ssize(pipelined));
        readers.push_back(reader);
    }
    const auto sent = SteadyClock::now();
    std::this_thread::sleep_for(2s);
    const std::size_t while_held = resident_size_of(server.pid());
    EXPECT_EQ(await_answer(http, requests.get_planet(1)), "none") << "an honest game is still answered";

    // Cut within the deadline of a request, though each is still being answered; nothing of the answers is read.
    std::size_t cut = 0;
    // The bounds leave room for a loaded machine: a server that never cuts them fails either way.
    while (cut < readers.size() && SteadyClock::now() - sent < 40s) {
        cut = std::ranges::count_if(readers, [](int reader) {
            pollfd hang_up{.fd = reader, .events = POLLRDHUP};
            return poll(&hang_up, 1, 0) == 1;
        });
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(cut, readers.size());
    EXPECT_LT(SteadyClock::now() - sent, 30s);
    for (const int reader : readers) close(reader);
    std::this_thread::sleep_for(1s);
    const std::size_t once_gone = resident_size_of(server.pid());
    // The address sanitizer's allocator keeps what is freed in quarantine, so only a plain build shows the bound.
    if (!measures_memory) return;
    EXPECT_LT(while_held, at_rest + (100U << 20));
    EXPECT_LT(once_gone, at_rest + (4U << 20)) << "at rest " << at_rest << ", while held " << while_held;
}

}  // namespace
}  // namespace suns
