#pragma once

#include "galaxy/world.h"

namespace suns {

/// The held arrow keys move the zoomed camera, as far as the room's edges.
void pan_with_arrows(Zoom& zoom, const KeySet& held, Vec2 room);

/// The wheel scrolls an open list or page, and otherwise changes the scale of the planet view.
void turn_wheel(World& world);

/// Opens the settings over the home planet, or closes them. In the players' menu the key only edits the text.
void press_backspace(World& world);

}  // namespace suns
