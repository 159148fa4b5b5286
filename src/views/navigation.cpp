#include "views/navigation.h"

#include "views/ring.h"

namespace suns {
namespace {

void open_body(World& world, Row row, bool as_star) {
    world.view.echelle = ViewLevel::planetview;
    world.view.modesun = as_star;
    world.view.planetnowid = row;
    world.scenery.surf.reset();
    scr_asteoring(world);
}

}  // namespace

void scr_echelle1(World& world) {
    world.timers.input_guard.set(10);
    world.scenery.surf.reset();

    std::vector<Row>& slots = world.orbits.xxorbitdist;
    slots.clear();
    for (Row row = 0; row < last_row && slots.size() < Orbits::slots; ++row) {
        if (world.planetary[row].systemstellaire() == world.view.systemstellairenow) slots.push_back(row);
    }
}

void open_galaxy_map(World& world) {
    world.view.echelle = ViewLevel::galaxyview;
    world.scenery.surf.reset();
}

void open_system(World& world, int system) {
    world.view.echelle = ViewLevel::systemview;
    world.view.modesun = false;
    world.view.systemstellairenow = system;
    scr_echelle1(world);
}

void open_star(World& world) { open_body(world, world.view.systemstellairenow, true); }

void open_planet(World& world, Row row) {
    world.view.systemstellairenow = world.planetary[row].systemstellaire();
    open_body(world, row, false);
}

}  // namespace suns
