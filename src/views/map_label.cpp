#include "views/map_label.h"

#include "galaxy/fonts.h"

namespace suns {

void draw_map_label(const World& world, Canvas& canvas, Vec2 at, std::string_view name, Color color) {
    constexpr double fade_frames = 100;
    const Timer& labels = world.timers.labels;
    if (!labels.is_running()) return;
    // A name that would run off the room's right edge ends there instead.
    const double width = world.platform.typeface.width(name, fnt_poly);
    const Vec2 corner{std::max(std::min(at.x, world.camera.room.x - width), 0.0), at.y};
    canvas.text(corner, name, {.font = fnt_poly, .color = color, .alpha = std::min(labels.left() / fade_frames, 1.0)});
}

}  // namespace suns
