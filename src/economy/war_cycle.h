#pragma once

#include "economy/row_pass.h"

namespace suns {

/// One pass of an intact planet's endless war: a step of the countdown or of the battle. Every way out of a battle
/// draws the next attack. Until the sector has loaded only the home planet is at war.
void run_war_cycle(const RowPassContext& pass, Planet planet);

}  // namespace suns
