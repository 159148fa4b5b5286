/*
 * Feeds raw answers to the record readers and compares whole records, so that a field read from
 * the wrong place shows. A bar ends a record, a hyphen parts its fields and a dollar sign parts
 * the values within a field. Broken values turn into defaults or limits, while a record without a
 * usable id or its closing bar is refused.
 */
#include "support/records.h"

#include <cmath>

#include <gtest/gtest.h>

#include "protocol/chat_record.h"
#include "protocol/planet_record.h"
#include "protocol/record_list.h"
#include "protocol/score_record.h"
#include "protocol/wire.h"

namespace suns {
namespace {

TEST(RecordList, HasAsManyRecordsAsBarsAtMost) {
    // Text after the last bar is not a record, so "a|b" yields only "a".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"none", ""}, {"|||", ""}, {"a|b", "a"}, {"a||b|", "ab"}, {"a-x|b-y|c", "ab"},
    };
    for (const auto& [answer, expected] : cases) {
        std::string first_fields;
        for (Fields& fields : read_records(answer)) first_fields += fields.text();
        EXPECT_EQ(first_fields, expected) << answer;
    }
}

TEST(RecordList, ARunawayAnswerIsCutShort) {
    std::string answer;
    for (int line = 0; line < 5000; ++line) answer += "1.-1-" + std::string(300, 'x') + "|";
    const std::vector<ChatRecord> messages = read_chat_records(answer);
    // Both limits are at work: 200 of the 5000 messages, and 200 of the 300 characters in each.
    ASSERT_EQ(messages.size(), 200);
    EXPECT_EQ(messages.back().text, std::string(200, 'x'));
}

TEST(PlanetRecord, IsReadFieldByField) {
    // The date 3000000000 does not fit a signed 32-bit integer, and the surplus last field is
    // ignored.
    EXPECT_EQ(read_planet_record("12.-30-1$2.5$3$4$5$6$7$8-2-3000000000-99-11-12-13-14-15-16-17-20-21-7-Ann"
                                 "-10-20-30-40-Red-9-extra|"),
              full_planet_record());
}

TEST(PlanetRecord, WhatIsMissingOrUnsoundCountsAsZero) {
    // Empty fleet entries are skipped, not counted as zero: "$4$$inf$5" gives 4, then 0 for the
    // infinity, then 5. Too large a number is held to a limit (2^53 for a player, 1e15 for
    // resources), but 1e999, which overflows a double, becomes 0.
    const PlanetRecord expected{.id = 3, .attack_fleet = {4, 0, 5}, .attacker = PlayerId{1LL << 53}, .resources = 1e15};
    EXPECT_EQ(read_planet_record("3.-nan-$4$$inf$5-1e300-1e999-1e300-x|"), expected);
    EXPECT_GT(read_planet_record("1e300.-1|").value().id, 499);
    for (const char* answer : {"none", "3.-1-2", "0.-1|", "id.-1|", "-1|"}) {
        EXPECT_EQ(read_planet_record(answer), std::nullopt) << answer;
    }
}

TEST(ScoreRecord, IsReadFieldByFieldHoweverShortOrBroken) {
    const std::vector<ScoreRecord> expected{
        {"1.", "Zoé", 50, 1, 2, 3, 4, "Red", PlayerId{9}, Invitation{"Blue", PlayerId{8}}, 5},
        {.place = "2.", .name = "\uFFFD", .score = 40},
    };
    EXPECT_EQ(read_score_records("1.-Wm/DqQ==-50-1-2-3-4-Red-9-Blue$8-5|2.-/w!!-40|"), expected);
    for (const char* value : {"", "0", "0$0", "$8", "Blue$", "guildinvit"}) {
        EXPECT_EQ(read_invitation(value), std::nullopt) << value;
    }
}

TEST(ChatRecord, IsReadFieldByField) {
    const std::vector<ChatRecord> expected{{"str", PlayerId{8}, 2081300000, PlayerId{7}, "", "Ann"}};
    EXPECT_EQ(read_chat_records("1.-5-str-8-2081300000-7--Ann-2|"), expected);
}

TEST(Wire, AFitTextIsOneSoundLineAndStaysAsItIs) {
    const std::string fit = fit_guild_name("é-|$\n\xFF#");
    // The three separators become lookalikes, so a name cannot break up the record that carries
    // it.
    EXPECT_EQ(fit, "é−¦§ \uFFFD#");
    EXPECT_EQ(fit_guild_name(fit), fit);
}

TEST(Wire, AnyNumberMakesAPlayerId) {
    EXPECT_EQ(to_player_id(7.9), PlayerId{7});
    EXPECT_EQ(to_player_id(-7), no_player);
    EXPECT_EQ(to_player_id(std::nan("")), no_player);
}

}  // namespace
}  // namespace suns
