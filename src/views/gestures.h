#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// Follows the held pointer: where it is, whether it aims selected ships, and that the map labels are to show.
void track_pointer(World& world);

/// Whether ships of this planet are selected.
bool has_selected_ships(const Pointer& pointer, Row row);

/// The selection rectangle, and the line along which selected ships of other planets would come in.
void draw_gestures(const World& world, Canvas& canvas);

}  // namespace suns
