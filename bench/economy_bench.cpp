#include <benchmark/benchmark.h>

#include "economy/home_planet.h"
#include "galaxy/date_stamp.h"
#include "online/merge.h"
#include "support/passes.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

/// Twenty minutes of play on a loaded sector, so that the ships launched stay as few as in a game.
void economy_step(benchmark::State& state) {
    TestGame game;
    game.network.records = false;
    game.world().sector.sector_loaded = true;
    for (auto _ : state) {
        game.clock.advance(1.0 / frames_per_second);
        run_economy_step(game.world(), game.units());
    }
}
BENCHMARK(economy_step)->Iterations(20 * 60 * frames_per_second)->Unit(benchmark::kMicrosecond);

/// Seven days with the engine on, stocks for every ship, and ten planets terraforming.
void worst_home_catch_up(benchmark::State& state) {
    TestGame game;
    const Planet home = bare_planet(game, home_row, game.player(), {{50}});
    home.resource_gauge() = home.ship_gauge() = 20;
    for (Row row = 10; row < 20; ++row) bare_planet(game, row, no_player, {});
    for (auto _ : state) {
        home.resources() = home.antimatter() = 1e12;
        game.world().economy.engine_on = true;
        for (Row row = 10; row < 20; ++row) {
            game.planet(row).colonisation_countdown() = 5000;
            game.planet(row).radiative_power() = 1e6;
        }
        home.date() = stamp_now(game.clock);
        game.clock.advance(7 * seconds_per_day);
        run_home_planet(row_pass_context(game.world(), game.units()));
    }
}
BENCHMARK(worst_home_catch_up)->Unit(benchmark::kMillisecond);

/// Every one of the day's cycles builds a ship, researches and looks for an empty zone.
void merge_with_a_days_catch_up(benchmark::State& state) {
    constexpr Row row = 25;
    TestGame game;
    game.network.records = false;
    game.world().sector.sweep_row = row;
    const Planet planet = bare_planet(game, row, xahor, {{50}});
    PlanetRecord record{.id = row, .attack_fleet = {500}, .attacker = game.player(), .resources = 1e12, .owner = xahor};
    record.gauges = {20, 20, 20, 40};
    record.date = stamp_now(game.clock);
    game.clock.advance(seconds_per_day);
    for (auto _ : state) {
        planet.date() = 0;
        merge_swept_planet(merge_context(game.world()), record);
    }
}
BENCHMARK(merge_with_a_days_catch_up)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace suns
