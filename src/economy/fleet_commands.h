#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Notes in `idplanet` which planets the selected ships belong to.
void collect_selected_fleets(Pointer& pointer, const Units& units);

/// Reads this frame's pointer as a command to the player's ships. A tap on his planet launches some, a drag selects,
/// a tap moves the selection or sends it to the planet or moon tapped, and a double tap lets it go.
void command_fleets(World& world, Units& units);

}  // namespace suns
