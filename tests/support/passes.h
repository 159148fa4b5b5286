#pragma once

#include "game/economy_step.h"
#include "support/test_game.h"

// For tests that follow a planet from pass to pass, without the 499 frames in between.

namespace suns {

inline constexpr double seconds_per_pass = double{row_count} / frames_per_second;

/// Runs the economy step that passes this row.
inline void pass(TestGame& game, Row row) {
    game.world().economy.pass_row = row == home_row ? last_row : row - 1;
    run_economy_step(game.world(), game.units());
}

inline void set_fleet(std::span<double, 7> cells, const Fleet& fleet) {
    std::ranges::copy(fleet.values, cells.begin());
}

template <std::size_t length>
std::array<double, length> values_of(std::span<double, length> cells) {
    std::array<double, length> values{};
    std::ranges::copy(cells, values.begin());
    return values;
}

/// An intact planet with this owner and these ships, and without stocks, gauges, research or zones. A faction's attack
/// is far off.
inline Planet bare_planet(TestGame& game, Row row, PlayerId owner, const Fleet& ships) {
    const Planet planet = game.planet(row);
    planet.integrity() = 100;
    planet.set_owner(owner);
    set_fleet(planet.ships(), ships);
    planet.ship_total() = sum_of(ships.values);
    fill(planet.stocks(), 0);
    fill(planet.gauges(), 0);
    fill(planet.research_tracks(), 0);
    for (int zone = 1; zone <= zone_count; ++zone) planet.zone_built(zone) = 0;
    planet.resources() = planet.research() = planet.defence() = 0;
    planet.set_attacker(dominion);
    planet.attack_countdown() = 100'000;
    return planet;
}

inline void set_attack(Planet planet, PlayerId attacker, double countdown, const Fleet& fleet) {
    planet.set_attacker(attacker);
    planet.attack_countdown() = countdown;
    set_fleet(planet.attack_fleet(), fleet);
    planet.attack_fleet_total() = sum_of(fleet.values);
}

}  // namespace suns
