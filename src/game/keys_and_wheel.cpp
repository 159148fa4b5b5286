/*
 * Applies the arrow keys, the wheel and backspace to the camera, the open page and the settings
 * overlay. Panning and scaling change target values, not the current view.
 */
#include "game/keys_and_wheel.h"

#include "views/navigation.h"

namespace suns {
namespace {

constexpr double pan_step = 10;
constexpr double scale_step = 0.1;
constexpr int slider_frames = 30;  ///< How long the view-distance slider shows after a notch.

// Down moves 20 and up 10. The limits are tested before the move, so 590 can still go to 610.
void scroll(double& scroll, bool is_up) {
    if (is_up && scroll > 0) scroll -= 10;
    if (!is_up && scroll < 600) scroll += 20;
}

// The clamps bound the result: 0.95 goes up to 1.0, and 0.25 goes down to 0.15.
void change_scale(double& scale, bool is_up) {
    if (is_up && is_below(scale, 1)) scale = std::min(scale + scale_step, 1.0);
    if (!is_up && is_above(scale, 0.2)) scale = std::max(scale - scale_step, 0.15);
}

}  // namespace

void pan_with_arrows(Zoom& zoom, const KeySet& held, Vec2 room) {
    Vec2& corner = zoom.corner_target;
    // The limit follows the zoom being headed for, which matches the corner target it bounds.
    const Vec2 furthest = furthest_corner(room, zoom.target);
    if (held.has(Key::down) && corner.y < furthest.y) corner.y += pan_step;
    if (held.has(Key::right) && corner.x < furthest.x) corner.x += pan_step;
    if (held.has(Key::up) && corner.y > 0) corner.y -= pan_step;
    if (held.has(Key::left) && corner.x > 0) corner.x -= pan_step;
}

void turn_wheel(World& world) {
    const Overlay overlay = world.menus.overlay;
    const bool is_up = world.input.wheel_notches > 0;
    // Takes one step per notch, with the direction from the sign; zero notches do nothing.
    for (int notches = std::abs(world.input.wheel_notches); notches > 0; --notches) {
        if (overlay == Overlay::planet_menu || overlay == Overlay::players_menu) {
            scroll(world.menus.scroll, is_up);
        } else {
            change_scale(world.view.planet_scale_target, is_up);
            world.timers.labels.set(slider_frames);
        }
    }
}

void press_backspace(World& world) {
    Overlay& overlay = world.menus.overlay;
    if (overlay == Overlay::players_menu) return;
    if (overlay == Overlay::settings) {
        overlay = Overlay::none;
        return;
    }
    overlay = Overlay::settings;
    // Showing the home row is not enough, because a star shares its row number with a planet.
    if (!world.view.shows(home_row) || world.view.shows_star) open_planet(world, home_row);
}

}  // namespace suns
