#pragma once

#include <optional>

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Where a target is and how fast it goes, while it exists.
struct Sighting {
    Vec2 at;
    Vec2 velocity;  ///< Before the planet view's scale.
};
std::optional<Sighting> sight(const Units& units, const Target& target);

/// The combat ship of this battle nearest to `from`, closer than `reach`, that fights neither for `side` nor for
/// nobody; of equally near ones the first visited. Rockets and moon turrets aim at it.
const Ship* nearest_hostile_ship(const Units& units, Row battle, PlayerId side, Vec2 from, double reach);

/// An attacker looks for the nearest unit of any planet's defence, and prefers a piloted ship to any combat ship.
/// Without one in reach it keeps its old target but heads for the planet.
void retarget_as_attacker(World& world, Units& units, Ship& ship);

/// A defender looks for the nearest attacker within 1200 pixels. It heads for the planet, and has no business, when
/// there is none.
void retarget_as_defender(World& world, Units& units, Ship& ship);

/// The piloted ship's scan, which sets its target and leaves its heading alone.
void retarget_as_pilot(const Units& units, Ship& ship);

}  // namespace suns
