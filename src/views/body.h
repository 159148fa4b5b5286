#pragma once

#include "galaxy/controller.h"
#include "platform/canvas.h"

namespace suns {

// What planets and stars have in common.

/// The viewed body lends its colours to the menus.
inline void take_colors(View& view, Planet body) {
    view.first_color = body.first_color();
    view.second_color = body.second_color();
}

/// Degrees a frame.
inline double spin_of(Planet body) { return body.spin_speed() / 110000; }

/// How far the halo reaches beyond the rim, at scale 1.
inline double halo_width(Planet body) { return body.magnetosphere() * 100; }

/// A neighbouring hue, found by counting down the packed colour: mostly redder or less red.
constexpr Color shifted(Color color, double by) { return Color::from_packed(color.packed() - by); }

constexpr Color halo_color(Color body) { return shifted(body, 150); }

/// A disc that fades toward its rim. It darkens whatever lies under it, so it is drawn before the backdrop.
inline void draw_glow(Canvas& canvas, Vec2 centre, double radius, const Paint& paint) {
    canvas.disc(centre, radius, paint);
    canvas.gradient_disc(centre, radius, {.color = colors::black, .blend = Blend::subtract}, colors::white);
}

}  // namespace suns
