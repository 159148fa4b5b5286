/*
 * Answers a release over either button of the viewed planet. The button's place follows from the
 * room's size, and its colour tells whether the release starts the action or calls it off. Both
 * write to the planet's countdowns, and a colonisation also moves its price through the home
 * planet's resources.
 */
#include "economy/older_actions.h"

#include "economy/attack.h"

namespace suns {
namespace {

bool is_button_released(const OldButtons& buttons, double slide) {
    const Vec2 room = buttons.room;
    return buttons.touch.released_near({room.x - room.x / 20 + slide, room.y / 6}, 50);
}

void order_attack(const OldButtons& buttons, Planet planet) {
    planet.attack_countdown() = planet.remoteness();
    planet.set_attacker(buttons.player);
    planet.attack_fleet_total() = buttons.home.ship_total();
}

}  // namespace

void old_colonise_button(const OldButtons& buttons, Color button_color) {
    if (!is_button_released(buttons, buttons.slide)) return;
    const Planet planet = buttons.viewed;
    const double price = planet.remoteness() * 1000;
    double& funds = buttons.home.resources();
    if (button_color != buttons.second_color) {
        funds += price;
        planet.colonisation_countdown() = 0;
    } else if (funds > price) {
        funds -= price;
        planet.colonisation_countdown() = planet.remoteness();
    }
}

Color old_attack_button(const OldButtons& buttons) {
    const Planet planet = buttons.viewed;
    // Settled before the release is handled, so the frame that changes the order still gives the
    // colour from before it.
    const Color button_color = planet.attacker() == buttons.player ? colors::red : buttons.second_color;
    if (is_button_released(buttons, 0)) {
        button_color == buttons.second_color ? order_attack(buttons, planet) : hand_over_attack(planet, buttons.random);
    }
    return button_color;
}

}  // namespace suns
