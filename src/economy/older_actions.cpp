#include "economy/older_actions.h"

#include "economy/attack.h"

namespace suns {
namespace {

bool is_button_released(const World& world, double slide) {
    const Vec2 room = world.camera.room;
    return world.touch().released_near({room.x - room.x / 20 + slide, room.y / 6}, 50);
}

void order_attack(World& world, Planet planet) {
    planet.alarmatk() = planet.remoteness();
    planet.set_idatk(world.player.idfixe);
    planet.totalflotteatk() = world.planetary.home().totalships();
}

}  // namespace

void scr_colonize(World& world, Color colorcolo) {
    if (!is_button_released(world, world.menus.xxmenulerp)) return;
    const Planet planet = world.viewed_planet();
    const double price = planet.remoteness() * 1000;
    double& funds = world.planetary.home().ress();
    if (colorcolo != world.view.planetarycolor2) {
        funds += price;
        planet.alarmcolo() = 0;
    } else if (funds > price) {
        funds -= price;
        planet.alarmcolo() = planet.remoteness();
    }
}

Color scr_attaque(World& world) {
    const Planet planet = world.viewed_planet();
    const Color colorcolo = planet.idatk() == world.player.idfixe ? colors::red : world.view.planetarycolor2;
    if (is_button_released(world, 0)) {
        colorcolo == world.view.planetarycolor2 ? order_attack(world, planet) : hand_over_attack(planet, world.random);
    }
    return colorcolo;
}

}  // namespace suns
