#include "combat/piloted_ship.h"

#include "combat/battle_effects.h"
#include "combat/laser.h"
#include "combat/outlines.h"
#include "combat/ship_effects.h"
#include "combat/ship_flight.h"
#include "combat/ship_removal.h"
#include "combat/ship_targets.h"

namespace suns {
namespace {

constexpr double piloted_scale = 0.3;
constexpr double piloted_zoom = 2.5;
constexpr double most_moteur = 10;
constexpr double brake_step = 0.05;
constexpr double room_margin = 20;
constexpr int gun_frames = 3;
constexpr int gun_bolt_frames = 70;

void hold_camera(World& world) {
    world.developer.pilot_holds_camera = true;
    world.view.planet_scale = world.view.fitted_scale = piloted_scale;
    world.zoom.zoom = piloted_zoom;
    Camera& camera = world.camera;
    camera.size = camera.room / piloted_zoom;
    camera.corner = camera.room_centre() - camera.size / 2;
}

void fire_gun(World& world, Units& units, Ship& ship, bool is_viewed) {
    if (is_viewed) play_shot(world);
    Cockpit& cockpit = units.cockpit;
    if (cockpit.gun_cooldown.left() > 0) return;
    const double heading = ship.body.angle;
    const Vec2 muzzle = ship.xx + polar(cockpit.moteur, heading);
    const double aim = heading + world.random.uniform(-4, 4);
    fire_laser(world, units, {ship.planetparent, ship.enemy, ship.dgt, muzzle, aim, gun_bolt_frames},
               {.vitesse = BoltKind{}.vitesse + cockpit.moteur});
    cockpit.gun_cooldown.set(gun_frames);
}

/// `vitesseparticleqt`: the speed base of the warp streaks.
constexpr double vitesseparticleqt = 20;

/// Three recipes of streak, with how many of each fall from the top edge in one frame.
struct Streak {
    double count;
    Range size;
    Range speed;
};
constexpr std::array<Streak, 3> streaks{{
    {1, {0.08, 1}, {2 * vitesseparticleqt, 10 * vitesseparticleqt}},
    {2, {0.08, 0.5}, {1 * vitesseparticleqt, 8 * vitesseparticleqt}},
    {1, {0.05, 0.1}, {1 * vitesseparticleqt, 8 * vitesseparticleqt}},
}};

/// Stars rushing down the screen past the ship, each from its own point of the view's top edge.
void streak_past(World& world) {
    const double s = world.scale();
    const Camera& camera = world.camera;
    for (const Streak& streak : streaks) {
        const ParticleType type{.shape = ParticleShape::flare,
                                .colors = {colors::white, colors::blue, colors::white},
                                .alpha = {0.8, 1},
                                .life = {125, 155},
                                .size = streak.size * s,
                                .speed = streak.speed * s,
                                .direction = {-90, -90}};
        for (int particle = 0; particle < streak.count; ++particle) {
            const double x = world.random.uniform(camera.corner.x, camera.corner.x + camera.size.x);
            world.effects.warp_streaks.emit(world.random, type, {x, 0}, 1);
        }
    }
}

void brake(double& velocity) {
    if (velocity > 0) velocity -= brake_step;
    if (velocity < 0) velocity += brake_step;
}

/// The keys change the engine, the velocity and the heading, whether or not the ship can move.
void take_keys(World& world, Units& units, Ship& ship) {
    const KeySet& held = world.input.held;
    double& moteur = units.cockpit.moteur;
    if (held.has(Key::z)) moteur += moteur < 2 ? 0.02 : moteur < most_moteur ? 0.01 : 0;
    if (held.has(Key::s)) {
        brake(ship.xx2.x);
        brake(ship.xx2.y);
        if (moteur > 1) moteur -= 1;
    } else if (moteur > 1) {
        ship.xx2 += polar(brake_step * moteur, ship.body.angle);
    }
    const double turn = 2 + moteur / 10;
    if (held.has(Key::q)) ship.dir += turn;
    if (held.has(Key::d)) ship.dir -= turn;
    ship.body.angle += std::sin(radians(ship.dir - ship.body.angle)) * world.random.uniform(3, 4) * ship.vitesseship;
}

void hold_within(double& value, double bound) { value = std::clamp(value, -bound, bound); }

/// The velocity moves a point, and the ship eases toward it; the room's margin stops the ship but not the point.
void move(World& world, Units& units, Ship& ship, bool is_viewed) {
    Cockpit& cockpit = units.cockpit;
    const double moteur = cockpit.moteur;
    if (!world.input.held.has(Key::s) && moteur > 1) {
        hold_within(ship.xx2.x, moteur);
        hold_within(ship.xx2.y, moteur);
    }
    cockpit.xxlerp += ship.xx2 * world.scale();
    ease(ship.xx, cockpit.xxlerp);
    Camera& camera = world.camera;
    if (world.zoom.zoom > 1 && is_viewed) camera.corner = ship.xx - camera.size / 2;
    if (moteur > 1 && is_viewed) emit_engine_trail(world, ship.xx, ship.body.angle, moteur, 0.01);

    const auto keep_inside = [](double& at, double& velocity, double far_edge) {
        if (at < room_margin || at > far_edge - room_margin) velocity = 0;
        at = std::clamp(at, room_margin, far_edge - room_margin);
    };
    keep_inside(ship.xx.x, ship.xx2.x, camera.room.x);
    keep_inside(ship.xx.y, ship.xx2.y, camera.room.y);
}

}  // namespace

void fly_piloted_ship(World& world, Units& units, Ship& ship) {
    ship.drawn_at.reset();
    if (ship.set_up.left() > 0) return;
    ship.enemy = world.player.id;
    const bool is_viewed = world.view.shows(ship.planetparent);
    if (world.developer.draws_streaks) streak_past(world);
    if (is_viewed) hold_camera(world);
    if (world.input.pointer.held) fire_gun(world, units, ship, is_viewed);
    take_keys(world, units, ship);

    const Planet planet = world.grid[ship.planetparent];
    ship.body.at = ship.xx;
    ship.colorshiprgb = planet.light_color();
    if (ship.vargetdsgrid.attacker <= noplayer || !world.scenery.had_backdrop) return;

    ship.colorshiprgb = side_tint(world, ship, ship.colorshiprgb);
    if (ship.retarget.left() <= 0) {
        retarget_as_pilot(units, ship);
        ship.retarget.set(world.random.uniform(17, 35));
    }
    const double d = distance(ship.xx, world.centre());
    if (ship.enemy == planet.owner() && d < ship.vargetdsgrid.radius - 10 * world.scale()) {
        return remove_ship(world, units, ship);
    }
    move(world, units, ship, is_viewed);
    ship.body.scale = world.scale();
    ship.body.shape = &ship_outline(ship.frame);
    if (is_viewed) {
        ship.drawn_at = ship.xx;
        ship.drawn_angle = ship.body.angle;
    }
}

}  // namespace suns
