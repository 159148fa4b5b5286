/*
 * Runs one frame of the viewed planet's close view: it first moves the turning parts on, then lets
 * the encounter run, then paints. The angles and the moon's centre are kept in `world.view`, so
 * the encounter and the drawing work from the same figures; the turning has to come first, or they
 * would be a frame behind. A destroyed planet loses its globe and moon and shows rubble instead.
 * Planet and moon share one globe routine and differ in size, place and look.
 */
#include "views/planet_view.h"

#include "combat/spawn.h"
#include "economy/encounter.h"
#include "galaxy/images.h"
#include "views/aiming_hints.h"
#include "views/body.h"
#include "views/encounter_beacon.h"
#include "views/ring.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

/// How a planet or its moon is drawn. Both wear the planet's tiles, large dark and small light ones by turns.
struct GlobeLook {
    double shaded_share;  ///< Of the radius. What is left shows as a thin light rim.
    int tile_stride;      ///< It shows every tile, or every third.
    double tile_depth;    ///< How far the tiles stand below the rim.
    double dark_tile_scale;
    double light_tile_scale;
};

// With a radius of 260, 25.0 / 26 leaves a rim of 10 round the shaded disc, and the tiles stand at
// 255.
constexpr GlobeLook planet_look{25.0 / 26, 1, 5, 0.7, 0.5};
constexpr GlobeLook moon_look{25.0 / 27, 3, 2, 0.3, 0.2};

bool shows_moon(Planet planet) { return planet.is_intact() && planet.has_moon(); }

void turn_planet(World& world, Planet planet) {
    View& view = world.view;
    take_colors(view, planet);
    view.rubble_on_view = !planet.is_intact();
    view.planet_turn += spin_of(planet);
    view.moon_angle += spin_of(planet);
    // Already scaled, unlike the radius handed to `draw_globe`: a radius of 200 and a distance of
    // 300 at scale 0.5 put the moon 250 from the centre.
    view.moon_centre =
        world.centre() + polar((planet.radius() + planet.moon_distance()) * world.scale(), view.moon_angle);
    tumble(ring_of(planet, world.scenery));
    tumble(rubble_of(planet, world.scenery));
}

void draw_halo(const World& world, Canvas& canvas, Planet planet) {
    const double radius = (planet.radius() + halo_width(planet)) * world.scale() * (planet.is_intact() ? 1 : 3);
    draw_glow(canvas, world.centre(), radius, {halo_color(planet.first_color()), 0.2});
}

/// `radius` is at scale 1.
void draw_globe(World& world, Canvas& canvas, Vec2 centre, double radius, const GlobeLook& look) {
    const Planet planet = world.viewed_planet();
    const double scale = world.scale();
    const Color light = planet.first_color();
    const Color dark = planet.second_color();
    canvas.disc(centre, radius * scale, {light});
    canvas.gradient_disc(centre, radius * look.shaded_share * scale, {light}, dark);

    for (int tile = 0; tile < tile_count; tile += look.tile_stride) {
        // The stride must stay odd: with 3 the tiles 0, 3, 6 go dark, light, dark, while an even
        // one would make them all dark.
        const bool is_dark = tile % 2 == 0;
        const double bearing = 360.0 / tile_count * tile + world.view.planet_turn;
        canvas.image(tile_images, planet.tile(tile), centre + polar((radius - look.tile_depth) * scale, bearing),
                     {.scale = (is_dark ? look.dark_tile_scale : look.light_tile_scale) * scale,
                      .angle = bearing,
                      .tint = is_dark ? dark : light});
    }
}

void draw_planet(World& world, Canvas& canvas, Planet planet) {
    draw_halo(world, canvas, planet);
    draw_target_mark(world, canvas);
    canvas.surface(world.scenery.backdrop);
    draw_encounter_beacon(world, canvas);
    if (shows_moon(planet)) draw_globe(world, canvas, world.view.moon_centre, planet.moon_radius(), moon_look);
    draw_ring(world, canvas, ring_of(planet, world.scenery),
              {.inner_radius = planet.radius(), .tint = planet.first_color()});
    // Painted after the ring, so the globe covers whatever parts of the rocks reach inside its
    // edge.
    if (planet.is_intact()) draw_globe(world, canvas, world.centre(), planet.radius(), planet_look);
    draw_ring(world, canvas, rubble_of(planet, world.scenery), {});
    draw_aiming_hint(world, canvas);
}

}  // namespace

void run_planet_view(World& world, Units& units, Canvas& canvas) {
    const Planet planet = world.viewed_planet();
    turn_planet(world, planet);
    run_encounter(row_pass_context(world, units));
    if (shows_moon(planet)) add_moon_turrets(units);
    draw_planet(world, canvas, planet);
}

}  // namespace suns
