/*
 * Turns key presses into immediate changes to the grid and the units, behind one developer
 * setting. The keys are tested independently, so several can act in the same frame.
 */
#include "game/developer_keys.h"

#include "combat/asteroid.h"
#include "combat/spawn.h"
#include "economy/encounter.h"

namespace suns {
namespace {

void board_piloted_ship(World& world, Units& units) {
    // One piloted ship at a time: a further press changes neither the units nor the scale.
    if (!units.piloted_ships.empty()) return;
    world.view.planet_scale = world.view.fitted_scale = 0.3;
    add_piloted_ship(world.placing(), units, world.viewed_planet());
}

void enrich(Planet planet) {
    // The loop variable is a reference, so the additions land in the planet's own stocks.
    for (double& stock : planet.stocks()) stock += 1e9;
    planet.antimatter() += 100;
}

}  // namespace

void handle_developer_keys(World& world, Units& units) {
    if (!world.developer.keys_work) return;
    const KeySet& pressed = world.input.pressed;
    if (world.input.right_button_pressed) board_piloted_ship(world, units);
    if (pressed.has(Key::down)) draw_encounter(world.grid.home(), world.random, {55, 69}, {600, 2100});
    if (pressed.has(Key::right)) enrich(world.grid.home());
    if (pressed.has(Key::up)) world.viewed_planet().attack_countdown() = 1;
    if (pressed.has(Key::left)) send_asteroid(world, units);
}

}  // namespace suns
