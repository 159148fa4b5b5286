#include "combat/moon_turret.h"

#include "combat/explosion.h"
#include "combat/laser.h"
#include "combat/outlines.h"
#include "combat/ship_targets.h"
#include "galaxy/images.h"

namespace suns {
namespace {

constexpr double image_scale = 0.7;
constexpr double reach = 600;   ///< At scale 1.
constexpr double lined_up = 6;  ///< Degrees between the barrel and the aim within which it fires.
constexpr BoltKind heavy_bolt{.speed = 30, .size = 1.5};

double& slot_hp(World& world, Row row, const MoonTurret& turret) {
    return world.grid[row].moon_turret_hp()[turret.slot];
}

/// A planet without a moon has no turrets to show, whatever its slots hold.
bool has_mounts(World& world, Row row) {
    const Planet planet = world.grid[row];
    return planet.is_intact() && planet.has_moon();
}

/// A slot at 1 holds a wreck that the next drawing clears; it neither shows nor fires.
bool is_active(World& world, Row row, const MoonTurret& turret) {
    return has_mounts(world, row) && slot_hp(world, row, turret) > 1;
}

void fire(World& world, Units& units, MoonTurret& turret) {
    const Row row = world.view.planet_on_view;
    if (!is_active(world, row, turret)) return;
    turret.side = world.grid[row].owner();
    const Ship* target = nearest_hostile_ship(units, row, turret.side, turret.position, reach * world.scale());
    if (!target) return;

    const double s = world.scale();
    turret.aimed_at = target->position + target->velocity * s * 20;
    const Vec2 muzzle = turret.position + polar(2.5 * s, 36);
    if (angle_between(direction(muzzle, turret.aimed_at), turret.body.angle) >= lined_up) return;
    fire_laser(world, units,
               {.planet_row = turret.planet_row,
                .side = turret.side,
                .damage = 20,
                .at = muzzle,
                .heading = turret.body.angle,
                .life = 40},
               heavy_bolt);
}

void collide(World& world, Units& units, MoonTurret& turret) {
    // Without a moon, or on a field of rocks, the turret's body still lies where it stood last.
    if (!has_mounts(world, turret.planet_row)) return;
    units.contacts.lasers.each_touching(turret.planet_row, turret.body, [&](Laser& bolt) {
        double& hp = slot_hp(world, turret.planet_row, turret);
        // A wreck not yet cleared still takes one more bolt, and bursts again; an empty slot lets them fly on.
        if (bolt.side == turret.side || hp <= 0) return true;
        --hp;
        if (hp <= 1 && world.view.shows(turret.planet_row)) {
            explode(world, turret.position, {.fireball_top_speed = 2 * world.scale()});
        }
        units.lasers.remove(bolt);
        return true;
    });
}

void aim(World& world, MoonTurret& turret) {
    const Row row = world.view.planet_on_view;
    turret.planet_row = row;
    turret.side = no_player;
    if (world.view.level != ViewLevel::planet) return;
    double& hp = slot_hp(world, row, turret);
    if (hp == 1) hp = 0;
    turret.is_standing = is_active(world, row, turret);
    if (!turret.is_standing) return;

    const Planet planet = world.grid[row];
    const double s = world.scale();
    turret.side = planet.owner();
    turret.body.at = turret.position;
    turret.position = world.view.moon_centre + polar(planet.moon_radius() * s, 90.0 * turret.slot);
    turret.wanted_angle = direction(turret.position, turret.aimed_at);
    double& heading = turret.body.angle;
    heading += std::sin(radians(turret.wanted_angle - heading)) * world.random.uniform(1, 2) * 5;
    turret.body.shape = &moon_turret_outline();
    turret.body.scale = image_scale * s;
}

}  // namespace

void run_moon_turret_timers(World& world, Units& units) {
    for (MoonTurret& turret : units.moon_turrets) {
        if (!turret.weapons.tick()) continue;
        fire(world, units, turret);
        turret.weapons.set(15);
    }
}

void collide_moon_turrets(World& world, Units& units) {
    for (MoonTurret& turret : units.moon_turrets) collide(world, units, turret);
}

void aim_moon_turrets(World& world, Units& units) {
    for (MoonTurret& turret : units.moon_turrets) aim(world, turret);
}

void draw_moon_turrets(const World& world, const Units& units, Canvas& canvas) {
    if (world.view.level != ViewLevel::planet) return;
    for (const MoonTurret& turret : units.moon_turrets) {
        if (!turret.is_standing) continue;
        canvas.image(moon_turret_image, 11, turret.position,
                     {.scale = turret.body.scale, .angle = turret.body.angle, .tint = world.view.first_color});
    }
}

}  // namespace suns
