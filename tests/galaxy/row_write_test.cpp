/*
 * Captures the request that one row write posts to the test network and compares it field by field
 * with the planet it was made from. The fixture marks the sector as loaded, without which nothing
 * is sent. The test clock fixes the stamp, so the sent date and the one left in the row can be
 * compared exactly.
 */
#include "galaxy/row_write.h"

#include <gtest/gtest.h>

#include "galaxy/date_stamp.h"
#include "protocol/wire_names.h"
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
    // Rows 30 and 40 are the ones the economy pass and the view stand on. They hold other values,
    // so a field taken from either instead of the given planet shows up.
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

    write_row(world.row_post(), planet);
    const std::vector<PostedRequest> writes = game.network.posted_to(update_planet_file);
    ASSERT_EQ(writes.size(), 1u);
    const PostedRequest& write = writes[0];
    EXPECT_EQ(write.field(id_field), "25");
    EXPECT_EQ(write.field(attack_countdown_field), "9");
    // The seven ship counts joined by $, with the attacker's research of 33 as an eighth value.
    EXPECT_EQ(write.field(attack_fleet_field), "4$0$0$0$0$0$1$33");
    EXPECT_EQ(write.field(date_field), std::to_string(static_cast<std::int64_t>(stamp_now(game.clock))));
    // The two texts are joined, not added: 7 and 3 give 73.
    EXPECT_EQ(write.field(ship_fields[0]) + write.field(ship_fields[6]), "73");
    EXPECT_EQ(write.field(owner_field), std::to_string(static_cast<std::int64_t>(to_number(game.player()))));
    EXPECT_EQ(write.field(owner_name_field), "Ann");
    EXPECT_EQ(write.field(gauge_fields[0]) + write.field(gauge_fields[3]), "4010");
    EXPECT_EQ(write.field(owner_guild_name_field), "Oaks");
    EXPECT_EQ(write.field(owner_guild_field), "12");
    EXPECT_EQ(planet.date(), stamp_now(game.clock));
}

TEST_F(RowWrite, NothingLeavesBeforeTheSectorHasLoadedNorForTheHomePlanet) {
    world.sector.sector_loaded = false;
    write_row(world.row_post(), game.planet(25));
    // Set again so that only the home row itself can hold the second write back.
    world.sector.sector_loaded = true;
    write_row(world.row_post(), game.home());
    EXPECT_TRUE(game.network.posted_to(update_planet_file).empty());
}

}  // namespace
}  // namespace suns
