#pragma once

#include "galaxy/controller.h"
#include "platform/random.h"

namespace suns {

/// What placing a new unit reads: the room, the planet view's scale and turn, and the random source that scatters it.
struct Placing {
    Random& random;
    const View& view;
    const Camera& camera;

    double scale() const { return view.planet_scale; }
    Vec2 centre() const { return camera.room_centre(); }
};

}  // namespace suns
