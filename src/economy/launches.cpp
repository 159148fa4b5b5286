#include "economy/launches.h"

#include "combat/spawn.h"

namespace suns {
namespace {

constexpr int most_refugees = 102;
constexpr double busy_sky = 50;  ///< With this many ships out, a planet that nobody watches launches no more trade.

}  // namespace

void launch_trade_ships(World& world, Units& units, Planet planet) {
    if (planet.idnow() == noplayer || planet.systemstellaire() != world.view.system_on_view) return;
    if (planet.varress() <= 2) {
        planet.varress() = 0;
        return;
    }
    if (planet.totalflight() >= busy_sky && planet.row() != world.view.planet_on_view && !planet.is_home()) return;

    planet.varress() = std::max(planet.varress(), 20.0);
    for (int ships = world.random.one_of({1, 2, 3}); ships > 0; --ships) {
        if (planet.totalships() > planet.totalflight()) add_trade_ship(world, units, planet);
    }
}

void launch_refugees(World& world, Units& units, Planet planet) {
    for (int ships = whole_within(planet.totalships(), 0, most_refugees); ships > 0; --ships) {
        add_refugee_ship(world, units, planet);
    }
}

bool launch_colonist_ship(World& world, Units& units, Planet planet) {
    for (const Ship& ship : units.obj_ship) {
        if (ship.colonisateur && ship.planetparent == planet.row()) return false;
    }
    Ship& ship = add_ship(world, units, planet, world.player.id, ShipType::emperor);
    ship.colonisateur = true;
    ship.colorship = planet.idatk();
    return true;
}

Ship& launch_defender(World& world, Units& units, Planet planet, ShipType type) {
    Ship& ship = add_ship(world, units, planet, planet.idnow(), type);
    put_on_rim(ship, world.centre());
    return ship;
}

}  // namespace suns
