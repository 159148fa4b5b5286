#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "views/widgets.h"

namespace suns {

/// The bar that sets the planet view's scale. It shows on the planet level while the settings are open, and for a
/// while after every touch or wheel turn; it takes no touch under the planet menu or the players' menu.
void run_distance_slider(World& world, Units& units, Ui& ui);

/// The settings: "Quit game", the screen mode, "NEW GAME" and the distance of view. `was_open` tells whether the
/// screen was open before this frame's gear press, as "Quit game" and "NEW GAME" need a press on an open screen.
void run_settings_screen(World& world, Ui& ui, bool was_open);

}  // namespace suns
