#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// Holds the camera's corner inside the room. Off the planet level it also holds the zoom at 1, and takes the camera
/// back from the piloted ship.
void restrain_camera(World& world);

/// Works the zoom button and the pan arrows, and eases the camera toward what they ask for.
void steer_camera(World& world);

/// The zoom button, and the four pan arrows of a zoomed view.
void draw_camera_controls(const World& world, Canvas& canvas);

}  // namespace suns
