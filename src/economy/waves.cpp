/*
 * Draws one wave size for a battle pass and launches both sides from it, defenders first. Each
 * side picks hulls from the largest down until its tries or its ships run out. Launches are
 * counted on the planet, where the war cycle later weighs them against losses.
 */
#include "economy/waves.h"

#include <optional>

#include "combat/spawn.h"
#include "economy/launches.h"
#include "galaxy/sounds.h"

namespace suns {
namespace {

constexpr Fleet kept_at_home{{1, 1, 0, 0, 0, 0, 0}};

/// The largest hull, from `largest` down, that passes the test.
template <class Test>
std::optional<ShipType> largest_hull(ShipType largest, Test passes) {
    for (int number = number_of(largest); number > 0; --number) {
        if (passes(ShipType{number})) return ShipType{number};
    }
    return std::nullopt;
}

void launch_defenders(const RowPassContext& pass, Planet planet, double tries) {
    if (planet.ship_total() <= planet.flight_total()) return;

    Fleet launched;  // Launched in this wave: a ship counts itself in flight only a frame later.
    const auto can_spare = [&](ShipType type) {
        // With 5 ships of type I, 2 in flight and 1 launched in this wave, 3 is below 4 and one
        // more may go; after it, none.
        return planet.flight(type) + launched[type] < planet.ships(type) - kept_at_home[type];
    };
    // A fraction left over still launches a ship: 4.5 tries give five defenders, while the
    // attackers' loop stops below 1 and gives four.
    for (; tries > tolerance; --tries) {
        const std::optional<ShipType> type = largest_hull(ShipType::type_vii, can_spare);
        if (!type) return;
        ++launched[*type];
        ++planet.defenders_launched();
        launch_defender(pass.placing, pass.units, planet, *type);
    }
}

void launch_attackers(const RowPassContext& pass, Planet planet, double tries) {
    const ShipType largest_flown = is_human(planet.attacker()) ? ShipType::type_vii : ShipType::type_v;
    // The draw is a ceiling, not the type itself: a draw of IV against a fleet of II and VII sends
    // type II. A fleet with only larger hulls sends nothing in this wave.
    const ShipType drawn{1 + pass.random().index(number_of(largest_flown))};
    const auto is_in_fleet = [planet](ShipType type) { return planet.attack_fleet(type) > 0; };
    for (; tries >= 1; --tries) {
        const std::optional<ShipType> type = largest_hull(drawn, is_in_fleet);
        if (!type) return;
        take(planet.attack_fleet(*type));
        pass.sounds.play_alone(planet.row(), wave_warp_sound);
        Ship& ship = add_ship(pass.placing, pass.units, planet, planet.attacker(), *type);
        ship.raider = ship.flying_in = true;
    }
}

}  // namespace

void launch_wave(const RowPassContext& pass, Planet planet, double defender_factor) {
    if (planet.star_system() != pass.view().system_on_view) return;
    const double wave_size = std::min<double>(pass.random().one_of({1, 2, 3, 4, 5, 7, 8}), planet.attack_fleet_total());
    launch_defenders(pass, planet, wave_size * std::clamp(defender_factor, 1.0, 2.0));
    launch_attackers(pass, planet, wave_size * 1.5);
}

}  // namespace suns
