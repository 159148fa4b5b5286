#include "economy/attrition.h"

#include <cmath>

#include "combat/hulls.h"

namespace suns {
namespace {

constexpr Fleet units_per_ship{{1, 10, 20, 50, 100, 300, 400}};
constexpr double least_threat = 2;

double wear_down_defenders(Planet planet, double units) {
    double ships_lost = 0;
    for (const ShipType type : ship_types) {
        if (units <= 0) break;
        double& count = planet.ships(type);
        const double within_reach = std::floor(units / units_per_ship[type]);
        const double spare = count - hull_of(type).reserve;
        // Only whether the units cover the spare hulls decides: a remnant of one or two units, too few to take a
        // single hull of a large type, leaves that type whole rather than wiping it out.
        if (spare <= within_reach) {
            ships_lost += count;
            units -= type == ShipType::type_i ? spare : count * units_per_ship[type];
            planet.attack_fleet_total() -= count;  // Type I too: every hull wiped out takes as many attackers with it.
            count = hull_of(type).reserve;
        } else if (planet.attack_fleet_total() > least_threat) {
            ships_lost += within_reach;
            units = 0;
            planet.attack_fleet_total() -= within_reach;
            count -= within_reach;
        }
    }
    if (units > 0) take(planet.defence(), units);
    return ships_lost;
}

void wear_down_attackers(Planet planet, double units) {
    for (const ShipType type : ship_types) {
        if (units <= 0) return;
        double& count = planet.attack_fleet(type);
        const double within_reach = std::floor(units / units_per_ship[type]);
        units = count > within_reach ? 0 : units - std::floor(count * units_per_ship[type]);
        take(count, within_reach);
    }
}

}  // namespace

double fight_unseen(Planet planet, double units, double most_harm) {
    const double ships_lost = wear_down_defenders(planet, std::min(units, most_harm));
    wear_down_attackers(planet, units);
    planet.ship_total() = sum_of(planet.ships());
    return ships_lost;
}

void pay_for_attack(Planet home, double units) {
    for (const ShipType type : std::span(ship_types).first<5>()) {
        const double paid = std::min(home.ships(type) - hull_of(type).reserve, units);
        home.ships(type) -= paid;
        units -= paid;
    }
}

void keep_threat_alive(Planet planet) {
    planet.attack_fleet_total() = std::max(planet.attack_fleet_total(), least_threat);
}

void shorten_countdown(Planet planet, double passes) {
    if (planet.attack_countdown() > 0) take(planet.attack_countdown(), passes);
}

}  // namespace suns
