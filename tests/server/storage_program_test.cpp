/*
 * Runs the real server program on a temporary file and sends it raw HTTP from several loopback
 * addresses, each of which counts as a client of its own. The tests judge by the statuses, by the
 * size and rows of the file, and by how much the process has read. A server's port is known only
 * from its first line of output, so that line is read before any request; SIGTERM and a wait for
 * exit status 0 end each healthy server.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "protocol/wire.h"
#include "server/sector.h"
#include "support/child_process.h"
#include "support/raw_connection.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The status with which the server at `port` answers a request from `source`, an address of this machine; 0 for none.
int status_of(int port, const std::string& source, std::string_view file, std::string_view fields) {
    const std::string body = fmt::format("{}&hash=5050", fields);
    RawConnection connection(port, source);
    if (!connection.send(fmt::format("POST {}{} HTTP/1.0\r\nContent-Length: {}\r\n\r\n{}", endpoint_folder, file,
                                     body.size(), body))) {
        return 0;
    }
    const std::string answer = connection.receive(10s).value_or("");
    // The status follows "HTTP/1.0 ", which is nine characters long: "HTTP/1.0 429 ..." gives 429.
    // An answer too short to hold one counts as none.
    return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

/// What the process has read from files and sockets so far, in bytes.
std::uintmax_t bytes_read_by(int pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string name;
    std::uintmax_t count = 0;
    // The file holds pairs such as "rchar: 1234". The loop ends with the count that belongs to
    // rchar, or with 0 if the file cannot be opened.
    while (io >> name >> count && name != "rchar:") {
    }
    return count;
}

struct StorageProgramTest : testing::Test {
    // Port 0 lets the system choose a free one, so tests can run side by side.
    Words command(const Words& flags = {}) const {
        Words words{server_program, "--db", file, "--listen", "127.0.0.1:0"};
        words.insert(words.end(), flags.begin(), flags.end());
        return words;
    }

    // Waits until the server has printed its address, the last word of the line. A line with
    // another beginning is reported, but does not end the test here.
    static int port_of_server(ChildProcess& server) {
        const std::string line = server.read_line();
        EXPECT_THAT(line, testing::StartsWith("Fifty Suns sector listening on http"));
        return port_of(line.substr(line.rfind(' ') + 1));
    }

    /// Starts and stops a server on the file, which leaves it with the sector's tables and nothing in them.
    void make_sector() const {
        ChildProcess server(command());
        port_of_server(server);
        server.send(SIGTERM);
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_EQ(server.wait(), 0);
    }

    TemporaryFolder folder;
    std::string file = folder.path() / "sector.db";
};

TEST_F(StorageProgramTest, AFloodFromOneAddressBarelyGrowsTheFileWhileAGameOnAnotherIsServed) {
    make_sector();
    const std::uintmax_t size_before = std::filesystem::file_size(file);
    ChildProcess server(command({"--threads", "4"}));
    const int port = port_of_server(server);

    // Long messages of four-byte characters, new players and planet writes, as a token holder would send them.
    const std::string long_text = [] {
        std::string text;
        // Each character takes twelve bytes in the request and four once decoded.
        for (std::size_t character = 0; character < longest_text; ++character) text += "%F0%9F%9A%80";
        return text;
    }();
    // Every round has a new sender, and each player is in two messages at most, so limits on one
    // player's chat do not hold this flood back; the address's allowance has to.
    const auto message = [&](int from) {
        return fmt::format("id=5&strd={}&destid={}&dated=5&envoyeurid={}&destname=&envoyeurname=N&type=2", long_text,
                           from + 1, from);
    };
    const auto planet = [](int row) {
        return fmt::format(
            "id={}&alarmatk=0&flotteatk=0$0$0$0$0$0$0$0&idatk=0&date=5&ress=1&typea=1&typeb=0&typec=0"
            "&typed=0&typee=0&typef=0&typeg=0&science=0&def=0&idnow=3&idname=N&varress=0&varship=0"
            "&varscience=0&vardef=0&idguildname=0&idguild=3",
            row);
    };
    const auto started = std::chrono::steady_clock::now();
    int messages_stored = 0;
    int players_stored = 0;
    for (int round = 0; round < 1000; ++round) {
        messages_stored += status_of(port, "127.3.0.1", "addmessage.php", message(1000 + round)) == 200;
        players_stored +=
            status_of(port, "127.3.0.1", "addscore.php", fmt::format("name=QW5u&score=0&id={}", 1000 + round)) == 200;
        // The rows run from 1 to last_row and then start again, so these writes replace planets
        // rather than add them, and none may be refused.
        EXPECT_EQ(status_of(port, "127.3.0.1", "updateplanet.php", planet(round % last_row + 1)), 200);
        // True in rounds 0, 50 and so on to 950, which makes 20 messages. Their senders are below
        // 1000 and the flood's are not, so the counts at the end can tell them apart. The player
        // is the same each time and leaves one row.
        if (round % 50 == 0) {
            EXPECT_EQ(status_of(port, "127.0.0.1", "addmessage.php", message(round)), 200) << round;
            EXPECT_EQ(status_of(port, "127.0.0.1", "addscore.php", "name=QW5u&score=0&id=1"), 200);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    server.send(SIGTERM);
    // The file is measured only after the server has ended and can write no more.
    ASSERT_EQ(server.wait(), 0);

    // The burst, what came back during the flood, and one for rounding. With a burst of 10 and 5
    // seconds each, for example, a flood of 20 seconds could store 10 + 4 + 1 = 15.
    EXPECT_LE(messages_stored, message_limits.burst + seconds / message_limits.seconds_each + 1);
    EXPECT_LE(players_stored, new_player_limits.burst + seconds / new_player_limits.seconds_each + 1);
    EXPECT_LT(std::filesystem::file_size(file) - size_before, 400'000U) << seconds << " s of flood";
    SQLite::Database sector(file, SQLite::OPEN_READONLY);
    EXPECT_EQ(sector.execAndGet("SELECT count(*) FROM messages WHERE envoyeurid < 1000").getInt(), 20);
    EXPECT_EQ(sector.execAndGet("SELECT count(*) FROM players WHERE id < 1000").getInt(), 1);
}

TEST_F(StorageProgramTest, ARoomOfNewPlayersBehindOneAddressJoinsAndChatsUnrefused) {
    ChildProcess server(command());
    const int port = port_of_server(server);

    // Thirty newly installed games behind one router, whose players then all talk at once.
    for (int player = 1; player <= 30; ++player) {
        EXPECT_EQ(status_of(port, "127.3.0.2", "addscore.php", fmt::format("name=QW5u&score=0&id={}", player)), 200)
            << player;
    }
    // The players take turns, 1 to 30 and round again, so all 100 messages draw on the one
    // address's allowance.
    for (int line = 0; line < 100; ++line) {
        const std::string message = fmt::format(
            "id=5&strd=gg&destid={0}&dated=5&envoyeurid={0}&destname=&envoyeurname=N&type=1", line % 30 + 1);
        EXPECT_EQ(status_of(port, "127.3.0.2", "addmessage.php", message), 200) << line;
    }
    server.send(SIGTERM);
    ASSERT_EQ(server.wait(), 0);
}

TEST_F(StorageProgramTest, ChecksTheWholeFileOnceAStartHoweverManyThreadsItHas) {
    make_sector();
    {
        SQLite::Database sector(file, SQLite::OPEN_READWRITE);
        sector.exec("CREATE TABLE padding (bytes BLOB); BEGIN");
        // 64 pieces of 262144 bytes make 16777216, just over the size asked for below. This makes
        // the check of the file outweigh whatever else the server reads.
        for (int piece = 0; piece < 64; ++piece) sector.exec("INSERT INTO padding VALUES (randomblob(262144))");
        sector.exec("COMMIT");
    }
    const std::uintmax_t size = std::filesystem::file_size(file);
    ASSERT_GT(size, 16'000'000U);

    ChildProcess server(command({"--threads", "4"}));
    port_of_server(server);
    const std::uintmax_t read = bytes_read_by(server.pid());
    // One pass over the file reads a little more than its size. A second pass would bring it to
    // twice the size, and one for each thread to four times.
    EXPECT_GT(read, size);
    EXPECT_LT(read, size * 3 / 2);
    server.send(SIGTERM);
    ASSERT_EQ(server.wait(), 0);

    // Overwrites 4096 bytes in the middle, far from the header, so only a check that reads the
    // whole file can find them. The server before has ended, so nothing else has the file open.
    folder.write("sector.db", folder.read("sector.db").replace(size / 2, 4096, 4096, 'x'));
    ChildProcess damaged(command({"--threads", "4"}));
    EXPECT_THAT(damaged.read_line(), HasSubstr("sector.db: it is damaged"));
    // A damaged file must end the start with an error, not be served.
    EXPECT_EQ(damaged.wait(), 1);
}

}  // namespace
}  // namespace suns
