/*
 * Carries asteroids from launch to their end. They start outside the screen, fly straight on, and
 * go when their life runs out, when bolts use up their hit points or when they strike the moon or
 * planet. Each belongs to a planet's row, and bursts, tumbling and drawing happen only while that
 * planet is in view. The loops remove the asteroid they stand on, so the container must allow that
 * during a walk.
 */
#include "combat/asteroid.h"

#include "combat/explosion.h"
#include "combat/spawn.h"
#include "galaxy/images.h"
#include "galaxy/sounds.h"

namespace suns {
namespace {

constexpr double lead_frames = 20;  ///< How far ahead of it the defences aim.

void shatter(World& world, const Asteroid& asteroid, Range directions) {
    Blast blast = Blast::scaled(world.scale());
    blast.directions = directions;
    explode(world, asteroid.body.at, blast);
}

/// The centre of the body that it has struck, if it has.
std::optional<Vec2> struck_body(World& world, const Asteroid& asteroid) {
    // Tests only the asteroid's centre, against radii scaled like the view. The moon comes first,
    // so it is the one struck where both would match.
    const Planet planet = world.grid[asteroid.planet_row];
    const double s = world.scale();
    if (within(asteroid.body.at, world.view.moon_centre, planet.moon_radius() * s)) return world.view.moon_centre;
    if (within(asteroid.body.at, world.centre(), planet.radius() * s)) return world.centre();
    return std::nullopt;
}

}  // namespace

void send_asteroid(World& world, Units& units) {
    constexpr double margin = 500;
    Random& random = world.random;
    const Vec2 start = point_on_edge(random, Rect::between({}, world.camera.room).grown(margin));
    // Up to 90 degrees off the planet's centre to either side, so many asteroids miss; their life
    // timer ends those.
    const double heading = direction(start, world.centre()) + random.uniform(-90, 90);
    add_asteroid(world.random, units, world.view.planet_on_view, start, heading);
    // Each launch draws the wait for the next one, between 10 and the viewed planet's own pause.
    world.timers.asteroid.set(random.uniform(10, world.viewed_planet().asteroid_pause()));
}

void run_asteroid_timers(Units& units) {
    for (Asteroid& asteroid : units.asteroids) {
        if (asteroid.life.tick()) units.asteroids.remove(asteroid);
    }
}

void step_asteroids(World& world, Units& units) {
    for (Asteroid& asteroid : units.asteroids) {
        Body& body = asteroid.body;
        body.at += polar(asteroid.speed, body.angle);
        // Taken from the place just moved to: at speed 3 the aiming point lies 60 ahead on the
        // course.
        asteroid.position = body.at + polar(lead_frames * asteroid.speed, body.angle);
        // Worked out from the asteroid's own scale each time, so changes of zoom do not pile up.
        body.scale = asteroid.scale * world.scale();
    }
}

void collide_asteroids(World& world, Units& units) {
    for (Asteroid& asteroid : units.asteroids) {
        units.contacts.lasers.each_touching(asteroid.planet_row, asteroid.body, [&](Laser& bolt) {
            // Returning true goes on to the next touching bolt. Bolts of the asteroid's own side
            // pass through and are not used up.
            if (bolt.side == asteroid.side) return true;
            units.lasers.remove(bolt);
            // With 2 hit points, the first bolt leaves 1 and the walk goes on; the second leaves
            // 0, and returning false keeps further bolts from being spent on a removed asteroid.
            if (--asteroid.hp > 0) return true;
            if (world.view.shows(asteroid.planet_row)) shatter(world, asteroid, {0, 360});
            units.asteroids.remove(asteroid);
            return false;
        });
    }
}

void strike_with_asteroids(World& world, Units& units) {
    if (!world.scenery.had_backdrop) return;
    for (Asteroid& asteroid : units.asteroids) {
        const bool is_seen = world.view.shows(asteroid.planet_row);
        if (const std::optional<Vec2> body = struck_body(world, asteroid)) {
            world.battle_sounds().play(asteroid.planet_row, explosion_a);
            if (is_seen) {
                // The pieces fly over the half circle facing away from the struck body: for 30
                // degrees, from -60 to 120.
                const double away = direction(*body, asteroid.body.at);
                shatter(world, asteroid, {away - 90, away + 90});
            }
            units.asteroids.remove(asteroid);
        } else if (is_seen) {
            // Faster asteroids spin faster. The tumble is kept apart from the body's angle, which
            // is the course and must not turn.
            asteroid.tumble += asteroid.speed;
        }
    }
}

void draw_asteroids(const World& world, const Units& units, Canvas& canvas) {
    if (!world.scenery.had_backdrop) return;
    for (const Asteroid& asteroid : units.asteroids) {
        if (!world.view.shows(asteroid.planet_row)) continue;
        const Color tint = Color::from_packed(world.grid.cells(asteroid.planet_row).numbers[column::first_color]);
        canvas.image(asteroid_image, asteroid.frame, asteroid.body.at,
                     {.scale = asteroid.body.scale, .angle = asteroid.tumble, .tint = tint});
    }
}

}  // namespace suns
