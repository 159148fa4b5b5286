/*
 * Switches views by writing level and selection into `world.view` and dropping the backdrop; a
 * system then gets its orbit slots refilled, a star or planet goes through `ready_body`.
 */
#include "views/navigation.h"

#include "views/ring.h"

namespace suns {
namespace {

void open_body(World& world, Row row, bool as_star) {
    world.view.level = ViewLevel::planet;
    world.view.shows_star = as_star;
    world.view.planet_on_view = row;
    world.scenery.backdrop.reset();
    ready_body(world);
}

}  // namespace

void ready_system(World& world) {
    world.timers.input_guard.set(10);
    world.scenery.backdrop.reset();

    std::vector<Row>& slots = world.orbits.slot_rows;
    slots.clear();
    // Lowest rows come first and `last_row` itself is excluded; a smaller system leaves fewer than
    // `Orbits::slots` entries.
    for (Row row = 0; row < last_row && slots.size() < Orbits::slots; ++row) {
        if (world.grid[row].star_system() == world.view.system_on_view) slots.push_back(row);
    }
}

void open_galaxy_map(World& world) {
    world.view.level = ViewLevel::galaxy;
    world.scenery.backdrop.reset();
}

void open_system(World& world, int system) {
    world.view.level = ViewLevel::system;
    world.view.shows_star = false;
    world.view.system_on_view = system;
    ready_system(world);
}

// The system's number serves as the row: system 7 stores 7 in `planet_on_view`, and only
// `shows_star` tells it from planet row 7.
void open_star(World& world) { open_body(world, world.view.system_on_view, true); }

void open_planet(World& world, Row row) {
    world.view.system_on_view = world.grid[row].star_system();
    open_body(world, row, false);
}

}  // namespace suns
