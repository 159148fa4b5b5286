#pragma once

#include "galaxy/planet.h"
#include "platform/geometry.h"

namespace suns {

/// What a shooter gives each bolt or rocket that it fires.
struct Shot {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
    double dgt = 1;
    Vec2 at;  ///< The muzzle.
    double heading = 0;
    double life = 30;  ///< Frames.
};

}  // namespace suns
