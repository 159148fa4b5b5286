/*
 * Holds the polygons that collisions test against, as tables fixed at compile time, and hands each
 * out by reference. Ship hulls are built from two half-sizes apiece, octagons from a radius, and
 * the other outlines are written out corner by corner. The references point to objects with static
 * storage, so a unit's body may keep the address for as long as it lives.
 */
#include "combat/outlines.h"

#include <array>

namespace suns {
namespace {

using Corners = std::array<Vec2, 5>;

/// A hull tapering to its nose, within its image's half length and half width.
constexpr Corners hull(double half_length, double half_width) {
    // The widest place is a fifth of the way from the middle to the nose: hull(16, 11) has its
    // nose at (16, 0), its shoulders at (3.2, 11) and (3.2, -11) and its stern corners at (-16,
    // 8.8) and (-16, -8.8).
    return {{{half_length, 0},
             {half_length * 0.2, half_width},
             {-half_length, half_width * 0.8},
             {-half_length, -half_width * 0.8},
             {half_length * 0.2, -half_width}}};
}

/// Of frames 0 to 19, then 25 and 26.
constexpr std::array<Corners, 22> hull_corners{
    hull(16, 11), hull(19, 16), hull(26, 17), hull(37, 23), hull(49, 28),  // the player's
    hull(17, 10), hull(21, 12), hull(29, 16), hull(39, 20), hull(49, 27),  // Dominion
    hull(15, 10), hull(18, 15), hull(23, 16), hull(33, 22), hull(43, 29),  // Xahor
    hull(16, 11), hull(20, 14), hull(27, 16), hull(36, 24), hull(49, 31),  // Céhènyth
    hull(82, 39), hull(102, 57)};                                          // VI, VII

template <std::size_t... frame>
constexpr std::array<Shape, sizeof...(frame)> shapes_of(std::index_sequence<frame...>) {
    // The index pack writes out one Shape per entry of `hull_corners`, in the same order, so the
    // two arrays cannot differ in length.
    return {Shape(hull_corners[frame])...};
}

constexpr auto hull_shapes = shapes_of(std::make_index_sequence<hull_corners.size()>());

/// A regular octagon round the drawing point.
constexpr std::array<Vec2, 8> octagon(double radius) {
    // The diagonal corners lie at 45 degrees, where both coordinates are 0.7071 of the radius:
    // 7.071 for a radius of 10.
    const double side = radius * 0.7071;
    return {{{radius, 0},
             {side, side},
             {0, radius},
             {-side, side},
             {-radius, 0},
             {-side, -side},
             {0, -radius},
             {side, -side}}};
}

constexpr std::array<Vec2, 4> laser_corners{{{11, 0}, {5, 3}, {-11, 0}, {5, -3}}};
constexpr std::array<Vec2, 5> rocket_corners{{{24, 0}, {10, 4.5}, {-20, 7.5}, {-20, -7.5}, {10, -4.5}}};
constexpr std::array<std::array<Vec2, 9>, 3> rock_corners{{
    {{{46, -6}, {33, -31}, {6, -43}, {-24, -37}, {-45, -12}, {-40, 19}, {-17, 41}, {14, 43}, {38, 24}}},
    {{{47, 4}, {38, -20}, {14, -27}, {-6, -37}, {-35, -28}, {-47, -3}, {-33, 23}, {-6, 27}, {20, 35}}},
    {{{41, -19}, {17, -44}, {-9, -35}, {-34, -31}, {-44, 2}, {-27, 20}, {-18, 44}, {16, 36}, {44, 13}}},
}};
constexpr auto debris_corners = octagon(10);
constexpr auto ground_turret_corners = octagon(22);
constexpr auto platform_corners = octagon(36);
constexpr std::array<Vec2, 6> moon_turret_corners{{{21, -3.4}, {21, 3.4}, {3, 11}, {-12, 6}, {-12, -6}, {3, -11}}};

constexpr std::array<Shape, 3> rock_shapes{Shape(rock_corners[0]), Shape(rock_corners[1]), Shape(rock_corners[2])};

}  // namespace

const Shape& ship_outline(int frame) {
    if (frame >= 0 && frame < 20) return hull_shapes[frame];
    // The table leaves no gap for frames 20 to 24, so frame 25 is entry 20 and frame 26 is entry
    // 21. A hull inserted before these two would shift them, and the offset must then change too.
    if (frame == 25 || frame == 26) return hull_shapes[frame - 5];
    return hull_shapes[0];
}

const Shape& laser_outline() {
    static constexpr Shape shape(laser_corners);
    return shape;
}

const Shape& rocket_outline() {
    static constexpr Shape shape(rocket_corners);
    return shape;
}

// A frame out of range, negative ones included, falls back to the first rock instead of reading
// outside the array.
const Shape& asteroid_outline(int frame) { return rock_shapes[frame >= 0 && frame < 3 ? frame : 0]; }

const Shape& debris_outline() {
    static constexpr Shape shape(debris_corners);
    return shape;
}

const Shape& ground_turret_outline() {
    static constexpr Shape shape(ground_turret_corners);
    return shape;
}

const Shape& platform_outline() {
    static constexpr Shape shape(platform_corners);
    return shape;
}

const Shape& moon_turret_outline() {
    static constexpr Shape shape(moon_turret_corners);
    return shape;
}

}  // namespace suns
