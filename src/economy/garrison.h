#pragma once

#include "galaxy/planet.h"

namespace suns {

/// What a planet keeps when it falls or is given up: 2, 2 and 1 ships of types I to III, a defence level of 2 and half
/// of each research track. Nothing is in flight any more, and the battle's tallies are cleared.
void reset_garrison(Planet planet);

/// No planet goes without ships: fewer than four become 3, 2 and 2 of types I to III, and a free planet has one of
/// each.
void keep_garrison_floor(Planet planet);

}  // namespace suns
