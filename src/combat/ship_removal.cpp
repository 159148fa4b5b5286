#include "combat/ship_removal.h"

#include "combat/debris.h"
#include "combat/spawn.h"

namespace suns {
namespace {

void leave_wreck(World& world, Units& units, const Ship& ship) {
    const int type = number_of(ship.type);
    const Scatter scatter{.size = 1 + type / 10.0,
                          .sideways = 25 * type * world.scale(),
                          .radial = 20.0 * type,
                          .degrees = static_cast<double>(type)};
    for (int piece = 0; piece < 1 + 2 * type; ++piece) {
        add_debris(world.placing(), units, ship.planet_row, ship.body.at, scatter);
    }
}

/// Only the owner's ships bring their cargo home.
void pay_cargo(const Ship& ship, Planet planet) {
    if (ship.side == planet.owner()) unload_cargo(planet, ship.cargo);
}

/// The colonist's and the moon repair's orders wrote the ship off when they were given.
bool was_written_off(const Ship& ship) {
    return ship.order == TravelOrder::colonise || ship.order == TravelOrder::moon_repair;
}

/// A planet that has changed hands since the ship was counted has had its counts cleared.
void count_in(World& world, const Ship& ship) {
    if (!ship.berth || was_written_off(ship)) return;
    const Planet berth = world.grid[ship.berth->row];
    if (berth.owner() != ship.berth->owner || berth.flight(ship.type) <= 0) return;
    take(berth.flight(ship.type));
    take(berth.flight_total());
}

/// The piloted ship gives the camera back.
void let_go_of_camera(World& world) {
    world.zoom.factor = 1;
    world.developer.pilot_holds_camera = false;
    world.camera.size = world.camera.room / world.zoom.factor;
}

}  // namespace

void remove_ship(World& world, Units& units, Ship& ship) {
    Pool<Ship>& pool = units.pool_of(ship);
    if (!pool.holds(ship)) return;
    if (ship.is_piloted) let_go_of_camera(world);
    if (ship.armour.is_destroyed()) {
        leave_wreck(world, units, ship);
    } else {
        pay_cargo(ship, world.grid[ship.planet_row]);
    }
    count_in(world, ship);
    pool.remove(ship);
}

}  // namespace suns
