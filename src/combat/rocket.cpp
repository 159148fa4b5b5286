#include "combat/rocket.h"

#include "combat/battle_effects.h"
#include "combat/explosion.h"
#include "combat/outlines.h"
#include "combat/ship_targets.h"
#include "galaxy/images.h"

namespace suns {
namespace {

constexpr double vitesse = 3;     ///< Pixels a frame at scale 1.
constexpr double seeking = 1800;  ///< How far it looks for a target, at scale 1.
constexpr double image_scale = 0.35;

bool is_armed(const Rocket& rocket) { return rocket.arming.has_run_out(); }

void seek(World& world, const Units& units, Rocket& rocket) {
    const Ship* cible =
        nearest_hostile_ship(units, rocket.planetparent, rocket.enemy, rocket.body.at, seeking * world.scale());
    double& heading = rocket.body.angle;
    rocket.dir = cible ? direction(rocket.body.at, cible->body.at) : heading;
    heading += std::sin(radians(rocket.dir - heading)) * world.random.uniform(0.5, 3) * 3;
}

}  // namespace

Rocket& fire_rocket(World& world, Units& units, const Shot& shot) {
    return units.obj_rocket.add({.planetparent = shot.planetparent,
                                 .enemy = shot.enemy,
                                 .dgt = shot.dgt,
                                 .body = {.shape = &rocket_outline(),
                                          .at = shot.at,
                                          .angle = shot.heading,
                                          .scale = image_scale * world.scale()},
                                 .dir = shot.heading,
                                 .life = Timer(shot.life)});
}

void destroy_rocket(World& world, Units& units, Rocket& rocket) {
    if (!units.obj_rocket.holds(rocket)) return;
    if (world.view.shows(rocket.planetparent)) explode(world, rocket.body.at, Blast::scaled(world.scale()));
    units.obj_rocket.remove(rocket);
}

void run_rocket_timers(World& world, Units& units) {
    for (Rocket& rocket : units.obj_rocket) {
        rocket.arming.tick();
        if (rocket.life.tick()) destroy_rocket(world, units, rocket);
    }
}

void step_rockets(World& world, Units& units) {
    const double s = world.scale();
    for (Rocket& rocket : units.obj_rocket) {
        if (is_armed(rocket)) {
            if (within(rocket.body.at, world.centre(), world.grid[rocket.planetparent].radius() * s)) {
                destroy_rocket(world, units, rocket);
                continue;
            }
            seek(world, units, rocket);
        }
        rocket.body.at += polar(vitesse * s, rocket.body.angle);
    }
}

void collide_rockets(World& world, Units& units) {
    for (Rocket& rocket : units.obj_rocket) {
        units.contacts.obj_laser.each_touching(rocket.planetparent, rocket.body, [&](const Laser& bolt) {
            if (bolt.enemy == rocket.enemy) return true;
            destroy_rocket(world, units, rocket);
            return false;
        });
    }
}

void trail_rockets(World& world, Units& units) {
    if (!world.scenery.backdrop) return;
    const double s = world.scale();
    for (Rocket& rocket : units.obj_rocket) {
        if (!is_armed(rocket)) continue;
        rocket.body.scale = image_scale * s;
        if (!world.view.shows(rocket.planetparent)) continue;
        leave_trail(world, rocket.body.at, 10, {{5, 10}, {0.01, 0.2}, {2, 3}, {rocket.dir + 179, rocket.dir + 181}});
    }
}

void draw_rockets(const World& world, const Units& units, Canvas& canvas) {
    if (!world.scenery.backdrop) return;
    for (const Rocket& rocket : units.obj_rocket) {
        if (!is_armed(rocket) || !world.view.shows(rocket.planetparent)) continue;
        canvas.image(spr_rocket, 0, rocket.body.at,
                     {.scale = rocket.body.scale, .angle = rocket.body.angle, .tint = colors::red});
    }
}

}  // namespace suns
