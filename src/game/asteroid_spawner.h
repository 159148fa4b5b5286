#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// Sends an asteroid from outside the room roughly toward the viewed planet, and arms the timer for the next.
void send_asteroid(World& world, Units& units);

}  // namespace suns
