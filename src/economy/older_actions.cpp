#include "economy/older_actions.h"

#include "economy/attack.h"

namespace suns {
namespace {

bool is_button_released(const World& world, double slide) {
    const Vec2 room = world.camera.room;
    return world.touch().released_near({room.x - room.x / 20 + slide, room.y / 6}, 50);
}

void order_attack(World& world, Planet planet) {
    planet.attack_countdown() = planet.remoteness();
    planet.set_attacker(world.player.id);
    planet.attack_fleet_total() = world.grid.home().ship_total();
}

}  // namespace

void old_colonise_button(World& world, Color button_color) {
    if (!is_button_released(world, world.menus.slide)) return;
    const Planet planet = world.viewed_planet();
    const double price = planet.remoteness() * 1000;
    double& funds = world.grid.home().resources();
    if (button_color != world.view.dark_color) {
        funds += price;
        planet.colonisation_countdown() = 0;
    } else if (funds > price) {
        funds -= price;
        planet.colonisation_countdown() = planet.remoteness();
    }
}

Color old_attack_button(World& world) {
    const Planet planet = world.viewed_planet();
    const Color button_color = planet.attacker() == world.player.id ? colors::red : world.view.dark_color;
    if (is_button_released(world, 0)) {
        button_color == world.view.dark_color ? order_attack(world, planet) : hand_over_attack(planet, world.random);
    }
    return button_color;
}

}  // namespace suns
