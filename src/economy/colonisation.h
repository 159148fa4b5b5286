#pragma once

#include "economy/row_pass.h"

namespace suns {

/// Moves every colonisation on by these seconds. One counts `colonisation_countdown` down to 5, terraforms the planet
/// until its climate is like home's, and a few passes later makes it the player's.
void advance_colonisations(const RowPassContext& pass, double seconds);

/// The player gives up a planet of his. It is left to the faction whose battle for it is under way, or to nobody;
/// its ships go home, and a small garrison and half its research stay. The row is sent at once.
void give_up_planet(const RowPassContext& pass, Planet planet);

}  // namespace suns
