#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// Lays out the room, and gives the first view its ring and its backdrop.
void start_views(World& world);

/// The warp sounds belong to the planet level.
void silence_maps(World& world);

/// One frame of whichever view is shown: the room, the camera, the pointer, and the view itself. A frame that finds
/// no backdrop paints one instead.
void run_view_frame(World& world, Units& units, Canvas& canvas);

/// What lies over the view and its units: the gesture under way, the loading icon and the camera's controls.
void draw_view_controls(const World& world, Canvas& canvas);

}  // namespace suns
