#pragma once

#include "platform/collision.h"

namespace suns {

/// The outline that collisions see of a frame of `spr_ship`: a wedge as long as the hull and as wide as its wings.
/// Frames 25 and 26 are the two largest hulls. Any other frame has the outline of frame 0.
const Shape& ship_shape(int frame);

}  // namespace suns
