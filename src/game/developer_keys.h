#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// With the developer's keys on, the right button gives a ship to pilot and the arrows make things happen: down an
/// encounter and right riches at home, up an attack and left an asteroid on the viewed planet.
void handle_developer_keys(World& world, Units& units);

}  // namespace suns
