/*
 * Turns the zoom button and the pan arrows into targets for the zoom and the camera's corner, then
 * eases the real values toward them. The state lives in `world.camera` and `world.zoom`. Returning
 * to the whole room is the exception: it sets factor and corner at once. The corner is clamped
 * last, after every step that can move it.
 */
#include "views/camera_controls.h"

#include "galaxy/images.h"
#include "views/corner_buttons.h"

namespace suns {
namespace {

constexpr double zoom_step = 0.5;
constexpr double closest_zoom = 2.5;
constexpr double pan_step = 5;

struct PanArrow {
    Vec2 way;
    double angle;
};

constexpr std::array<PanArrow, 4> pan_arrows{{{{1, 0}, 0}, {{0, 1}, -90}, {{-1, 0}, -180}, {{0, -1}, -270}}};

bool has_pan_arrows(const World& world) { return world.zoom.factor > 1 && !world.developer.pilot_holds_camera; }

/// The middle of the camera's edge on an arrow's side, moved inward by `inset`.
Vec2 edge_point(const World& world, const PanArrow& arrow, double inset) {
    // Half of what the camera shows. In a room 1000 wide at factor 2 with the corner at 0, this is
    // 250, and the right arrow with its inset of 50 stands at 250 + 250 - 50 = 450.
    const Vec2 half = world.camera.room / world.zoom.factor / 2;
    return world.camera.corner + half + Vec2{arrow.way.x * half.x, arrow.way.y * half.y} - arrow.way * inset;
}

Vec2 place_of(const World& world, const PanArrow& arrow) { return edge_point(world, arrow, 50); }

bool has_room_beyond(const World& world, const PanArrow& arrow) {
    // Measured outward from the centre along the arrow, so one test serves all four sides. With
    // the centre at 500, a right edge at 750 gives 250, below 500, and may move on; at 1000 it
    // gives 500 and stops.
    const double edge = dot(edge_point(world, arrow, 0) - world.centre(), arrow.way);
    return is_below(edge, std::abs(dot(world.centre(), arrow.way)));
}

void show_whole_room(Camera& camera, Zoom& zoom) {
    zoom.factor = 1;
    camera.corner = {};
    camera.size = camera.room;
}

void cycle_zoom(Camera& camera, Zoom& zoom) {
    // From 1 the presses lead to 1.5, 2 and 2.5, then back to 1. Each step in aims the corner at
    // the middle of its allowed range.
    if (zoom.target < closest_zoom) {
        zoom.target += zoom_step;
        zoom.corner_target = furthest_corner(camera.room, zoom.target) / 2;
    } else {
        zoom.target = 1;
        show_whole_room(camera, zoom);
    }
}

void pan(World& world) {
    for (const PanArrow& arrow : pan_arrows) {
        // The reach shrinks as the view is magnified: 30 at factor 2 looks as large as 60 at
        // factor 1.
        const bool is_held = world.touch().held_near(place_of(world, arrow), 60 / world.zoom.factor);
        if (is_held && has_room_beyond(world, arrow)) world.zoom.corner_target += arrow.way * pan_step;
    }
}

void hold_corner_in_room(Camera& camera, const Zoom& zoom) {
    const Vec2 furthest = furthest_corner(camera.room, zoom.target);
    camera.corner = {std::clamp(camera.corner.x, 0.0, furthest.x), std::clamp(camera.corner.y, 0.0, furthest.y)};
}

}  // namespace

void restrain_camera(World& world) {
    hold_corner_in_room(world.camera, world.zoom);
    if (world.view.level == ViewLevel::planet) return;
    world.zoom.factor = 1;
    world.developer.pilot_holds_camera = false;
    world.camera.size = world.camera.room;
}

void steer_camera(World& world) {
    Camera& camera = world.camera;
    Zoom& zoom = world.zoom;
    if (world.touch().released && corner_button_under_pointer(world) == CornerButton::zoom) cycle_zoom(camera, zoom);
    // Repeated on each call while an overlay is open. `zoom.target` is left alone, so the view
    // eases back to its zoom once the overlay closes.
    if (world.menus.has_overlay()) show_whole_room(camera, zoom);

    camera.size = camera.room / zoom.factor;
    ease(zoom.factor, zoom.target);
    if (has_pan_arrows(world)) pan(world);
    ease(camera.corner, zoom.corner_target);
    // The target may lie outside the room, and this is the corner that the frame is shown with.
    hold_corner_in_room(camera, zoom);
}

void draw_camera_controls(const World& world, Canvas& canvas) {
    const Zoom& zoom = world.zoom;
    // Dividing by the zoom cancels the magnification, so the button keeps its size on screen: at
    // target 2 the scale is 0.4.
    canvas.image(magnifier_image, 0, zoom_button_place(world.camera, zoom.target), {.scale = 0.8 / zoom.target});
    if (!has_pan_arrows(world)) return;
    for (const PanArrow& arrow : pan_arrows) {
        canvas.image(arrow_image, 0, place_of(world, arrow), {.scale = 0.5 / zoom.factor, .angle = arrow.angle});
    }
}

}  // namespace suns
