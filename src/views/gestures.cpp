#include "views/gestures.h"

namespace suns {
namespace {

constexpr int label_frames = 500;
constexpr double aiming_line_reach = 1500;

bool is_commanding(const World& world) {
    return world.input.pointer.held && !world.developer.modesolo && world.view.echelle == ViewLevel::planetview &&
           !world.menus.has_overlay();
}

}  // namespace

void track_pointer(World& world) {
    Pointer& pointer = world.pointer;
    pointer.is_tracked = true;
    pointer.shipencible = is_commanding(world) && !pointer.idplanet.empty();
    if (!world.input.pointer.held) return;

    pointer.xxmouse = world.input.pointer.at;
    if (world.developer.modesolo) return;
    pointer.xxmousefin = pointer.xxmouse;
    world.timers.labels.set(label_frames);
}

bool has_selected_ships(const Pointer& pointer, Row row) {
    return std::find(pointer.idplanet.begin(), pointer.idplanet.end(), row) != pointer.idplanet.end();
}

void draw_gestures(const World& world, Canvas& canvas) {
    // Without tracking, the far corner is still where the economy left it: at the room's corner.
    if (!world.pointer.is_tracked || !is_commanding(world)) return;
    const Pointer& pointer = world.pointer;
    if (pointer.shipencible && !has_selected_ships(pointer, world.view.planetnowid)) {
        const Vec2 far_end = world.centre() + polar(aiming_line_reach, direction(world.centre(), pointer.xxmouse));
        canvas.line(pointer.xxmouse, far_end, 1, {colors::red});
    }

    if (pointer.xxmousebase == Vec2{}) return;
    const Rect selection = Rect::between(pointer.xxmousebase, pointer.xxmousefin);
    // A pale keyline shows the rectangle in a dark colour too, and over the planet that it has its colour from.
    canvas.box_outline(selection.grown(1), {colors::white, 0.45});
    canvas.box_outline(selection, {world.view.planetarycolor});
}

}  // namespace suns
