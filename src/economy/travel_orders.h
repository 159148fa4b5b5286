#pragma once

#include "economy/row_pass.h"

namespace suns {

/// Gives up the first selected type V ship of the viewed planet to arm the turrets of its moon.
void send_ship_to_moon(const RowPassContext& pass);

/// Sends the selected ships of other planets to the viewed one: to join it if it is the player's or his guild's, to
/// colonise it if it is free, and otherwise to attack it. Does nothing until the sector has loaded.
void send_selection_to_planet(const RowPassContext& pass);

}  // namespace suns
