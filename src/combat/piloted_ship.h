#pragma once

#include "combat/units.h"
#include "galaxy/world.h"

namespace suns {

/// One frame of the piloted ship: Z drives, S brakes, Q and D steer and the pointer fires its gun. While its planet is
/// on view it holds the camera, zoomed in and following it.
void fly_piloted_ship(World& world, Units& units, Ship& ship);

}  // namespace suns
