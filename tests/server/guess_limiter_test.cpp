#include "server/guess_limiter.h"

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/doubles.h"

namespace suns {
namespace {

using enum GuessLimiter::Verdict;

Source source(std::string_view address) { return Source::parse(address).value(); }

/// A token that no other call of it gives, never the right one.
std::string new_wrong_token() {
    static std::atomic<int> sent = 0;
    return fmt::format("w{}", ++sent);
}

struct GuessLimiterTest : testing::Test {
    GuessLimiter::Verdict guess(GuessLimiter& limiter, std::string_view address) {
        return limiter.judge(source(address), new_wrong_token()).verdict;
    }
    GuessLimiter::Verdict guess(std::string_view address) { return guess(limiter, address); }

    GuessLimiter::Verdict play(GuessLimiter& limiter, std::string_view address) {
        return limiter.judge(source(address), "5050").verdict;
    }
    GuessLimiter::Verdict play(std::string_view address) { return play(limiter, address); }

    /// Of the new wrong tokens that `addresses` send each `step` seconds for `seconds`, how many are looked at.
    int guesses_looked_at(GuessLimiter& limiter, int addresses, double seconds, double step) {
        int looked_at = 0;
        for (double time = 0; time < seconds; time += step, clock.advance(step)) {
            for (int address = 0; address < addresses; ++address) {
                looked_at += guess(limiter, fmt::format("10.0.{}.{}", address / 256, address % 256)) == wrong;
            }
        }
        return looked_at;
    }

    HandClock clock;
    GuessLimiter limiter{clock, "5050"};
    /// For the limit of each address alone.
    GuessLimiter without_budget{clock, "5050", {.budget = 1e9}};
};

TEST_F(GuessLimiterTest, AnAddressHasTenWrongTokensAtOnceAndThenOneEachTenSeconds) {
    for (int guess = 1; guess < 10; ++guess) EXPECT_EQ(limiter.judge(source("192.0.2.1"), "1").verdict, wrong);
    const GuessLimiter::Judgement tenth = limiter.judge(source("192.0.2.1"), "1");
    EXPECT_EQ(tenth.verdict, wrong);
    EXPECT_TRUE(tenth.holds_back_from_now);
    EXPECT_EQ(play("192.0.2.1"), held_back);
    EXPECT_EQ(guess("192.0.2.1"), held_back);
    EXPECT_EQ(play("192.0.2.2"), let_through);

    clock.advance(9.999);
    EXPECT_EQ(play("192.0.2.1"), held_back);
    clock.advance(0.001);
    const GuessLimiter::Judgement again = limiter.judge(source("192.0.2.1"), "1");
    EXPECT_EQ(again.verdict, wrong);
    EXPECT_FALSE(again.holds_back_from_now);  // Held back again, but it was said once.
    EXPECT_EQ(play("192.0.2.1"), held_back);

    clock.advance(100);
    EXPECT_EQ(play("192.0.2.1"), let_through);
    for (int guess = 1; guess < 10; ++guess) limiter.judge(source("192.0.2.1"), "1");
    EXPECT_TRUE(limiter.judge(source("192.0.2.1"), "1").holds_back_from_now);
}

TEST_F(GuessLimiterTest, TryingEveryTokenFromOneAddressTakesMoreThanADay) {
    // A wrong token each second: 11 in the first ten seconds, as the debt shrinks while it grows; then one at 20 s,
    // 30 s and so on, 358 more before an hour is over and 8,638 before a day is.
    EXPECT_EQ(guesses_looked_at(without_budget, 1, 3600, 1), 11 + 358);
    clock.advance(3600);
    EXPECT_EQ(guesses_looked_at(without_budget, 1, 86400, 1), 8649);
}

TEST_F(GuessLimiterTest, ACrowdTriesFewerThanAThirdOfTheTokensInADay) {
    // 300 at once, then one each 30 s: at 86,390 s, the last round of guesses, 2,879 more. No address comes near
    // its own limit.
    EXPECT_EQ(guesses_looked_at(limiter, 20, 86400, 10), 300 + 2879);
    // Once the crowd has gone, the budget fills again: whole after 300 times 30 s.
    clock.advance(9000);
    EXPECT_EQ(guesses_looked_at(limiter, 1000, 1, 1), 300);
}

TEST_F(GuessLimiterTest, OnceTheBudgetIsSpentOnlyTheAddressesTrustedWithinADayAreServed) {
    EXPECT_EQ(play("192.0.2.1"), let_through);
    clock.advance(seconds_per_day - 1);
    EXPECT_EQ(play("192.0.2.2"), let_through);
    for (int address = 0; address < 29; ++address) {
        for (int guess = 0; guess < 10; ++guess) this->guess(fmt::format("10.0.0.{}", address));
    }
    for (int guess = 0; guess < 9; ++guess)
        EXPECT_FALSE(limiter.judge(source("10.0.1.1"), new_wrong_token()).spends_the_budget);
    EXPECT_TRUE(limiter.judge(source("10.0.1.1"), new_wrong_token()).spends_the_budget);

    EXPECT_EQ(guess("10.0.2.1"), held_back);
    EXPECT_EQ(play("10.0.2.1"), held_back);  // What a wrong token gets: nothing tells the crowd that it was right.
    EXPECT_EQ(play("192.0.2.2"), let_through);
    EXPECT_EQ(guess("192.0.2.2"), wrong);
    EXPECT_EQ(play("192.0.2.1"), let_through);
    clock.advance(2);
    EXPECT_EQ(play("192.0.2.1"), let_through);  // More than a day since its first, but it played on.
    EXPECT_EQ(play("10.0.2.1"), held_back);

    clock.advance(9000);  // The budget is whole again.
    EXPECT_EQ(play("10.0.2.1"), let_through);
    EXPECT_EQ(guess("10.0.3.1"), wrong);
}

TEST_F(GuessLimiterTest, ATokenThatAnAddressRepeatsCostsTheBudgetNothing) {
    GuessLimiter small(clock, "5050", {.budget = 2});
    for (int retry = 0; retry < 100; ++retry, clock.advance(10)) {
        EXPECT_EQ(small.judge(source("192.0.2.1"), "1234").verdict, wrong);
    }
    EXPECT_FALSE(small.judge(source("192.0.2.2"), "1234").spends_the_budget);
    EXPECT_TRUE(small.judge(source("192.0.2.3"), "1234").spends_the_budget);
    EXPECT_EQ(play(small, "192.0.2.4"), held_back);

    clock.advance(60);
    EXPECT_FALSE(small.judge(source("192.0.2.1"), std::nullopt).spends_the_budget);
    EXPECT_TRUE(small.judge(source("192.0.2.1"), "1234").spends_the_budget);  // Not its last one any more.
}

TEST_F(GuessLimiterTest, AFullMemoryHoldsBackAnAddressThatItDoesNotHold) {
    GuessLimiter small(clock, "5050", {.most_addresses = 3});
    EXPECT_EQ(play(small, "192.0.2.9"), let_through);
    for (int guess = 0; guess < 10; ++guess) this->guess(small, "192.0.2.1");
    this->guess(small, "192.0.2.2");
    this->guess(small, "192.0.2.3");
    const GuessLimiter::Judgement first = small.judge(source("192.0.2.4"), "5050");
    EXPECT_EQ(first.verdict, held_back);
    EXPECT_TRUE(first.fills_the_memory);
    for (int address = 10; address < 100; ++address) {
        EXPECT_FALSE(small.judge(source(fmt::format("192.0.2.{}", address)), "5050").fills_the_memory);
    }
    EXPECT_EQ(small.remembered(), 3);
    EXPECT_EQ(play(small, "192.0.2.9"), let_through);
    EXPECT_EQ(guess(small, "192.0.2.9"), wrong);  // Trusted, but not remembered: there is no room.

    // Ten seconds on, the two that sent one wrong token owe nothing and make room; the first still owes 90 s, and is
    // held back again by one more.
    clock.advance(10);
    EXPECT_EQ(play(small, "192.0.2.4"), let_through);
    EXPECT_EQ(guess(small, "192.0.2.5"), wrong);
    EXPECT_EQ(guess(small, "192.0.2.6"), wrong);
    EXPECT_EQ(small.remembered(), 3);
    EXPECT_EQ(guess(small, "192.0.2.1"), wrong);
    EXPECT_EQ(play(small, "192.0.2.1"), held_back);
    EXPECT_TRUE(small.judge(source("192.0.2.7"), "5050").fills_the_memory);  // Full once more, and told once more.
}

TEST_F(GuessLimiterTest, TheMemoryOfTrustedAddressesKeepsItsBound) {
    GuessLimiter small(clock, "5050", {.most_trusted = 2});
    for (const std::string_view address : {"192.0.2.1", "192.0.2.2", "192.0.2.3"}) play(small, address);
    EXPECT_EQ(small.trusted(), 2);
    clock.advance(seconds_per_day + 1);
    play(small, "192.0.2.3");
    EXPECT_EQ(small.trusted(), 1);
}

TEST_F(GuessLimiterTest, TheRightTokenLeavesNoDebtBehind) {
    for (int address = 0; address < 1000; ++address) {
        EXPECT_EQ(play(fmt::format("10.0.{}.1", address % 256)), let_through);
    }
    EXPECT_EQ(limiter.remembered(), 0);
    EXPECT_EQ(limiter.trusted(), 256);
}

TEST_F(GuessLimiterTest, AClockPutBackHoldsBackNoLongerThanAWholeBurstWould) {
    GuessLimiter small(clock, "5050", {.budget = 20});  // Spent by two bursts.
    for (int guess = 0; guess < 10; ++guess) this->guess(small, "192.0.2.1");
    for (int guess = 0; guess < 10; ++guess) this->guess(small, "192.0.2.2");
    clock.advance(-3600);
    EXPECT_EQ(play(small, "192.0.2.1"), held_back);
    EXPECT_EQ(play(small, "192.0.2.3"), held_back);
    clock.advance(30);
    EXPECT_EQ(play(small, "192.0.2.3"), let_through);
    EXPECT_EQ(play(small, "192.0.2.1"), let_through);
}

TEST_F(GuessLimiterTest, ThreadsThatShareItAreCountedAsOne) {
    std::vector<std::jthread> threads;
    threads.reserve(8);
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&, thread] {
            for (int guess = 0; guess < 500; ++guess) {
                this->guess(without_budget, "192.0.2.1");
                this->guess(without_budget, fmt::format("198.51.100.{}", thread * 30 + guess % 30));
            }
        });
    }
    threads.clear();
    EXPECT_EQ(without_budget.remembered(), 1 + 8 * 30);
    EXPECT_EQ(play(without_budget, "192.0.2.1"), held_back);
    clock.advance(10);
    EXPECT_EQ(play(without_budget, "192.0.2.1"), let_through);  // Not one guess more was counted than the ten owed.
}

TEST_F(GuessLimiterTest, AnIpv6HostHasOneLimitForAllTheAddressesOfItsNetwork) {
    for (int guess = 0; guess < 10; ++guess) this->guess(fmt::format("2001:db8::{}", guess + 1));
    EXPECT_EQ(play("2001:db8::ffff"), held_back);
    EXPECT_EQ(play("2001:db8:0:1::1"), let_through);
}

TEST(Source, IsAnIpv4AddressOrAnIpv6Network) {
    const struct {
        std::string_view address, text;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"0.0.0.0", "0.0.0.0"},
    };
    for (const auto& [address, text] : cases) {
        EXPECT_EQ(source(address).text(), text) << address;
        EXPECT_EQ(guessing_source(address), text) << address;
    }
    EXPECT_EQ(source("::ffff:192.0.2.7"), source("192.0.2.7"));
    EXPECT_NE(source("::"), source("0.0.0.0"));
    EXPECT_NE(source("::"), Source{});
    EXPECT_NE(source("0.0.0.0"), Source{});
    EXPECT_EQ(Source::parse("sector.example"), std::nullopt);
    EXPECT_EQ(guessing_source(""), "");
    EXPECT_EQ(Source{}.text(), "");
}

TEST(Source, IsTakenFromTheBytesOfASocketAddress) {
    sockaddr_in ipv4{.sin_family = AF_INET, .sin_port = htons(8050)};
    inet_pton(AF_INET, "192.0.2.7", &ipv4.sin_addr);
    EXPECT_EQ(Source::of(reinterpret_cast<const sockaddr&>(ipv4)), source("192.0.2.7"));
    sockaddr_in6 ipv6{.sin6_family = AF_INET6, .sin6_port = htons(8050)};
    inet_pton(AF_INET6, "2001:db8:1:2:3:4:5:6", &ipv6.sin6_addr);
    EXPECT_EQ(Source::of(reinterpret_cast<const sockaddr&>(ipv6)).text(), "2001:db8:1:2::/64");
    inet_pton(AF_INET6, "::ffff:192.0.2.7", &ipv6.sin6_addr);
    EXPECT_EQ(Source::of(reinterpret_cast<const sockaddr&>(ipv6)), source("192.0.2.7"));
    const sockaddr local{.sa_family = AF_UNIX};
    EXPECT_EQ(Source::of(local), Source{});
}

}  // namespace
}  // namespace suns
