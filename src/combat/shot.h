#pragma once

#include "galaxy/planet.h"
#include "platform/geometry.h"

namespace suns {

/// What a shooter gives each bolt or rocket that it fires.
struct Shot {
    Row planet_row = home_row;
    PlayerId side = no_player;
    double damage = 1;
    Vec2 at;  ///< The muzzle.
    double heading = 0;
    double life = 30;  ///< Frames.
};

}  // namespace suns
