#pragma once

#include "galaxy/world.h"

namespace suns {

/// Paints a new backdrop that covers the room: a field of stars behind the nebula of the viewed row.
void make_backdrop(World& world);

}  // namespace suns
