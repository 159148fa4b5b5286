#include <gtest/gtest.h>

#include "protocol/requests.h"
#include "server/embedded_sector.h"

// What the sector keeps of a player's report of his score, guild and holdings.

namespace suns {
namespace {

constexpr PlayerId ann{7}, oaks{9};

TEST(ScoreReports, APlayerFirstHeardOfByHisReportIsInNoGuildButHisOwn) {
    // His game started while the sector was out of reach, so the report is the first that it hears of him. An
    // invitation would have to come through the sector; without one, the guild that the report names is not taken.
    struct Case {
        PlayerId guild;
        std::string guild_name, listed_name;
        PlayerId listed_guild;
    };
    for (const Case& c : {Case{oaks, "Oaks", "0", ann}, Case{ann, "Ann's", "Ann's", ann}}) {
        SCOPED_TRACE(c.guild_name);
        EmbeddedSector sector(":memory:", "5050", std::cerr);
        Requests requests(sector, "", "5050");
        requests.update_score({.name = "Ann", .score = 12, .id = ann, .guild_name = c.guild_name, .guild = c.guild});
        const RequestId asked = requests.get_scores(ScoreSort::score, ann, 10);

        std::string listed;
        while (const auto answer = sector.poll()) {
            if (answer->id == asked) listed = answer->result;
        }
        const std::vector<ScoreRecord> lines = read_score_records(listed);
        ASSERT_EQ(lines.size(), 1u) << listed;
        EXPECT_EQ(lines[0].score, 12);
        EXPECT_EQ(lines[0].guild_name, c.listed_name);
        EXPECT_EQ(lines[0].guild, c.listed_guild);
    }
}

}  // namespace
}  // namespace suns
