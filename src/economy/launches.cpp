/*
 * Adds a planet's trade, refugee, colonist and defending ships to the unit pools, with the limits
 * on how many may leave.
 */
#include "economy/launches.h"

#include "combat/spawn.h"

namespace suns {
namespace {

constexpr int most_refugees = 102;
constexpr double busy_sky = 50;  ///< With this many ships out, a planet that nobody watches launches no more trade.

}  // namespace

void launch_trade_ships(const RowPassContext& pass, Planet planet) {
    if (planet.owner() == no_player || planet.star_system() != pass.view().system_on_view) return;
    // A gauge of 2 or less is switched off; one between that and 20 is raised to 20 below and
    // stays so in the row.
    if (planet.resource_gauge() <= 2) {
        planet.resource_gauge() = 0;
        return;
    }
    if (planet.flight_total() >= busy_sky && planet.row() != pass.view().planet_on_view && !planet.is_home()) return;

    planet.resource_gauge() = std::max(planet.resource_gauge(), 20.0);
    for (int ships = pass.random().one_of({1, 2, 3}); ships > 0; --ships) {
        // Tested for each ship, so a planet whose ships are all out sends none.
        if (planet.ship_total() > planet.flight_total()) add_trade_ship(pass.random(), pass.units, planet);
    }
}

void launch_refugees(Random& random, Units& units, Planet planet) {
    // The ship total is cut to the limit, so 250 ships give 102 refugees.
    for (int ships = whole_within(planet.ship_total(), 0, most_refugees); ships > 0; --ships) {
        add_refugee_ship(random, units, planet);
    }
}

bool launch_colonist_ship(const Placing& placing, Units& units, PlayerId player, Planet planet) {
    for (const Ship& ship : units.ships) {
        // One colonist ship for each planet at a time: the caller may ask in every pass and gets
        // true only for a new one.
        if (ship.colonist && ship.planet_row == planet.row()) return false;
    }
    Ship& ship = add_ship(placing, units, planet, player, ShipType::type_v);
    ship.colonist = true;
    ship.color_of = planet.attacker();
    return true;
}

Ship& launch_defender(const Placing& placing, Units& units, Planet planet, ShipType type) {
    Ship& ship = add_ship(placing, units, planet, planet.owner(), type);
    put_on_rim(ship, placing.centre());
    return ship;
}

}  // namespace suns
