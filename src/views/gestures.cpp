#include "views/gestures.h"

namespace suns {
namespace {

constexpr int label_frames = 500;
constexpr double aiming_line_reach = 1500;

bool is_commanding(const World& world) {
    return world.input.pointer.held && !world.developer.pilot_holds_camera && world.view.level == ViewLevel::planet &&
           !world.menus.has_overlay();
}

}  // namespace

void track_pointer(World& world) {
    Pointer& pointer = world.pointer;
    pointer.is_tracked = true;
    pointer.aiming = is_commanding(world) && !pointer.selected_rows.empty();
    if (!world.input.pointer.held) return;

    pointer.held_at = world.input.pointer.at;
    if (world.developer.pilot_holds_camera) return;
    pointer.released_at = pointer.held_at;
    world.timers.labels.set(label_frames);
}

bool has_selected_ships(const Pointer& pointer, Row row) {
    return std::find(pointer.selected_rows.begin(), pointer.selected_rows.end(), row) != pointer.selected_rows.end();
}

void draw_gestures(const World& world, Canvas& canvas) {
    // Without tracking, the far corner is still where the economy left it: at the room's corner.
    if (!world.pointer.is_tracked || !is_commanding(world)) return;
    const Pointer& pointer = world.pointer;
    if (pointer.aiming && !has_selected_ships(pointer, world.view.planet_on_view)) {
        const Vec2 far_end = world.centre() + polar(aiming_line_reach, direction(world.centre(), pointer.held_at));
        canvas.line(pointer.held_at, far_end, 1, {colors::red});
    }

    if (pointer.pressed_at == Vec2{}) return;
    const Rect selection = Rect::between(pointer.pressed_at, pointer.released_at);
    // A pale keyline shows the rectangle in a dark colour too, and over the planet that it has its colour from.
    canvas.box_outline(selection.grown(1), {colors::white, 0.45});
    canvas.box_outline(selection, {world.view.first_color});
}

}  // namespace suns
