/*
 * Checks the text helpers by tables of input and expected output: number formatting and parsing,
 * splitting, base64 and URL encoding, UTF-8 and dates. Where a pair of functions are inverses, the
 * result of one is fed to the other, and the tables lean towards extremes and malformed input.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/clock.h"

namespace suns {
namespace {

using testing::ElementsAre;

TEST(Text, GroupsOnlyTheDigitsOfTheWholePart) {
    // Decimals appear only for a fraction, rounded to two places, and a minus sign is not counted
    // as a digit when grouping. 1e21 does not fit a 64-bit integer.
    const std::pair<double, const char*> cases[] = {
        {100, "100"},
        {1000, "1 000"},
        {1234567890, "1 234 567 890"},
        {4.6, "4.60"},
        {-123, "-123"},
        {-1234, "-1 234"},
        {123399.456, "123 399.46"},
        {-0.0, "0"},
        {1e21, "1 000 000 000 000 000 000 000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(string_add_delimiter(value), text);
}

TEST(Text, NumbersReadBackExactlyAndWithoutExponent) {
    // The last two values lie near the ends of the range of a double, where plain notation needs
    // hundreds of digits.
    for (const double value : {0.1, -1.0 / 3, 2081234567.891234, 1.7e308, 5e-324}) {
        const std::string text = exact_number_text(value);
        EXPECT_EQ(text.find('e'), std::string::npos);
        EXPECT_EQ(parse_number(text), value);
    }
    for (const char* text : {"", "12x", " 1", "nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(parse_number(text)) << text;
}

TEST(Text, SplitKeepsOrDropsEmptyPieces) {
    EXPECT_THAT(string_split("|", "a||b|", EmptyPieces::keep), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(string_split("|", "a||b|", EmptyPieces::drop), ElementsAre("a", "b"));
    EXPECT_THAT(string_split("|", "", EmptyPieces::keep), ElementsAre(""));
    // Two separators enclose three empty pieces, and all of them are dropped.
    EXPECT_THAT(string_split("--", "----", EmptyPieces::drop), ElementsAre());
}

TEST(Text, EncodingsMatchTheirStandards) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"Céh", "Q8OpaA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    EXPECT_EQ(url_encode("a+b &=é/"), "a%2Bb%20%26%3D%C3%A9%2F");
    // Decoding takes more than encoding gives: a plus sign for a space, and hex digits in lower
    // case.
    EXPECT_EQ(url_decode("a%2Bb+%c3%A9"), "a+b é");
    for (const char* broken : {"%", "%4", "%4g", "%-1"}) EXPECT_FALSE(url_decode(broken)) << broken;
}

TEST(Text, BrokenUtf8CostsOneCharacterPerByte) {
    EXPECT_EQ(character_count("aé−😀"), 4u);
    EXPECT_EQ(first_characters("aé−😀", 3), "aé−");
    // In turn: a lead byte cut short, a stray continuation byte, an overlong zero, a surrogate,
    // and a code point above U+10FFFF.
    for (std::string_view broken : {"\xC3", "\x80!", "\xC0\x80", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        const std::size_t size = broken.size();
        EXPECT_EQ(take_character(broken), replacement_character);
        EXPECT_EQ(broken.size(), size - 1);
    }
}

TEST(Text, DatesAreShownInUtcAndHeldToTheirRange) {
    // The number counts days since the start of 1970, so .75 is 18:00.
    EXPECT_EQ(date_time_text(20813.75), "2026-12-26 18:00:00");
    EXPECT_EQ(date_time_text(-5), "1970-01-01 00:00:00");
    EXPECT_EQ(date_time_text(1e300), "9999-12-31 23:59:59");
}

}  // namespace
}  // namespace suns
