/*
 * Runs a table of texts and length limits through broken_into_lines, and measures every resulting
 * line against its limit too.
 */
#include "platform/desktop/message_box.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace suns {
namespace {

TEST(MessageBox, BreaksLinesBetweenWordsAndLongNamesAfterASlash) {
    struct Case {
        std::string_view words;
        std::size_t longest_line;
        std::string_view broken;
    };
    // Limits are inclusive: "abc/defgh/" has exactly ten characters and stays whole at a limit of
    // 10. In the second case a single line break becomes a blank line, and the one at the end is
    // dropped.
    const Case cases[] = {
        {"aaa bbb ccc", 7, "aaa bbb\nccc"},
        {"one\ntwo\n", 20, "one\n\ntwo"},
        {"ab /cd/ef", 6, "ab\n/cd/ef"},  // Whole on a line of its own, where it fits.
        {"in /tmp/abc/defgh/ijk.", 10, "in /tmp/\nabc/defgh/\nijk."},
        {"abcdefghijkl", 5, "abcde\nfghij\nkl"},
        {"abcde /fghijk", 5, "abcde\n/fghi\njk"},
        {"ab cdefghijkl", 5, "ab\ncdefg\nhijkl"},
    };
    for (const Case& one : cases) {
        const std::string broken = broken_into_lines(one.words, one.longest_line);
        EXPECT_EQ(broken, one.broken) << one.words;
        for (const std::string_view line : string_split("\n", broken, EmptyPieces::keep)) {
            EXPECT_LE(line.size(), one.longest_line) << line;
        }
    }
}

}  // namespace
}  // namespace suns
