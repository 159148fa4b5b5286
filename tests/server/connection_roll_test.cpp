/*
 * Drives the roll with real local sockets and checks whom it admits and whom it cuts. Each attempt
 * to connect opens a new pair of sockets, kept by the fixture in order of arrival, and a list of
 * flags tells which clients have seen their connection end. The pairs belong to the fixture and
 * the roll to the test body, so the descriptors outlive the roll.
 */
#include "server/web/connection_roll.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

namespace suns {
namespace {

/// Both ends of a local connection: the roll holds the server's, and the client's shows whether it was cut.
class Pair {
public:
    // Non-blocking, so that asking whether an open, silent connection was cut returns at once.
    Pair() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends_.data()); }
    ~Pair() {
        close(ends_[0]);
        close(ends_[1]);
    }
    // A copy would close the same two descriptors a second time. With moving ruled out too, the
    // fixture keeps its pairs behind pointers.
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;

    int server_end() const { return ends_[0]; }

    bool is_cut() const {
        char byte = 0;
        // recv() gives 0 once the other end is shut down, and -1 while it is open with nothing to
        // read.
        return recv(ends_[1], &byte, 1, 0) == 0;
    }

private:
    std::array<int, 2> ends_{};
};

struct ConnectionRollTest : testing::Test {
    ConnectionRoll::Entry* admit(ConnectionRoll& roll, const std::string& address) {
        // The pair is stored even when the roll refuses it, so a position in cut() counts
        // attempts, not admissions.
        return roll.admit(pairs.emplace_back(std::make_unique<Pair>())->server_end(), address);
    }

    std::vector<bool> cut() const {
        std::vector<bool> cut;
        for (const auto& pair : pairs) cut.push_back(pair->is_cut());
        return cut;
    }

    std::vector<std::unique_ptr<Pair>> pairs;
};

TEST_F(ConnectionRollTest, AnIpv6NetworkIsOneSourceAndAMappedIpv4AddressIsThatAddress) {
    // The first number limits the connections of one source (0 for no limit), the second those of
    // all together.
    ConnectionRoll roll(2, 100);
    for (const char* text : {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", "192.0.2.1", "::ffff:192.0.2.1"})
        ASSERT_TRUE(admit(roll, text)) << text;

    EXPECT_FALSE(admit(roll, "2001:db8:1:2::99"));
    EXPECT_FALSE(admit(roll, "192.0.2.1"));
    EXPECT_TRUE(admit(roll, "2001:db8:1:3::1"));
    EXPECT_TRUE(admit(roll, "192.0.2.2"));
}

TEST_F(ConnectionRollTest, AConnectionThatClosesGivesBackItsPlaceAndNoLimitAdmitsAll) {
    ConnectionRoll roll(2, 100);
    admit(roll, "192.0.2.1");
    roll.closed(admit(roll, "192.0.2.1"));
    EXPECT_TRUE(admit(roll, "192.0.2.1"));
    EXPECT_FALSE(admit(roll, "192.0.2.1"));
    EXPECT_EQ(roll.size(), 2);

    ConnectionRoll unlimited(0, 1000);
    for (int opened = 0; opened < 100; ++opened) ASSERT_TRUE(admit(unlimited, "192.0.2.1"));
}

TEST_F(ConnectionRollTest, AtFullRoomTheSourceThatHoldsTheMostLosesItsOldestIdleConnection) {
    ConnectionRoll roll(0, 6);
    admit(roll, "192.0.2.1");
    ConnectionRoll::Entry* busy = admit(roll, "192.0.2.9");
    roll.set_busy(*busy, true);
    for (int opened = 0; opened < 3; ++opened) admit(roll, "192.0.2.9");
    admit(roll, "192.0.2.2");
    EXPECT_THAT(cut(), testing::Each(false));

    // Each newcomer is let in, and the crowd pays for it, its busy connection last.
    ASSERT_TRUE(admit(roll, "192.0.2.3"));
    // Position 1 is the older connection of the crowd but busy, so position 2, its oldest idle
    // one, goes.
    EXPECT_THAT(cut(), testing::ElementsAre(false, false, true, false, false, false, false));
    ASSERT_TRUE(admit(roll, "192.0.2.3"));
    ASSERT_TRUE(admit(roll, "192.0.2.3"));
    EXPECT_THAT(cut(), testing::ElementsAre(false, false, true, true, true, false, false, false, false));
    ASSERT_TRUE(admit(roll, "192.0.2.4"));
    EXPECT_THAT(cut(), testing::ElementsAre(false, false, true, true, true, false, true, false, false, false));

    // Cut connections count until their owners close them, but leave room all the same.
    EXPECT_EQ(roll.size(), 10);
}

TEST_F(ConnectionRollTest, WhereEveryConnectionIsBusyTheOldestOfTheLargestSourceIsCut) {
    ConnectionRoll roll(0, 3);
    roll.set_busy(*admit(roll, "192.0.2.1"), true);
    roll.set_busy(*admit(roll, "192.0.2.2"), true);
    roll.set_busy(*admit(roll, "192.0.2.2"), true);
    admit(roll, "192.0.2.3");
    EXPECT_THAT(cut(), testing::ElementsAre(false, true, false, false));
}

}  // namespace
}  // namespace suns
