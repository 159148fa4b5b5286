/*
 * Writes lines of two kinds to a ThrottledLog and compares the stream as a whole, so the order of
 * lines counts as much as their text. Time moves only when a test turns the clock, and held-back
 * lines come out as a count at the next write or catch_up after the minute, or when the log ends.
 */
#include "server/throttled_log.h"

#include <sstream>

#include <gmock/gmock.h>

#include "support/doubles.h"

namespace suns {
namespace {

struct ThrottledLogTest : testing::Test {
    // The first wording is for a single held-back line, the second for several.
    const LogKind guessing{"one more guesser", "{} more guessers"};
    const LogKind failing{"one more failure", "{} more failures"};
    HandClock clock;
    std::ostringstream out;
};

TEST_F(ThrottledLogTest, WritesTheFirstLineOfEachKindInAMinuteAndCountsTheRest) {
    ThrottledLog log(out, clock);
    log.write(guessing, "guesser 1");
    log.write(guessing, "guesser 2");
    log.write(failing, "failure 1");
    log.write(guessing, "guesser 3");
    clock.advance(59.999);
    log.catch_up();
    EXPECT_EQ(out.str(), "guesser 1\nfailure 1\n");

    clock.advance(0.001);
    log.catch_up();
    // The count is written once; catching up again adds nothing.
    log.catch_up();
    EXPECT_EQ(out.str(), "guesser 1\nfailure 1\n2 more guessers\n");

    out.str("");
    log.write(guessing, "guesser 4");
    log.write(guessing, "guesser 5");
    clock.advance(30);
    log.write(failing, "failure 2");
    // Guessers 5 and 6 are held back, while failure 2 is the first of its own kind and goes out at
    // once.
    log.write(guessing, "guesser 6");
    clock.advance(30);
    log.write(guessing, "guesser 7");  // A minute after the last whole one: the count comes first.
    EXPECT_EQ(out.str(), "guesser 4\nfailure 2\n2 more guessers\nguesser 7\n");
}

TEST_F(ThrottledLogTest, WritesWhatItOwesWhenItEnds) {
    {
        ThrottledLog log(out, clock);
        for (int line = 0; line < 1000; ++line) log.write(guessing, "guesser");
        log.write(failing, "failure");
    }
    EXPECT_EQ(out.str(), "guesser\nfailure\n999 more guessers\n");
}

TEST_F(ThrottledLogTest, AClockPutBackEndsTheMinute) {
    ThrottledLog log(out, clock);
    log.write(guessing, "guesser 1");
    log.write(guessing, "guesser 2");
    clock.advance(-3600);
    log.write(guessing, "guesser 3");
    EXPECT_EQ(out.str(), "guesser 1\none more guesser\nguesser 3\n");
}

}  // namespace
}  // namespace suns
