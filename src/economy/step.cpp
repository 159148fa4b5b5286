#include "economy/step.h"

#include <algorithm>
#include <utility>

#include "economy/defence_units.h"
#include "economy/encounter.h"
#include "economy/garrison.h"
#include "economy/home_planet.h"
#include "economy/launches.h"
#include "economy/row_pass.h"
#include "economy/war_cycle.h"

namespace suns {
namespace {

constexpr std::size_t most_fleets_noted = 4;

/// Notes in `selected_rows` which planets the selected ships belong to.
void collect_selected_fleets(Pointer& pointer, const Units& units) {
    std::vector<Row>& rows = pointer.selected_rows;
    rows.clear();
    for (const Ship& ship : units.ships) {
        if (!ship.selected || rows.size() == most_fleets_noted) continue;
        if (std::find(rows.begin(), rows.end(), ship.planet_row) == rows.end()) rows.push_back(ship.planet_row);
    }
}

void fade_shot_crowding(double& shot_crowding) {
    if (shot_crowding > 0) shot_crowding -= 1 + shot_crowding / 20;
}

void turn_orbits(Orbits& orbits) {
    for (double& angle : orbits.slot_angles) angle += 0.1;
}

/// The home planet closes each cycle of the cursor, and publishes its sums.
void add_to_scores(Scores& scores, Planet planet) {
    scores.running.resources += planet.resources();
    scores.running.ships += planet.ship_total();
    scores.running.research += planet.research();
    scores.running.defence += planet.defence();
    if (!planet.is_home()) return;

    const Holdings& valid = scores.valid = std::exchange(scores.running, {});
    scores.total = std::floor(1 + valid.resources / 1'000'000) + std::floor(valid.ships) + std::floor(valid.research) +
                   std::floor(valid.defence);
}

void run_encounter_clock(Planet planet, Random& random) {
    if (planet.encounter_timer() <= 0) return draw_encounter(planet, random, {55, 100}, {700, 2100});
    --planet.encounter_timer();
}

void clear_destroyed_planet(Planet planet) {
    planet.set_owner(no_player);
    fill(planet.ships().first<3>(), 0);
    fill(planet.gauges(), 0);
    planet.resources() = planet.ship_total() = planet.research() = planet.defence() = 0;
}

void pass_row(World& world, Units& units, Planet planet) {
    if (planet.is_intact()) {
        recount_totals(planet);
        reroll_gauges(planet, world.random);
        roll_tile(planet, world.random, world.economy.tile_to_change);
    }
    if (planet.is_home()) run_home_planet(world, units);
    const bool is_players = planet.owner() == world.player.id;
    if (!is_players) charge_moon_turret(planet);
    if (!planet.is_intact()) return clear_destroyed_planet(planet);

    if (is_players || planet.is_home()) add_to_scores(world.scores, planet);
    if (is_players) run_encounter_clock(planet, world.random);
    launch_trade_ships(world, units, planet);
    run_war_cycle(world, units, planet);
}

}  // namespace

void run_economy_step(World& world, Units& units) {
    Economy& economy = world.economy;
    fade_shot_crowding(world.effects.shot_crowding);
    keep_defence_units(world, units);
    keep_garrison_floor(world.grid[economy.pass_row]);
    world.scenery.had_backdrop = world.scenery.backdrop != nullptr;
    collect_selected_fleets(world.pointer, units);
    turn_orbits(world.orbits);

    economy.tile_to_change = world.random.index(tile_count);
    economy.pass_row = next_row(economy.pass_row);
    pass_row(world, units, world.grid[economy.pass_row]);
}

}  // namespace suns
