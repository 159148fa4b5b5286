#include "galaxy/row_write.h"

#include <gtest/gtest.h>

#include "galaxy/date_stamp.h"
#include "support/passes.h"

namespace suns {
namespace {

class RowWrite : public testing::Test {
protected:
    RowWrite() {
        world.sector.sector_loaded = true;
        world.player.name = "Ann";
    }

    TestGame game;
    World& world = game.world();
};

TEST_F(RowWrite, SendsEveryFieldFromTheRowItIsGiven) {
    world.economy.pass_row = 30;
    world.view.planet_on_view = 40;
    for (const Row other : {30, 40}) {
        bare_planet(game, other, xahor, {{99}}).guild_name() = "Elsewhere";
        std::ranges::copy(std::array{1, 1, 1, 1}, game.planet(other).gauges().begin());
    }
    const Planet planet = bare_planet(game, 25, game.player(), {{7, 0, 0, 0, 0, 0, 3}});
    set_attack(planet, dominion, 9, {{4, 0, 0, 0, 0, 0, 1}});
    planet.attacker_research() = 33;
    std::ranges::copy(std::array{40, 30, 20, 10}, planet.gauges().begin());
    planet.guild_name() = "Oaks";
    planet.set_guild(PlayerId{12});
    game.clock.advance(7);

    write_row(world, planet);
    const std::vector<PostedRequest> writes = game.network.posted_to("updateplanet.php");
    ASSERT_EQ(writes.size(), 1u);
    const PostedRequest& write = writes[0];
    EXPECT_EQ(write.field("id"), "25");
    EXPECT_EQ(write.field("alarmatk"), "9");
    EXPECT_EQ(write.field("flotteatk"), "4$0$0$0$0$0$1$33");
    EXPECT_EQ(write.field("date"), std::to_string(static_cast<std::int64_t>(stamp_now(game.clock))));
    EXPECT_EQ(write.field("typea") + write.field("typeg"), "73");
    EXPECT_EQ(write.field("idnow"), std::to_string(static_cast<std::int64_t>(to_number(game.player()))));
    EXPECT_EQ(write.field("idname"), "Ann");
    EXPECT_EQ(write.field("varress") + write.field("vardef"), "4010");
    EXPECT_EQ(write.field("idguildname"), "Oaks");
    EXPECT_EQ(write.field("idguild"), "12");
    EXPECT_EQ(planet.date(), stamp_now(game.clock));
}

TEST_F(RowWrite, NothingLeavesBeforeTheSectorHasLoadedNorForTheHomePlanet) {
    world.sector.sector_loaded = false;
    write_row(world, game.planet(25));
    world.sector.sector_loaded = true;
    write_row(world, game.home());
    EXPECT_TRUE(game.network.posted_to("updateplanet.php").empty());
}

}  // namespace
}  // namespace suns
