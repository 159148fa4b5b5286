#pragma once

#include "galaxy/world.h"

// The zoom button and the planet-menu button share the top right corner, and in most rooms their zones overlap.

namespace suns {

enum class CornerButton { zoom, planet_menu };

/// Between the zoom button and the back button at the top centre: their two reaches, so that no tap works both. Only
/// the narrowest portrait rooms bring them this close.
inline constexpr double zoom_clear_of_back_button = 90;

/// It keeps its place on the screen at every zoom.
inline Vec2 zoom_button_place(const Camera& camera, double zoom) {
    const double x = std::max(camera.room.x - 220, camera.room.x / 2 + zoom_clear_of_back_button);
    return camera.corner + Vec2{x, 40} / zoom;
}

constexpr Vec2 planet_menu_button_place(Vec2 room) { return {room.x - room.x / 12, room.y / 20}; }

/// The button that the pointer is on, if any: the nearer one where it is on both. The planet-menu button counts only
/// while it is on show, which is over an intact planet at zoom 1.
std::optional<CornerButton> corner_button_under_pointer(World& world);

}  // namespace suns
