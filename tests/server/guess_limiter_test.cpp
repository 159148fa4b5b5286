#include "server/guess_limiter.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/doubles.h"

namespace suns {
namespace {

using enum GuessLimiter::Verdict;

struct GuessLimiterTest : testing::Test {
    /// Whether the next wrong token from `address` would be looked at: the right one goes where a wrong one would.
    bool is_open(std::string_view address) { return limiter.judge(address, true) == let_through; }

    /// The wrong tokens that are looked at, of one sent each `step` seconds for `seconds`.
    int guesses_looked_at(double seconds, double step) {
        int looked_at = 0;
        for (double time = 0; time < seconds; time += step, clock.advance(step)) {
            looked_at += is_open("192.0.2.1");
            limiter.judge("192.0.2.1", false);
        }
        return looked_at;
    }

    HandClock clock;
    GuessLimiter limiter{clock};
};

TEST_F(GuessLimiterTest, AnAddressHasTenWrongTokensAtOnceAndThenOneEachTenSeconds) {
    for (int guess = 1; guess < 10; ++guess) EXPECT_EQ(limiter.judge("192.0.2.1", false), refused);
    EXPECT_EQ(limiter.judge("192.0.2.1", false), held_back_from_now);
    EXPECT_EQ(limiter.judge("192.0.2.1", true), refused);
    EXPECT_EQ(limiter.judge("192.0.2.1", false), refused);
    EXPECT_EQ(limiter.judge("192.0.2.2", true), let_through);

    clock.advance(9.999);
    EXPECT_FALSE(is_open("192.0.2.1"));
    clock.advance(0.001);
    EXPECT_EQ(limiter.judge("192.0.2.1", false), refused);  // Held back again, but it was said once.
    EXPECT_FALSE(is_open("192.0.2.1"));

    clock.advance(100);
    EXPECT_TRUE(is_open("192.0.2.1"));
    for (int guess = 1; guess < 10; ++guess) limiter.judge("192.0.2.1", false);
    EXPECT_EQ(limiter.judge("192.0.2.1", false), held_back_from_now);
}

TEST_F(GuessLimiterTest, TryingEveryTokenFromOneAddressTakesMoreThanADay) {
    // A wrong token each second: 11 in the first ten seconds, as the debt shrinks while it grows; then one at 20 s,
    // 30 s and so on, 358 more before an hour is over and 8,638 before a day is.
    EXPECT_EQ(guesses_looked_at(3600, 1), 11 + 358);
    clock.advance(3600);
    EXPECT_EQ(guesses_looked_at(86400, 1), 8649);
}

TEST_F(GuessLimiterTest, TheRightTokenLeavesNothingBehind) {
    for (int address = 0; address < 1000; ++address) {
        EXPECT_EQ(limiter.judge("10.0.0." + std::to_string(address), true), let_through);
    }
    EXPECT_EQ(limiter.remembered(), 0);
}

TEST_F(GuessLimiterTest, AFullMemoryForgetsNoAddressThatStillOwes) {
    GuessLimiter small(clock, {.most_addresses = 3});
    for (int guess = 0; guess < 10; ++guess) small.judge("192.0.2.1", false);
    small.judge("192.0.2.2", false);
    small.judge("192.0.2.3", false);
    for (int address = 10; address < 100; ++address) small.judge("192.0.2." + std::to_string(address), false);
    EXPECT_EQ(small.remembered(), 3);
    EXPECT_EQ(small.judge("192.0.2.1", true), refused);

    // Ten seconds on, the two that sent one wrong token owe nothing and make room; the first still owes 90 s.
    clock.advance(10);
    small.judge("192.0.2.100", false);
    small.judge("192.0.2.101", false);
    EXPECT_EQ(small.remembered(), 3);
    small.judge("192.0.2.1", false);
    EXPECT_EQ(small.judge("192.0.2.1", true), refused);
}

TEST_F(GuessLimiterTest, AClockPutBackHoldsAnAddressNoLongerThanTenWrongTokensWould) {
    for (int guess = 0; guess < 10; ++guess) limiter.judge("192.0.2.1", false);
    clock.advance(-3600);
    EXPECT_FALSE(is_open("192.0.2.1"));
    clock.advance(10);
    EXPECT_TRUE(is_open("192.0.2.1"));
}

TEST_F(GuessLimiterTest, ThreadsThatShareItAreCountedAsOne) {
    std::vector<std::jthread> threads;
    threads.reserve(8);
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&, thread] {
            for (int guess = 0; guess < 500; ++guess) {
                limiter.judge("192.0.2.1", false);
                limiter.judge("198.51.100." + std::to_string(thread * 30 + guess % 30), false);
            }
        });
    }
    threads.clear();
    EXPECT_EQ(limiter.remembered(), 1 + 8 * 30);
    EXPECT_FALSE(is_open("192.0.2.1"));
    clock.advance(10);
    EXPECT_TRUE(is_open("192.0.2.1"));  // Not one guess more was counted than the ten that it was owed.
}

TEST(GuessingSource, IsAnIpv4AddressOrAnIpv6Network) {
    const struct {
        std::string_view address, source;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"", ""},
    };
    for (const auto& [address, source] : cases) EXPECT_EQ(guessing_source(address), source) << address;
}

TEST_F(GuessLimiterTest, AnIpv6HostHasOneLimitForAllTheAddressesOfItsNetwork) {
    for (int guess = 0; guess < 10; ++guess) limiter.judge("2001:db8::" + std::to_string(guess + 1), false);
    EXPECT_FALSE(is_open("2001:db8::ffff"));
    EXPECT_TRUE(is_open("2001:db8:0:1::1"));
}

}  // namespace
}  // namespace suns
