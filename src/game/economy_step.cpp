/*
 * Runs the economy's share of a frame: small upkeep on effects, units, garrison and orbits first,
 * then one row's pass, whose result goes to the menu. The list of selected fleets is rebuilt from
 * nothing here, before the frame's commands are read, so a selection made by this frame's drag
 * enters it in the next.
 */
#include "game/economy_step.h"

#include <algorithm>

#include "economy/defence_units.h"
#include "economy/garrison.h"
#include "economy/step.h"
#include "views/gauge_block.h"
#include "views/rule_contexts.h"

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

// The fall is faster the higher the value: 100 drops by 6 to 94. The last step may end below zero,
// as 0.5 does at -0.525, and there it rests.
void fade_shot_crowding(double& shot_crowding) {
    if (shot_crowding > 0) shot_crowding -= 1 + shot_crowding / 20;
}

void turn_orbits(Orbits& orbits) {
    for (double& angle : orbits.slot_angles) angle += 0.1;
}

}  // namespace

void run_economy_step(World& world, Units& units) {
    fade_shot_crowding(world.effects.shot_crowding);
    keep_defence_units(world.random, units, world.viewed_planet());
    keep_garrison_floor(world.grid[world.economy.pass_row]);
    world.scenery.had_backdrop = world.scenery.backdrop != nullptr;
    collect_selected_fleets(world.pointer, units);
    turn_orbits(world.orbits);
    show_work(world.menus, world.view, pass_next_row(row_pass_context(world, units)));
}

}  // namespace suns
