#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// One pass of an intact planet's endless war: a step of the countdown or of the battle. Every way out of a battle
/// draws the next attack. Until the sector has loaded only the home planet is at war.
void run_war_cycle(World& world, Units& units, Planet planet);

}  // namespace suns
