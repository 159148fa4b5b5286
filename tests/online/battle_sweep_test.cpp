#include <gtest/gtest.h>

#include "galaxy/row_write.h"
#include "online/carrier.h"
#include "protocol/wire_names.h"
#include "server/embedded_sector.h"
#include "support/passes.h"

// A battle at one of the player's planets writes its row at every ship lost there, and the sweep asks again for a row
// written while its answer was on the way. On a slow sector a long battle must still not hold the sweep on that row.

namespace suns {
namespace {

constexpr Row colony_row = 25;
constexpr int slow_sector = 9;  ///< Frames each way: 300 ms from request to answer.
constexpr int laps_watched = 5;

TEST(BattleSweep, AColonysBattleOfHundredsOfShipsHoldsTheSweepOnItsRowForAFewAnswersAtMost) {
    std::ostringstream log;
    FollowingClock sector_clock;  // The game's, whose stamps it holds back when they lie ahead.
    EmbeddedSector door{std::make_shared<Sector>(":memory:", "5050", log, sector_clock)};
    TestGame game{{.sector = &door}};
    sector_clock.follow(game.clock);
    game.network.one_way_frames = slow_sector;
    game.world().sector.sector_loaded = true;

    const Planet colony = bare_planet(game, colony_row, game.player(), {{300, 150, 60, 20, 5}});
    for (int zone = 1; zone <= zone_count; ++zone) colony.zone_built(zone) = 1;
    colony.encounter_timer() = 100'000;  // Nothing but the battle changes its ships.
    set_attack(colony, xahor, 1, {{800, 400, 200, 50, 10}});
    write_row(game.world().row_post(), colony);
    game.look_at(colony_row);
    ASSERT_TRUE(game.run_until([&] { return colony.attack_countdown() <= 0; }, 2 * row_count));

    // Each request for the colony's row that follows one for the same row is the sweep standing on it.
    int longest_stand = 0;
    int laps = 0;
    int frames_with_losses = 0;
    const int most_frames = laps_watched * row_count * (2 * slow_sector + 1);
    std::size_t seen = game.network.posted.size();
    for (int frame = 0, stand = 0; frame < most_frames && colony.attack_countdown() <= 0; ++frame) {
        const double ships = sum_of(colony.ships());
        game.run();
        frames_with_losses += sum_of(colony.ships()) < ships;
        for (const std::vector<PostedRequest>& posted = game.network.posted; seen < posted.size(); ++seen) {
            if (!posted[seen].goes_to(get_planet_file)) continue;
            stand = std::stoi(posted[seen].field(id_field)) == colony_row ? stand + 1 : 0;
            laps += stand == 1;
            longest_stand = std::max(longest_stand, stand);
        }
    }
    ASSERT_GE(laps, laps_watched - 1) << "the battle went on for several laps of the sweep";
    ASSERT_GT(frames_with_losses, 100);
    EXPECT_LE(longest_stand, most_outdated_answers);
}

}  // namespace
}  // namespace suns
