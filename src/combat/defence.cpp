/*
 * Runs the built defence zones as units that look for targets, shoot, take damage and follow their
 * planet. A weapon tick leads from scanning, which fills the unit's target slots, to serving one
 * slot and firing a rocket or a bolt at it. The unit's position is the shared ground for this:
 * scanning, the muzzle and drawing start from it, so it has to be set before they run. Collisions
 * wear the armour down, and the frame's placing step refreshes side, radius, position and body.
 */
#include "combat/defence.h"

#include "combat/asteroid.h"
#include "combat/battle_effects.h"
#include "combat/explosion.h"
#include "combat/laser.h"
#include "combat/outlines.h"
#include "combat/rocket.h"
#include "combat/target_point.h"
#include "galaxy/images.h"

namespace suns {
namespace {

constexpr double image_scale = 0.5;
constexpr double muzzle_length = 20;
// One fewer than the five slots that a platform serves, so its fifth turn finds an empty slot and
// it holds its fire.
constexpr int scanned_slots = 4;

/// How far above the rim each kind stands, and how far it looks, at scale 1.
struct Post {
    double height;
    double range;
};
constexpr Post ground_post{4, 570};
constexpr Post orbital_post{120, 450};

const Post& post_of(const Defence& unit) { return unit.on_ground() ? ground_post : orbital_post; }

/// The zone's direction, which turns with the planet on view.
double outward(const World& world, const Defence& unit) { return 36 * unit.zone + world.view.planet_turn; }

void place(World& world, Defence& unit) {
    unit.position = world.centre() + polar((unit.radius + post_of(unit).height) * world.scale(), outward(world, unit));
    unit.body.at = unit.position;
    // What follows eases a ground turret's barrel toward its wanted angle; a platform has no such
    // turn. The sine picks the shorter way round, even across 360, and slows the barrel as it
    // lines up: 90 degrees off it turns 2 to 4 degrees in a call, 30 degrees off 1 to 2.
    if (!unit.on_ground()) return;
    double& barrel = unit.body.angle;
    barrel += std::sin(radians(unit.wanted_angle - barrel)) * world.random.uniform(1, 2) * 2;
}

void set_up(Defence& unit) {
    // Research 50 gives a factor of 3. The shield is copied after the hull has been multiplied, so
    // both start equal.
    const double research = 1 + unit.research_at_launch / 25;
    unit.armour.hp *= research;
    unit.armour.shield = unit.armour.hp;
    unit.damage *= research;
    unit.body.shape = unit.on_ground() ? &ground_turret_outline() : &platform_outline();
}

/// Fills the first four slots with the first targets found: hostile ships, then on view the planet's rocks.
void scan(World& world, Units& units, Defence& unit) {
    // Old targets go first, so a slot that this scan does not fill stays empty.
    unit.turret_targets = {};
    const double range = post_of(unit).range * world.scale();
    const double out = outward(world, unit);
    int found = 0;
    // The count is tested before anything is written, so a fifth target is dropped. A ground
    // turret also turns down what lies 70 degrees or more from straight outward.
    const auto consider = [&](Vec2 at, Target target) {
        if (found == scanned_slots || !within(at, unit.position, range)) return;
        if (unit.on_ground() && angle_between(direction(unit.position, at), out) >= 70) return;
        unit.turret_targets[found++] = target;
    };
    const auto is_hostile = [&unit](const Ship& ship) {
        return ship.planet_row == unit.planet_row && ship.side != unit.side && ship.side != no_player;
    };
    for (const Ship& ship : units.ships) {
        if (is_hostile(ship)) consider(ship.position, units.ships.handle_of(ship));
    }
    for (const Ship& ship : units.piloted_ships) {
        // Both pools hold the same ship type; the wrapper tells the target apart from a handle
        // into the other pool.
        if (is_hostile(ship)) consider(ship.position, PilotedHandle{units.piloted_ships.handle_of(ship)});
    }
    if (unit.planet_row != world.view.planet_on_view) return;
    for (const Asteroid& asteroid : units.asteroids) {
        if (asteroid.planet_row == unit.planet_row) consider(asteroid.position, units.asteroids.handle_of(asteroid));
    }
}

void shoot(World& world, Units& units, Defence& unit, Vec2 aim) {
    const double s = world.scale();
    const Vec2 muzzle = unit.position + polar(muzzle_length * s, unit.body.angle);
    // A rocket leaves along the barrel as it points now, while this angle is what the barrel turns
    // to in later placings. A platform's bolt takes the new angle at once.
    unit.wanted_angle = direction(muzzle, aim);
    play_shot(world, unit.planet_row);
    Shot shot{.planet_row = unit.planet_row, .side = unit.side, .damage = unit.damage, .at = muzzle};
    if (unit.on_ground()) {
        shot.heading = unit.body.angle;
        shot.life = 200;
        fire_rocket(world, units, shot);
    } else {
        shot.heading = unit.wanted_angle;
        shot.life = 30;
        fire_laser(world, units, shot);
    }
}

/// A ground turret scans and serves its first slot at every tick; a platform serves its five slots in turn, and
/// scans before the first.
void fire(World& world, Units& units, Defence& unit) {
    // The frame's placing step places only units in view, so another unit is placed here, before
    // the scan measures from its position.
    if (unit.planet_row != world.view.planet_on_view) place(world, unit);
    if (unit.on_ground()) {
        unit.turret_slot = 1;
        scan(world, units, unit);
    } else {
        unit.turret_slot = unit.turret_slot < 5 ? unit.turret_slot + 1 : 1;
        if (unit.turret_slot == 1) scan(world, units, unit);
    }
    // Slots count from 1, the array from 0.
    const Target& served = unit.turret_targets[unit.turret_slot - 1];
    if (std::holds_alternative<std::monostate>(served)) {
        // With nothing to shoot at, a ground barrel swings back to point outward. If a slot is
        // filled but yields no point, the unit neither turns nor shoots.
        unit.wanted_angle = outward(world, unit);
    } else if (const std::optional<Vec2> aim = target_point(units, served)) {
        shoot(world, units, unit, *aim);
    }
    // At 3 a turn, a platform goes round its five slots in 15 ticks.
    unit.weapons.set(unit.on_ground() ? world.random.uniform(40, 100) : 3);
}

/// False once the blow has ended it, and given its zone up.
bool take_hit(World& world, Units& units, Defence& unit, double damage, const Body& striker, Impact impact) {
    // Read before the blow, so the hit that uses up the shield still throws sparks.
    const bool is_on_shield = unit.armour.is_shielded();
    unit.armour.take_hit(damage);
    const bool is_seen = world.view.shows(unit.planet_row);
    if (is_on_shield && is_seen) spark_shield(world, striker.at, striker.angle, impact);
    if (!unit.armour.is_destroyed()) return true;

    // The zone, the position and the row are read from the unit, so its removal comes last.
    take(world.grid[unit.planet_row].zone_built(unit.zone));
    if (is_seen) explode(world, unit.position, Blast::scaled(world.scale()));
    units.defences.remove(unit);
    return false;
}

void collide(World& world, Units& units, Defence& unit) {
    const Row row = unit.planet_row;
    Contacts& contacts = units.contacts;
    // The callback returns true to go on to the next contact and false to stop, which happens once
    // the unit has ended. A rock stays and hurts again in the next frame; a rock at scale 0.5
    // takes 10.
    contacts.asteroids.each_touching(row, unit.body, [&](const Asteroid& asteroid) {
        return asteroid.side == unit.side ||
               take_hit(world, units, unit, contact_damage(asteroid), asteroid.body, Impact::heavy);
    });
    // The rocks may have ended the unit, and a unit that has left the pool must not be hit again.
    // The same holds after the bolts.
    if (!units.defences.holds(unit)) return;
    contacts.lasers.each_touching(row, unit.body, [&](Laser& bolt) {
        if (bolt.side == unit.side) return true;
        units.lasers.remove(bolt);
        return take_hit(world, units, unit, bolt.damage, bolt.body, Impact::bolt);
    });
    if (!units.defences.holds(unit)) return;
    contacts.rockets.each_touching(row, unit.body, [&](Rocket& rocket) {
        if (rocket.side == unit.side) return true;
        destroy_rocket(world, units, rocket);
        // A rocket counts double: one with damage 3 takes 6.
        return take_hit(world, units, unit, 2 * rocket.damage, rocket.body, Impact::heavy);
    });
}

}  // namespace

void run_defence_timers(World& world, Units& units) {
    for (Defence& unit : units.defences) {
        // Weapons come before set-up, so a shot in the frame in which set-up runs out still
        // carries the damage from before the research factor.
        if (unit.weapons.tick()) fire(world, units, unit);
        if (unit.set_up.tick()) set_up(unit);
    }
}

void collide_defences(World& world, Units& units) {
    for (Defence& unit : units.defences) collide(world, units, unit);
}

void place_defences(World& world, Units& units) {
    for (Defence& unit : units.defences) {
        const Planet planet = world.grid[unit.planet_row];
        if (planet.star_system() != world.view.system_on_view) {
            // Unlike a unit destroyed in battle, one that is left behind does not give its zone
            // up.
            units.defences.remove(unit);
            continue;
        }
        if (world.view.shows(unit.planet_row)) {
            unit.radius = planet.radius();
            // The side follows the planet's owner, so a planet that changes hands in view takes
            // its defences along.
            unit.side = unit.owner = planet.owner();
            if (world.scenery.had_backdrop) place(world, unit);
        }
        // Units out of view get this too, so their bodies keep up with the position set at their
        // last weapon tick and with the current scale.
        unit.body.at = unit.position;
        unit.body.scale = image_scale * world.scale();
    }
}

void draw_defences(const World& world, const Units& units, Canvas& canvas) {
    if (!world.scenery.had_backdrop) return;
    const View& view = world.view;
    for (const Defence& unit : units.defences) {
        if (!view.shows(unit.planet_row)) continue;
        const double scale = image_scale * world.scale();
        const double out = outward(world, unit);
        if (unit.on_ground()) {
            canvas.image(turret_images, 0, unit.position,
                         {.scale = scale, .angle = unit.body.angle, .tint = view.second_color});
            // Drawn second, the mount covers the foot of the barrel; it faces outward while the
            // barrel turns freely.
            canvas.image(turret_images, 1, unit.position, {.scale = scale, .angle = out, .tint = view.first_color});
        } else {
            canvas.image(turret_images, 2, unit.position,
                         {.scale = scale, .angle = unit.platform_angle + view.planet_turn, .tint = view.second_color});
        }
    }
}

}  // namespace suns
