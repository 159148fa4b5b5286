/*
 * Carries rockets from launch to explosion. A launch adds one to the pool, the timers arm it and
 * end its life, and the step steers it and moves it on. Running out of time, reaching the planet
 * and meeting a hostile bolt all end in `destroy_rocket`, so the explosion and the removal stay in
 * one place. Until it is armed, a rocket flies straight, ignores the planet and is neither trailed
 * nor drawn.
 */
#include "combat/rocket.h"

#include "combat/battle_effects.h"
#include "combat/explosion.h"
#include "combat/outlines.h"
#include "combat/ship_targets.h"
#include "galaxy/images.h"

namespace suns {
namespace {

constexpr double speed = 3;       ///< Pixels a frame at scale 1.
constexpr double seeking = 1800;  ///< How far it looks for a target, at scale 1.
constexpr double image_scale = 0.35;

bool is_armed(const Rocket& rocket) { return rocket.arming.has_run_out(); }

void seek(World& world, const Units& units, Rocket& rocket) {
    const Ship* target =
        nearest_hostile_ship(units, rocket.planet_row, rocket.side, rocket.body.at, seeking * world.scale());
    double& heading = rocket.body.angle;
    // Without a target the wanted angle equals the heading, so the sine below is 0 and the rocket
    // flies straight on.
    rocket.wanted_angle = target ? direction(rocket.body.at, target->body.at) : heading;
    // The turn is greatest at 90 degrees off, 1.5 to 9 degrees a frame; at 30 degrees off it is
    // half that.
    heading += std::sin(radians(rocket.wanted_angle - heading)) * world.random.uniform(0.5, 3) * 3;
}

}  // namespace

Rocket& fire_rocket(World& world, Units& units, const Shot& shot) {
    return units.rockets.add({.planet_row = shot.planet_row,
                              .side = shot.side,
                              .damage = shot.damage,
                              .body = {.shape = &rocket_outline(),
                                       .at = shot.at,
                                       .angle = shot.heading,
                                       .scale = image_scale * world.scale()},
                              .wanted_angle = shot.heading,
                              .life = Timer(shot.life)});
}

void destroy_rocket(World& world, Units& units, Rocket& rocket) {
    // A rocket already gone from the pool is passed over, so a second call sets off no second
    // explosion.
    if (!units.rockets.holds(rocket)) return;
    // This comes before the removal because it still reads the rocket's position.
    if (world.view.shows(rocket.planet_row)) explode(world, rocket.body.at, Blast::scaled(world.scale()));
    units.rockets.remove(rocket);
}

void run_rocket_timers(World& world, Units& units) {
    for (Rocket& rocket : units.rockets) {
        rocket.arming.tick();
        if (rocket.life.tick()) destroy_rocket(world, units, rocket);
    }
}

void step_rockets(World& world, Units& units) {
    const double s = world.scale();
    for (Rocket& rocket : units.rockets) {
        if (is_armed(rocket)) {
            // The planet's radius is scaled to match positions on screen: 200 at a scale of 0.5 is
            // reached within 100 pixels of the centre.
            if (within(rocket.body.at, world.centre(), world.grid[rocket.planet_row].radius() * s)) {
                destroy_rocket(world, units, rocket);
                continue;
            }
            seek(world, units, rocket);
        }
        rocket.body.at += polar(speed * s, rocket.body.angle);
    }
}

void collide_rockets(World& world, Units& units) {
    for (Rocket& rocket : units.rockets) {
        // Returning true passes over a bolt of the rocket's own side; returning false ends the
        // search, as the rocket is gone by then.
        units.contacts.lasers.each_touching(rocket.planet_row, rocket.body, [&](const Laser& bolt) {
            if (bolt.side == rocket.side) return true;
            destroy_rocket(world, units, rocket);
            return false;
        });
    }
}

void trail_rockets(World& world, Units& units) {
    if (!world.scenery.backdrop) return;
    const double s = world.scale();
    for (Rocket& rocket : units.rockets) {
        if (!is_armed(rocket)) continue;
        // Refreshed ahead of the view test, so rockets of planets out of view follow the scale
        // too.
        rocket.body.scale = image_scale * s;
        if (!world.view.shows(rocket.planet_row)) continue;
        // The exhaust points away from the wanted angle, not the heading: a rocket that wants 90
        // trails at 269 to 271.
        leave_trail(world, rocket.body.at, 10,
                    {{5, 10}, {0.01, 0.2}, {2, 3}, {rocket.wanted_angle + 179, rocket.wanted_angle + 181}});
    }
}

void draw_rockets(const World& world, const Units& units, Canvas& canvas) {
    if (!world.scenery.backdrop) return;
    for (const Rocket& rocket : units.rockets) {
        if (!is_armed(rocket) || !world.view.shows(rocket.planet_row)) continue;
        canvas.image(rocket_image, 0, rocket.body.at,
                     {.scale = rocket.body.scale, .angle = rocket.body.angle, .tint = colors::red});
    }
}

}  // namespace suns
