/*
 * Shows what releasing the pointer would order, as a translucent red disc over the viewed planet
 * and a line of text near the bottom of the room. Both drawing functions work out the aim afresh
 * from the pointer on each call, so no state is kept here.
 */
#include "views/aiming_hints.h"

#include "galaxy/fonts.h"
#include "views/gestures.h"

namespace suns {
namespace {

constexpr std::string_view colonize_hint = "Colonize with Ship Type-V";

// Ships selected on the planet itself rule it out as a target. The pointer has to be inside the
// scaled radius; the disc that then appears is drawn 150 wider than that.
bool aims_at_planet(const World& world, Planet planet) {
    return world.pointer.aiming && !has_selected_ships(world.pointer, planet.row()) && planet.is_intact() &&
           within(world.pointer.held_at, world.centre(), planet.radius() * world.scale());
}

bool aims_at_own_moon(const World& world, Planet planet) {
    return world.pointer.aiming && planet.owner() == world.player.id &&
           within(world.pointer.held_at, world.view.moon_centre, planet.moon_radius() * world.scale());
}

// An unowned planet is tested for first. A human owner outside the player's guild gives an empty
// line, so "Attack !" is left for the remaining owners.
std::string_view hint_for(Planet target, const Identity& player) {
    if (target.owner() == no_player) return colonize_hint;
    if (target.owner() == player.id || target.belongs_to_guild(player.guild)) return "Send spaceships";
    return is_human(target.owner()) ? "" : "Attack !";
}

}  // namespace

void draw_target_mark(World& world, Canvas& canvas) {
    const Planet planet = world.viewed_planet();
    if (!aims_at_planet(world, planet)) return;
    canvas.disc(world.centre(), planet.radius() * world.scale() + 150, {colors::red, 0.2});
}

void draw_aiming_hint(World& world, Canvas& canvas) {
    const Planet planet = world.viewed_planet();
    const Vec2 room = world.camera.room;
    const Vec2 at{room.x / 2, room.y - room.y / 15};
    constexpr TextStyle style{.font = main_font, .color = colors::red, .align = Align::centre};
    if (aims_at_planet(world, planet)) canvas.text(at, hint_for(planet, world.player), style);
    if (aims_at_own_moon(world, planet)) canvas.text(at, colonize_hint, style);
}

}  // namespace suns
