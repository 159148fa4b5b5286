#include "game/transfer_report.h"

#include <utility>

#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr int frames_between_firings = 3;

void post_arrivals(World& world) {
    std::vector<Row>& reported = world.sector.reported_transfers;
    for (const auto& [destination, ships] : std::exchange(world.sector.arrived_ships, {})) {
        world.requests.send_ships(ships.values, destination);
        if (std::find(reported.begin(), reported.end(), destination) == reported.end()) reported.push_back(destination);
    }
}

void write_destinations(World& world) {
    for (const Row row : std::exchange(world.sector.reported_transfers, {})) {
        send_row(world.row_post(), world.grid[row], Stamp::renew);
    }
}

}  // namespace

void report_guild_transfers(World& world) {
    // The sector adds arrivals to what it has. A row already counts them, so it has to follow the last of them.
    if (world.sector.arrived_ships.empty()) return write_destinations(world);
    post_arrivals(world);
    world.timers.transfer_report.set(frames_between_firings);
}

void finish_transfer_report(World& world) {
    post_arrivals(world);
    write_destinations(world);
}

}  // namespace suns
