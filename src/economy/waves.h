#pragma once

#include "economy/row_pass.h"

namespace suns {

/// Turns one battle pass into ships: defenders out of the planet's hangar, then attackers out of the attacking fleet.
/// Only a planet of the star system on view has waves.
///
/// `defender_factor` multiplies the defenders, and counts from 1 to 2.
void launch_wave(const RowPassContext& pass, Planet planet, double defender_factor);

}  // namespace suns
