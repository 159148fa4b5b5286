#pragma once

#include "galaxy/world.h"
#include "views/widgets.h"

namespace suns {

/// The help button at the bottom left and the scrolling panel of advice that it opens and closes, on the planet level.
void run_help(World& world, Ui& ui);

/// Whether the pointer lies on the open help panel. The panel may stay open over the settings screen, and what it
/// covers there takes none of its touches: a tap on the advice must not start a new game.
bool is_on_help_panel(const World& world, const Ui& ui);

}  // namespace suns
