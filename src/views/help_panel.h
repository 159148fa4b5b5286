#pragma once

#include "galaxy/world.h"
#include "views/widgets.h"

namespace suns {

/// The help button at the bottom left and the scrolling panel of advice that it opens and closes, on the planet level.
void run_help(World& world, Ui& ui);

/// Whether the pointer lies on the open help panel. The panel may stay open over the settings screen, and the
/// settings' bands and the distance bar take none of the touches on it: a tap on the advice must not start a new game.
/// The gear under it still answers, as it does under every overlay, and only opens or closes the settings.
bool is_on_help_panel(const World& world, const Ui& ui);

}  // namespace suns
