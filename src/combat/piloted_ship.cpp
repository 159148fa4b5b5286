/*
 * Turns the held keys and pointer into one frame of flight for the ship that the player pilots.
 * The camera, the gun and the keys are served first, and they work even in a quiet frame;
 * targeting, landing and movement follow only while the planet has an attacker and there was a
 * backdrop. The engine power, the ease point and the gun's cooldown live in the shared cockpit and
 * carry over from frame to frame. The camera is first centred on the room, and the movement step
 * then sets it on the ship.
 */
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
constexpr double most_engine_power = 10;
// Serves both as the braking step on each axis and as the thrust for each unit of engine power.
constexpr double brake_step = 0.05;
constexpr double room_margin = 20;
constexpr int gun_frames = 3;
constexpr int gun_bolt_frames = 70;

void hold_camera(World& world) {
    world.developer.pilot_holds_camera = true;
    // Both scales are set together, so that `rescale_units` finds no difference between them and
    // does not shift the units.
    world.view.planet_scale = world.view.fitted_scale = piloted_scale;
    world.zoom.factor = piloted_zoom;
    Camera& camera = world.camera;
    // Zooming in shows less of the room: at 2.5, a room 1000 pixels wide leaves a view 400 wide.
    camera.size = camera.room / piloted_zoom;
    camera.corner = camera.room_centre() - camera.size / 2;
}

void fire_gun(World& world, Units& units, Ship& ship) {
    play_shot(world, ship.planet_row);
    Cockpit& cockpit = units.cockpit;
    if (cockpit.gun_cooldown.left() > 0) return;
    const double heading = ship.body.angle;
    // The bolt starts ahead of the ship by as many pixels as the engine has power, and strays up
    // to 4 degrees to either side of the heading.
    const Vec2 muzzle = ship.position + polar(cockpit.engine_power, heading);
    const double aim = heading + world.random.uniform(-4, 4);
    // Engine power is added to the bolt's speed as well, since the ship itself flies faster with
    // more power.
    fire_laser(world, units, {ship.planet_row, ship.side, ship.damage, muzzle, aim, gun_bolt_frames},
               {.speed = BoltKind{}.speed + cockpit.engine_power});
    cockpit.gun_cooldown.set(gun_frames);
}

/// `streak_speed`: the speed base of the warp streaks.
constexpr double streak_speed = 20;

/// Three recipes of streak, with how many of each fall from the top edge in one frame.
struct Streak {
    double count;
    Range size;
    Range speed;
};
// Together these make four streaks a frame: 1 + 2 + 1.
constexpr std::array<Streak, 3> streaks{{
    {1, {0.08, 1}, {2 * streak_speed, 10 * streak_speed}},
    {2, {0.08, 0.5}, {1 * streak_speed, 8 * streak_speed}},
    {1, {0.05, 0.1}, {1 * streak_speed, 8 * streak_speed}},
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
        // Emitted one at a time, because a single call for the whole count would start them all
        // from the same x.
        for (int particle = 0; particle < streak.count; ++particle) {
            const double x = world.random.uniform(camera.corner.x, camera.corner.x + camera.size.x);
            world.effects.warp_streaks.emit(world.random, type, {x, 0}, 1);
        }
    }
}

// Takes one step off the speed in either direction: 1 becomes 0.95 and -1 becomes -0.95.
void brake(double& velocity) {
    if (velocity > 0) velocity -= brake_step;
    if (velocity < 0) velocity += brake_step;
}

/// The keys change the engine, the velocity and the heading, whether or not the ship can move.
void take_keys(World& world, Units& units, Ship& ship) {
    const KeySet& held = world.input.held;
    double& engine_power = units.cockpit.engine_power;
    // Power builds faster at first: from 1 it takes about 50 frames to reach 2, then about 800
    // more to reach 10.
    if (held.has(Key::z)) engine_power += engine_power < 2 ? 0.02 : engine_power < most_engine_power ? 0.01 : 0;
    if (held.has(Key::s)) {
        brake(ship.velocity.x);
        brake(ship.velocity.y);
        // Braking sheds power far faster than Z builds it: from 10 down to 1 takes nine frames.
        if (engine_power > 1) engine_power -= 1;
    } else if (engine_power > 1) {
        // Thrust needs no key, as the engine keeps its power when Z is let go. At power 10 it adds
        // 0.5 a frame along the heading.
        ship.velocity += polar(brake_step * engine_power, ship.body.angle);
    }
    const double turn = 2 + engine_power / 10;
    if (held.has(Key::q)) ship.wanted_angle += turn;
    if (held.has(Key::d)) ship.wanted_angle -= turn;
    // The sine turns the ship the shorter way round without wrapping the angles. When it is 30
    // degrees behind, the sine is 0.5 and the turn is 1.5 to 2 degrees times the cruising speed.
    ship.body.angle +=
        std::sin(radians(ship.wanted_angle - ship.body.angle)) * world.random.uniform(3, 4) * ship.cruise_speed;
}

void hold_within(double& value, double bound) { value = std::clamp(value, -bound, bound); }

/// The velocity moves a point, and the ship eases toward it; the room's margin stops the ship but not the point.
void move(World& world, Units& units, Ship& ship, bool is_viewed) {
    Cockpit& cockpit = units.cockpit;
    const double engine_power = cockpit.engine_power;
    // The limit applies to each axis by itself. It is left out while braking, because power then
    // falls by 1 a frame and would cut the velocity with it, in place of the gentler braking step.
    if (!world.input.held.has(Key::s) && engine_power > 1) {
        hold_within(ship.velocity.x, engine_power);
        hold_within(ship.velocity.y, engine_power);
    }
    cockpit.ease_point += ship.velocity * world.scale();
    ease(ship.position, cockpit.ease_point);
    Camera& camera = world.camera;
    if (world.zoom.factor > 1 && is_viewed) camera.corner = ship.position - camera.size / 2;
    if (engine_power > 1 && is_viewed) emit_engine_trail(world, ship.position, ship.body.angle, engine_power, 0.01);

    // Each axis stops by itself, so a ship at the side margin can still slide along it. In a room
    // 1000 wide, an x of 990 becomes 980 and only the x velocity is cleared.
    const auto keep_inside = [](double& at, double& velocity, double far_edge) {
        if (at < room_margin || at > far_edge - room_margin) velocity = 0;
        at = std::clamp(at, room_margin, far_edge - room_margin);
    };
    keep_inside(ship.position.x, ship.velocity.x, camera.room.x);
    keep_inside(ship.position.y, ship.velocity.y, camera.room.y);
}

}  // namespace

void fly_piloted_ship(World& world, Units& units, Ship& ship) {
    // Cleared first, so that a frame which returns early leaves the ship unseen.
    ship.drawn_at.reset();
    if (ship.set_up.left() > 0) return;
    ship.side = world.player.id;
    const bool is_viewed = world.view.shows(ship.planet_row);
    if (world.developer.draws_streaks) streak_past(world);
    if (is_viewed) hold_camera(world);
    if (world.input.pointer.held) fire_gun(world, units, ship);
    take_keys(world, units, ship);

    const Planet planet = world.grid[ship.planet_row];
    // Taken before the move, so the body lies where the ship was when the frame began.
    ship.body.at = ship.position;
    ship.tint = planet.first_color();
    if (ship.cache.attacker <= no_player || !world.scenery.had_backdrop) return;

    ship.tint = side_tint(world, ship, ship.tint);
    if (ship.retarget.left() <= 0) {
        retarget_as_pilot(units, ship);
        ship.retarget.set(world.random.uniform(17, 35));
    }
    const double d = distance(ship.position, world.centre());
    // The ship lands on a planet of its own side once it is 10 scaled pixels inside the rim: with
    // a radius of 100 on screen and a scale of 0.3, nearer than 97. It returns at once, since a
    // removed ship must not be moved or drawn.
    if (ship.side == planet.owner() && d < ship.cache.radius - 10 * world.scale()) {
        return remove_ship(world, units, ship);
    }
    move(world, units, ship, is_viewed);
    ship.body.scale = world.scale();
    ship.body.shape = &ship_outline(ship.frame);
    if (is_viewed) {
        ship.drawn_at = ship.position;
        ship.drawn_angle = ship.body.angle;
    }
}

}  // namespace suns
