/*
 * Overwrites a planet's ships and their total with small fixed garrisons.
 */
#include "economy/garrison.h"

namespace suns {
namespace {

/// Sets the first so many types, and the total to their sum.
void station(Planet planet, std::initializer_list<double> ships) {
    std::ranges::copy(ships, planet.ships().begin());
    planet.ship_total() = sum_of(ships);
}

}  // namespace

void reset_garrison(Planet planet) {
    // All seven types are named, as `station` leaves the ones beyond its list as they were.
    station(planet, {2, 2, 1, 0, 0, 0, 0});
    planet.defence() = 2;
    for (double& track : planet.research_tracks()) track /= 2;
    fill(planet.flight(), 0);
    planet.flight_total() = planet.defenders_lost() = planet.defenders_launched() = 0;
}

void keep_garrison_floor(Planet planet) {
    planet.defence() = std::max(planet.defence(), 0.0);
    if (planet.ship_total() < 4) station(planet, {3, 2, 2, 0, 0});
    // Comes last, so a free planet ends with 3 ships even after the floor above gave it 7.
    if (planet.owner() == no_player) station(planet, {1, 1, 1, 0, 0});
}

}  // namespace suns
