#include "views/star_view.h"

#include "galaxy/images.h"
#include "views/body.h"
#include "views/ring.h"

namespace suns {
namespace {

constexpr int gate_segments = 5;
constexpr int stages_per_segment = 5;

/// At scale 1. The sparks fill only a third of it.
double radius_of(Planet star) { return star.star_size() / 25; }

std::array<Color, 3> fire_colors(Planet star) {
    return {shifted(star.first_color(), 100), shifted(star.second_color(), 50), star.first_color()};
}

/// About a hundred a frame. One in eight keeps to the outer edge, which gives the cloud a rim. Some fifteen hundred
/// shine at once, so each is a small point: larger ones would add up to a flat white disc.
void emit_sparks(World& world, Planet star) {
    const ParticleType spark{.colors = fire_colors(star), .alpha = {0.9, 1}, .life = {14, 15}, .size = {0.06, 0.066}};
    Random& random = world.random;
    const double radius = radius_of(star) * world.scale();
    for (double swept = 0; swept < 360; swept += random.uniform(2, 5)) {
        const double nearest = random.index(8) == 0 ? radius / 4 : 0;
        const double reach = random.uniform(nearest, radius / 3);
        world.effects.star_surface.emit(random, spark, world.centre() + polar(reach, random.angle()), 1);
    }
}

/// The jet stands still on the rim until a gate draws it out.
void emit_jet(World& world, Planet star) {
    const double scale = world.scale();
    const double bearing = world.view.planet_turn;
    const ParticleType jet{.shape = ParticleShape::sphere,
                           .colors = fire_colors(star),
                           .alpha = {0.2, 1},
                           .life = Range{60, 60} * scale,
                           .size = Range{0.18, 0.2} * scale,
                           .size_change = -0.002,
                           .speed = {star.gate_built() / 5.0, star.gate_built() / 3.0},
                           .direction = {bearing, bearing}};
    const Vec2 at = world.centre() + polar(radius_of(star) / 3 * scale, bearing + world.random.uniform(-5, 5));
    world.effects.star_jet.emit(world.random, jet, at, 5);
}

void burn(World& world, Planet star) {
    if (star.gate_built() > 0) world.scenery.has_gate = true;
    take_colors(world.view, star);
    emit_sparks(world, star);
    emit_jet(world, star);
    tumble(ring_of(star, world.scenery));
}

/// The star's gate: a line of segments outward from the rim, built one after the other. The first always shows.
void draw_gate(const World& world, Canvas& canvas, Planet star) {
    const View& view = world.view;
    for (int segment = 0; segment < gate_segments; ++segment) {
        const int stage = std::min(star.gate_built() - segment * stages_per_segment, stages_per_segment);
        if (segment > 0 && stage <= 0) return;
        const Vec2 at = world.centre() + polar((radius_of(star) + 100 * segment) * world.scale(), view.planet_turn);
        canvas.image(gate_image, stage, at,
                     {.scale = 0.1 * world.scale(), .angle = view.planet_turn, .tint = view.first_color});
    }
}

}  // namespace

void run_star_view(World& world, Canvas& canvas) {
    const Planet star = world.viewed_planet();
    const bool is_lit = radius_of(star) > 0;
    world.view.planet_turn += spin_of(star);
    if (is_lit) burn(world, star);

    const Color color = world.view.first_color;
    const double halo_radius = 2 * (radius_of(star) + halo_width(star)) * world.scale();
    draw_glow(canvas, world.centre(), halo_radius, {halo_color(color), 0.3});
    canvas.surface(world.scenery.backdrop);
    if (is_lit) {
        draw_ring(world, canvas, ring_of(star, world.scenery),
                  {.inner_radius = radius_of(star), .rock_scale = 1.0 / 3, .tint = color});
    }
    if (world.scenery.has_gate) draw_gate(world, canvas, star);
}

}  // namespace suns
