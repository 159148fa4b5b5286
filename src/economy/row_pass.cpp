/*
 * Brings one planet up to date in small steps that the row pass calls in turn. Totals are derived
 * values, worked out afresh from stocks, zones, hangar and fleets, so a change that must last
 * belongs in those parts. The gauges set here then weigh the draws that change the surface.
 */
#include "economy/row_pass.h"

#include "combat/units.h"

namespace suns {
namespace {

constexpr double highest_level = 100;
constexpr double defence_per_zone = 5;
constexpr double idle_gauge = 5;

}  // namespace

void recount_holdings(Planet planet) {
    double zones = 0;
    for (int zone = 1; zone <= zone_count; ++zone) zones += planet.zone_built(zone);
    planet.defence() = std::min(std::floor(defence_per_zone * zones), highest_level);
    planet.resources() = std::floor(sum_of(planet.stocks()) + tolerance);  // Nine ninths may fall a hair short.
    planet.ship_total() = sum_of(planet.ships());
}

void recount_totals(Planet planet) {
    recount_holdings(planet);
    planet.research() = std::min(sum_of(planet.research_tracks()), highest_level);
    planet.attack_fleet_total() = std::floor(sum_of(planet.attack_fleet()));
    planet.flight_total() = sum_of(planet.flight());
}

void reroll_gauges(Planet planet, Random& random) {
    if (is_human(planet.owner())) return;
    planet.resource_gauge() = random.whole(20, 82);
    double left = 100 - planet.resource_gauge();
    // Each gauge draws from what the ones before it left, so the four never sum to more than 100:
    // resources at 60 leave 40, and a draw of 30 leaves 10.
    for (double& gauge : planet.gauges().subspan<1>()) {
        gauge = random.whole(0, left);
        left -= gauge;
    }
}

void roll_tile(Planet planet, Random& random, int tile) {
    for (const double gauge : planet.gauges()) {
        // The gauge is the draw's lower bound, so a higher one leaves fewer values that miss 99. A
        // gauge of exactly 5 neither builds nor lets nature return.
        const bool builds = gauge > idle_gauge && random.whole(gauge, 100) >= 99;
        if (builds) planet.set_tile(tile, structure_tiles + random.index(10));
    }
    if (std::ranges::max(planet.gauges()) < idle_gauge) {
        const int first = planet.breathable() == 1 ? atmosphere_tiles : barren_tiles;
        planet.set_tile(tile, first + random.index(barren_tiles + 9 - first));
    }
}

void charge_moon_turret(Planet planet) {
    if (planet.flight(ShipType::type_v) <= 0) return;
    for (double& hp : planet.moon_turret_hp()) {
        if (hp > 0) continue;
        hp += moon_turret_hp;
        take(planet.flight(ShipType::type_v));
        take(planet.flight_total());
        return;
    }
}

}  // namespace suns
