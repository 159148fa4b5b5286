#pragma once

#include "economy/row_pass.h"

namespace suns {

/// A pass's one to three trade ships, from an owned planet of the star system on view. It also settles the resources
/// gauge of such a planet: 2 or less becomes 0, and anything else at least 20.
void launch_trade_ships(const RowPassContext& pass, Planet planet);

/// One refugee ship for each of the planet's ships, 102 at most. Call it while the owner who leaves still holds it.
void launch_refugees(Random& random, Units& units, Planet planet);

/// Brings the player's colonist ship in over a planet. False when the planet has one already.
bool launch_colonist_ship(const Placing& placing, Units& units, PlayerId player, Planet planet);

/// One of the owner's ships, rising from a random point of the rim.
Ship& launch_defender(const Placing& placing, Units& units, Planet planet, ShipType type);

}  // namespace suns
