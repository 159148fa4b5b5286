/*
 * Turns a table of hull sizes into collision wedges at compile time, so a lookup by frame only
 * picks an entry and returns a reference to it.
 */
#include "combat/ship_shapes.h"

#include <array>

namespace suns {
namespace {

struct Hull {
    double length;
    double width;
};

/// By frame: the player's five hulls, then the Dominion's, the Xahor's and the Céhènyth's; then VI and VII.
constexpr std::array<Hull, 22> hulls{{
    {24, 18},  {30, 28},   {40, 30}, {56, 42}, {76, 52},  //
    {24, 16},  {30, 20},   {40, 28}, {56, 36}, {76, 50},  //
    {24, 16},  {30, 26},   {40, 28}, {56, 40}, {76, 54},  //
    {24, 18},  {30, 24},   {40, 28}, {56, 44}, {76, 58},  //
    {130, 74}, {170, 110},
}};

// Centred on the origin with the nose along +x: a 24 by 18 hull has its nose at (12, 0), shoulders
// at (6, ±9) and tail corners at (-12, ±9).
constexpr std::array<Vec2, 5> wedge(Hull hull) {
    const double front = hull.length / 2;
    const double side = hull.width / 2;
    return {{{front, 0}, {front / 2, side}, {-front, side}, {-front, -side}, {front / 2, -side}}};
}

constexpr auto make_outlines() {
    std::array<std::array<Vec2, 5>, hulls.size()> outlines{};
    for (std::size_t at = 0; at < hulls.size(); ++at) outlines[at] = wedge(hulls[at]);
    return outlines;
}

constexpr auto outlines = make_outlines();

// The pack expansion constructs each shape straight from its outline, so `Shape` needs no default
// constructor here.
constexpr auto make_shapes() {
    return [&]<std::size_t... at>(std::index_sequence<at...>) {
        return std::array<Shape, sizeof...(at)>{Shape(outlines[at])...};
    }
    (std::make_index_sequence<outlines.size()>());
}

constexpr auto shapes = make_shapes();

constexpr int first_large_frame = 25;

}  // namespace

const Shape& ship_shape(int frame) {
    // Table indices skip the gap in frame numbers: 25 maps to 20 and 26 to 21, where the minimum
    // holds higher frames.
    if (frame >= first_large_frame) return shapes[std::min<std::size_t>(20 + frame - first_large_frame, 21)];
    return shapes[frame >= 0 && frame < 20 ? frame : 0];
}

}  // namespace suns
