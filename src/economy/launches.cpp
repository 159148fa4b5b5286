#include "economy/launches.h"

#include "combat/spawn.h"

namespace suns {
namespace {

constexpr int most_refugees = 102;
constexpr double busy_sky = 50;  ///< With this many ships out, a planet that nobody watches launches no more trade.

}  // namespace

void launch_trade_ships(World& world, Units& units, Planet planet) {
    if (planet.owner() == no_player || planet.star_system() != world.view.system_on_view) return;
    if (planet.resource_gauge() <= 2) {
        planet.resource_gauge() = 0;
        return;
    }
    if (planet.flight_total() >= busy_sky && planet.row() != world.view.planet_on_view && !planet.is_home()) return;

    planet.resource_gauge() = std::max(planet.resource_gauge(), 20.0);
    for (int ships = world.random.one_of({1, 2, 3}); ships > 0; --ships) {
        if (planet.ship_total() > planet.flight_total()) add_trade_ship(world.random, units, planet);
    }
}

void launch_refugees(World& world, Units& units, Planet planet) {
    for (int ships = whole_within(planet.ship_total(), 0, most_refugees); ships > 0; --ships) {
        add_refugee_ship(world.random, units, planet);
    }
}

bool launch_colonist_ship(World& world, Units& units, Planet planet) {
    for (const Ship& ship : units.ships) {
        if (ship.colonist && ship.planet_row == planet.row()) return false;
    }
    Ship& ship = add_ship(world.placing(), units, planet, world.player.id, ShipType::emperor);
    ship.colonist = true;
    ship.color_of = planet.attacker();
    return true;
}

Ship& launch_defender(World& world, Units& units, Planet planet, ShipType type) {
    Ship& ship = add_ship(world.placing(), units, planet, planet.owner(), type);
    put_on_rim(ship, world.centre());
    return ship;
}

}  // namespace suns
