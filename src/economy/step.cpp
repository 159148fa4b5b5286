/*
 * Moves a cursor on by one row per call and runs the upkeep of the planet there. Totals are
 * recounted first, because the scores and the war read them later in the same pass. A destroyed
 * planet is emptied and leaves the pass before either. Score sums gather in shared state until the
 * home planet's pass publishes them.
 */
#include "economy/step.h"

#include <utility>

#include "economy/encounter.h"
#include "economy/home_planet.h"
#include "economy/launches.h"
#include "economy/row_pass.h"
#include "economy/war_cycle.h"

namespace suns {
namespace {

/// The home planet closes each cycle of the cursor, and publishes its sums.
void add_to_scores(Scores& scores, Planet planet) {
    scores.running.resources += planet.resources();
    scores.running.ships += planet.ship_total();
    scores.running.research += planet.research();
    scores.running.defence += planet.defence();
    if (!planet.is_home()) return;

    // The exchange also empties the running sums, so the next cycle starts from zero with the row
    // after this one.
    const Holdings& valid = scores.valid = std::exchange(scores.running, {});
    // With 2,500,000 resources, 40 ships, research 25 and defence 60, the total is 3 + 40 + 25 +
    // 60 = 128.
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
    // Set by hand, since a pass recounts only intact planets.
    planet.resources() = planet.ship_total() = planet.research() = planet.defence() = 0;
}

WorkReport pass_row(const RowPassContext& pass, Planet planet) {
    if (planet.is_intact()) {
        recount_totals(planet);
        reroll_gauges(planet, pass.random());
        roll_tile(planet, pass.random(), pass.economy.tile_to_change);
    }
    WorkReport report{.planet = planet.row()};
    if (planet.is_home()) report = run_home_planet(pass);
    const bool is_players = planet.owner() == pass.player();
    if (!is_players) charge_moon_turret(planet);
    if (!planet.is_intact()) {
        clear_destroyed_planet(planet);
        return report;
    }

    // The home planet takes part whoever owns it, because its pass is what closes the cycle.
    if (is_players || planet.is_home()) add_to_scores(pass.scores, planet);
    if (is_players) run_encounter_clock(planet, pass.random());
    launch_trade_ships(pass, planet);
    run_war_cycle(pass, planet);
    return report;
}

}  // namespace

WorkReport pass_next_row(const RowPassContext& pass) {
    Economy& economy = pass.economy;
    economy.tile_to_change = pass.random().index(tile_count);
    economy.pass_row = next_row(economy.pass_row);
    return pass_row(pass, pass.grid[economy.pass_row]);
}

}  // namespace suns
