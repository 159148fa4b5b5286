#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// What a ship does in a battle, worked out from its planet as it last saw it.
enum class ShipRole { colonist, attacker, defender, stray };
ShipRole role_of(const Ship& ship);

/// One frame of a combat ship's flight on any planet: it flies in, picks targets, keeps station, follows the
/// player's orders, goes home or to warp. It also settles how it is to be seen in this frame.
void fly_ship(World& world, Units& units, Ship& ship);

/// A ship's tint by the colour code that its creator gave it, then by its side: the attacker's in the planet's first
/// colour, the owner's in its second.
Color side_tint(const World& world, const Ship& ship, Color tint);

}  // namespace suns
