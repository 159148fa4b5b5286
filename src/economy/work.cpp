/*
 * Spends a planet's resources according to its gauges. Production and shipbuilding change the
 * resources total along with the stocks, but research and defences take from the stocks alone. A
 * caller must therefore recount the totals before the next step that relies on them.
 */
#include "economy/work.h"

#include "combat/hulls.h"

namespace suns {
namespace {

constexpr double lowest_working_gauge = 10;
constexpr double zone_price = 100'000;  ///< A zone costs a tenth of this from each stock.
constexpr double gauge_per_zone = 20;

/// So many ships of each of types I to V double a planet's yield.
constexpr std::array<double, 5> ships_to_double_yield{10'000, 7'000, 5'000, 3'000, 1'000};

/// A gauge at `off` or below is switched off, and any other stands at 10 at least. True when it is on.
bool settle_gauge(double& gauge, double off) {
    // With `off` at 5, a gauge of 5 becomes 0 and one of 7 becomes 10.
    gauge = gauge <= off ? 0 : std::max(gauge, lowest_working_gauge);
    return gauge > 0;
}

ShipType hull_to_build(double ship_gauge, double resources) {
    using enum ShipType;
    // Up to 80, each 20 of the gauge is one type, so 45 gives type III. The gauge must have been
    // settled first: at 0 this would give no valid hull.
    if (ship_gauge <= 80) return ShipType{static_cast<int>(std::ceil(ship_gauge / 20))};
    if (resources >= hull_of(type_vii).price) return type_vii;
    // Type V is also the answer when even that cannot be paid for, and build_ship then finds it
    // too dear.
    return resources >= hull_of(type_vi).price ? type_vi : type_v;
}

void pay_from_each_stock(Planet planet, double cost) {
    for (double& stock : planet.stocks()) take(stock, cost);
}

}  // namespace

double produce(Planet planet, double seconds) {
    if (planet.resource_gauge() <= 2) return 0;
    double fleet_bonus = 1;
    for (std::size_t type = 0; type < ships_to_double_yield.size(); ++type) {
        fleet_bonus += planet.ships()[type] / ships_to_double_yield[type];
    }
    const double gain = std::floor(seconds * fleet_bonus * 100 * (1 + planet.research() / 200));
    for (double& stock : planet.stocks()) stock += gain;
    planet.resources() += 9 * gain;
    return gain;
}

Work build_ship(Planet planet) {
    if (!settle_gauge(planet.ship_gauge(), 5)) return Work::idle;
    const ShipType type = hull_to_build(planet.ship_gauge(), planet.resources());
    if (planet.resources() < hull_of(type).price) return Work::too_dear;

    ++planet.ships(type);
    planet.resources() -= hull_of(type).price;
    // Levelling drops the fraction: 100,000 left puts 11,111 in each stock.
    fill(planet.stocks(), std::floor(planet.resources() / 9));
    return Work::paid;
}

Work research(Planet planet) {
    if (!settle_gauge(planet.research_gauge(), 2) || !is_below(planet.research(), 100)) return Work::idle;
    // At research 0 this is 0, so the first step is free, though the planet must still hold some
    // resources.
    const double cost = std::floor(planet.research() * 1000 / 9 * planet.research_gauge());
    if (planet.resources() <= cost) return Work::too_dear;

    for (double& track : planet.research_tracks()) track += planet.research_gauge() / 1000;
    pay_from_each_stock(planet, cost);
    return Work::paid;
}

Work build_defences(Planet planet) {
    if (planet.defence_gauge() < lowest_working_gauge) return Work::idle;
    if (planet.resources() < zone_price / 10 * planet.defence_gauge()) return Work::too_dear;

    double budget = planet.defence_gauge();
    // A gauge of 50 builds two zones, and the 10 left over builds nothing. Zones that already
    // stand are passed over without using up the budget.
    for (int zone = 1; zone <= zone_count && budget >= gauge_per_zone; ++zone) {
        if (planet.zone_built(zone) != 0) continue;
        planet.zone_built(zone) = 1;
        budget -= gauge_per_zone;
        pay_from_each_stock(planet, zone_price / 10);
    }
    return Work::paid;
}

}  // namespace suns
