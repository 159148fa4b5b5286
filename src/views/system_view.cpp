/*
 * Runs one frame of a star's system as a map, from a single list of planet positions worked out at
 * the start. Trails, discs, names and touches all use that list, so a planet is picked exactly
 * where it was drawn. Touches are handled last, after the drawing, because they may change which
 * view is open.
 */
#include "views/system_view.h"

#include "views/body.h"
#include "views/gestures.h"
#include "views/navigation.h"
#include "views/widgets.h"

namespace suns {
namespace {

constexpr double km_per_pixel = 750'000;
constexpr double pick_reach = 40;

constexpr ParticleType orbit_trail{
    .colors = {colors::white, colors::white, colors::white}, .size = {0.05, 0.05}, .size_change = -0.00001};

/// A planet where the view shows it.
struct Orbiter {
    Planet planet;
    Vec2 position;
};

/// A portrait room draws the orbits tighter by this factor, and the planets larger.
double orbit_shrink(const View& view) { return view.portrait ? 1.5 : 1; }

std::vector<Orbiter> place_planets(World& world) {
    std::vector<Orbiter> orbiters;
    for (const Row row : world.orbits.slot_rows) {
        const Planet planet = world.grid[row];
        // A planet 150,000,000 km out lies 200 pixels from the star, or about 133 in a portrait
        // room.
        const double radius = planet.star_distance() / km_per_pixel / orbit_shrink(world.view);
        // The list's size before the push is the slot being filled, so angles and rows must be
        // kept in the same order, with an angle for every row.
        orbiters.push_back({planet, world.centre() + polar(radius, world.orbits.slot_angles[orbiters.size()])});
    }
    return orbiters;
}

void draw_sky_and_star(World& world, Canvas& canvas) {
    const Color color = world.grid[world.view.system_on_view].first_color();
    draw_glow(canvas, world.centre(), 45, {color, 0.1});
    canvas.surface(world.scenery.backdrop);
    canvas.disc(world.centre(), 15, {color});
}

void draw_planet(const World& world, Canvas& canvas, const Orbiter& orbiter) {
    const auto& [planet, at] = orbiter;
    // A held pointer pulls a red line from each planet that has selected ships. It is drawn before
    // the disc, which then covers its inner end.
    if (world.touch().held && has_selected_ships(world.pointer, planet.row())) {
        canvas.line(at, world.pointer.held_at, 1, {colors::red});
    }
    canvas.disc(at, planet.size() / 1000 * orbit_shrink(world.view), {planet.first_color()});
}

// For the player's own planets the result is a view of `player.name`, not a copy, so that string
// must outlive the labels built from it.
std::string_view owner_name(Planet planet, const Identity& player) {
    if (planet.owner() == player.id) return player.name;
    if (is_human(planet.owner())) return planet.owner_name();
    return faction_name(planet.owner());
}

/// Of several bodies within reach the last slot wins. The star ranks between the first two slots.
void pick_body(World& world, std::span<const Orbiter> orbiters) {
    const auto is_picked = [&](Vec2 at) { return world.touch().released_near(at, pick_reach); };
    // The decrement follows the comparison, so three planets are tested as slots 2 and 1, and an
    // empty list tests nothing. The return lets one release open one body only.
    for (std::size_t slot = orbiters.size(); slot-- > 1;) {
        if (is_picked(orbiters[slot].position)) return open_planet(world, orbiters[slot].planet.row());
    }
    if (is_picked(world.centre())) return open_star(world);
    // Slot 0 comes after the star, and the check for an empty list must precede the access.
    if (!orbiters.empty() && is_picked(orbiters[0].position)) open_planet(world, orbiters[0].planet.row());
}

}  // namespace

void run_system_view(World& world, Canvas& canvas) {
    const std::vector<Orbiter> orbiters = place_planets(world);
    for (const Orbiter& orbiter : orbiters)
        world.effects.orbit_trails.emit(world.random, orbit_trail, orbiter.position, 1);

    draw_sky_and_star(world, canvas);
    for (const Orbiter& orbiter : orbiters) draw_planet(world, canvas, orbiter);
    std::vector<MapLabel> labels;
    labels.reserve(orbiters.size());
    for (const auto& [planet, at] : orbiters)
        labels.push_back({at, owner_name(planet, world.player), planet.second_color()});
    draw_map_labels(world, canvas, labels);

    pick_body(world, orbiters);
    // The call also draws the button, so it has to run every frame, even when a body has just been
    // picked.
    if (back_button(world, canvas, back_to_galaxy)) open_galaxy_map(world);
}

}  // namespace suns
