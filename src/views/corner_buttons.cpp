/*
 * Settles which of two buttons with overlapping reaches the pointer is on, from its distance to
 * each.
 */
#include "views/corner_buttons.h"

namespace suns {
namespace {

constexpr double zoom_reach = 40;
constexpr double planet_menu_reach = 50;

bool shows_planet_menu_button(World& world) {
    return world.view.level == ViewLevel::planet && !world.view.shows_star && world.viewed_planet().is_intact() &&
           is_about(world.zoom.factor, 1) && !world.timers.generator.is_running();
}

}  // namespace

std::optional<CornerButton> corner_button_under_pointer(World& world) {
    const Vec2 pointer = world.pointer.held_at;
    const double to_zoom = distance(pointer, zoom_button_place(world.camera, world.zoom.target));
    const double to_menu = distance(pointer, planet_menu_button_place(world.camera.room));

    // A hidden menu button claims nothing, so the zoom button then keeps its whole reach. With
    // both in reach the nearer wins, and a tie at 30 and 30 goes to the menu.
    const bool is_on_menu = to_menu < planet_menu_reach && shows_planet_menu_button(world);
    if (to_zoom < zoom_reach && !(is_on_menu && to_menu <= to_zoom)) return CornerButton::zoom;
    if (is_on_menu) return CornerButton::planet_menu;
    return std::nullopt;
}

}  // namespace suns
