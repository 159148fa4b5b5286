#include "combat/ship_orders.h"

#include "combat/ship_removal.h"
#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr int arrival_quiet_frames = 30;  ///< A fleet that arrives together tells of it once.
constexpr int report_delay_frames = 3;    ///< The report waits for the rest of the fleet.

void move_one_ship(World& world, const Ship& ship) {
    const Planet from = world.grid[ship.planet_row];
    const Planet to = world.grid[ship.transfer_to];
    ++to.ships(ship.type);
    take(from.ships(ship.type));
    note_changed_ships(world.row_post(), from);
    note_changed_ships(world.row_post(), to);
}

void tell_of_arrival(World& world, Planet destination) {
    Notifications& banner = world.notifications;
    if (banner.arrival_throttle.is_running()) return;
    banner.arrival_throttle.set(arrival_quiet_frames);
    banner.add(destination.name(), InfoKind::arrived, destination.row());
}

/// Each destination keeps its own tally, so that every ship is reported where it went.
void join_report(World& world, const Ship& ship) {
    std::vector<GuildTransfer>& arrived = world.sector.arrived_ships;
    const auto goes_there = [&](const GuildTransfer& batch) { return batch.destination == ship.transfer_to; };
    auto batch = std::find_if(arrived.begin(), arrived.end(), goes_there);
    if (batch == arrived.end()) batch = arrived.insert(arrived.end(), {.destination = ship.transfer_to});
    ++batch->ships[ship.type];
    world.timers.transfer_report.set(report_delay_frames);
}

}  // namespace

void arrive(World& world, Units& units, Ship& ship) {
    if (ship.order == TravelOrder::transfer) {
        move_one_ship(world, ship);
        tell_of_arrival(world, world.grid[ship.transfer_to]);
    } else if (ship.order == TravelOrder::guild_transfer && world.sector.sector_loaded) {
        move_one_ship(world, ship);
        join_report(world, ship);
    }
    remove_ship(world, units, ship);
}

void end_patrol(Ship& ship) { ship.keeps_station = false; }

}  // namespace suns
