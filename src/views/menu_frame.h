#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// `run_menus`: one frame of everything that lies over the views: the corner buttons, the settings screen with
/// the view-distance slider, the help panel, the planet menu and the frame of the players' menu. Each control is drawn
/// and tested in the same pass. Any change of backdrop or zoom closes what was open.
void run_menus(World& world, Units& units, Canvas& canvas);

/// Where the players'-menu button (bottom right) and the settings gear (top left) stand.
constexpr Vec2 players_menu_button_place(Vec2 room) { return {room.x - room.x / 12, room.y - room.y / 20}; }
constexpr Vec2 settings_gear_place(Vec2 room) { return {room.x / 12, room.y / 20}; }

}  // namespace suns
