#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// While selected ships of other planets are aimed at the viewed one: the red disc that marks it as their target.
void draw_target_mark(World& world, Canvas& canvas);

/// The line of text that tells what releasing the pointer would order.
void draw_aiming_hint(World& world, Canvas& canvas);

}  // namespace suns
