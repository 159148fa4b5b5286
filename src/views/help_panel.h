#pragma once

#include "galaxy/world.h"
#include "views/widgets.h"

namespace suns {

/// The help button at the bottom left and the scrolling panel of advice that it opens and closes, on the planet level.
void run_help(World& world, Ui& ui);

}  // namespace suns
