#pragma once

#include "platform/collision.h"

// What collisions see of each unit's image, at scale 1 and pointing to +x like the art.

namespace suns {

/// A frame of `ship_image`: 0 to 19, 25 or 26. Any other frame gets the smallest hull's.
const Shape& ship_outline(int frame);

const Shape& laser_outline();
const Shape& rocket_outline();

/// A frame of `asteroid_image`, 0 to 2.
const Shape& asteroid_outline(int frame);

const Shape& debris_outline();

/// The base of a ground turret, which the barrel turns within.
const Shape& ground_turret_outline();

const Shape& platform_outline();
const Shape& moon_turret_outline();

}  // namespace suns
