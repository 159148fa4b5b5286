#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// A name on one of the two maps. It shows while the pointer is held and fades a while after.
void draw_map_label(const World& world, Canvas& canvas, Vec2 at, std::string_view name, Color color);

}  // namespace suns
