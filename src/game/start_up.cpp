#include "game/start_up.h"

#include "galaxy/date_stamp.h"
#include "galaxy/sounds.h"
#include "views/view_frame.h"

namespace suns {
namespace {

/// Date stamps mean something only within one sector. Kept, they would pass for newer than the new sector's planets,
/// and this galaxy would be written over the shared one.
void forget_stamps_of_another_sector(Grid& grid, ServerSettings& server) {
    if (server.swept == server.base) return;
    for (Row row = home_row + 1; row < row_count; ++row) grid[row].date() = 0;
    server.swept = server.base;
}

/// A save made while the clock ran fast would otherwise hold its rows against every honest record until that hour.
void bring_back_stamps_ahead(Grid& grid, const Clock& clock) {
    for (Row row = home_row; row < row_count; ++row) grid[row].date() = stamp_within_allowance(grid[row].date(), clock);
}

}  // namespace

void start_up(World& world) {
    world.platform.audio.play(background_music, usual_priority, Looping::forever);
    world.requests.send_score(world.player.name, 0, world.player.id);

    if (!world.grid.holds_galaxy()) world.timers.generator.set(2);
    world.grid.clear_run_columns();
    forget_stamps_of_another_sector(world.grid, world.server);
    bring_back_stamps_ahead(world.grid, world.platform.clock);
    world.timers.asteroid.set(world.random.uniform(500, 10000));

    world.view.planet_scale_target = world.view.fitted_scale = world.view.planet_scale;
    for (double& angle : world.orbits.slot_angles) angle = world.random.angle();
    start_views(world);
}

}  // namespace suns
