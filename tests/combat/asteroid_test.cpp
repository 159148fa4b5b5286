/*
 * Checks how asteroids take laser bolts, break on a planet or its moon, fly, and arrive over time.
 * The first three tests place rocks by hand through a shared fixture and call single combat steps
 * or whole frames; the last starts a game of its own and lets the rocks come by themselves.
 */
#include "combat/asteroid.h"

#include <gtest/gtest.h>

#include "combat/battlefield.h"
#include "combat/laser.h"
#include "galaxy/sounds.h"

namespace suns {
namespace {

class Rocks : public Battlefield {
protected:
    // Each call steps all the units' asteroids, so adding a second rock also steps the first.
    Asteroid& rock(Vec2 at, double heading = 0) {
        Asteroid& asteroid = add_asteroid(world.random, units, row, at, heading);
        step_asteroids(world, units);
        return asteroid;
    }
};

TEST_F(Rocks, TakeOneBoltForEachHitPointWhateverItsDamage) {
    Asteroid& asteroid = rock(off_centre(500));
    // Each bolt carries 100 damage, yet four of them take 5 hit points down to 1, as a hit counts
    // for one point.
    asteroid.hp = 5;
    const auto bolt = [&](PlayerId side, Row on) -> const Laser& {
        return fire_laser(world, units, {.planet_row = on, .side = side, .damage = 100, .at = asteroid.body.at});
    };
    // These two lie on the rock as well but must survive: one is of the asteroids' side, the other
    // belongs to another planet's row.
    const Laser& rocks_own = bolt(asteroid_side, row);
    const Laser& elsewhere = bolt(xahor, row + 1);
    for (int shot = 0; shot < 4; ++shot) bolt(xahor, row);
    collide();
    EXPECT_EQ(asteroid.hp, 1);
    EXPECT_TRUE(units.lasers.holds(rocks_own));
    EXPECT_TRUE(units.lasers.holds(elsewhere));

    // One hit point is left for two bolts, so the first breaks the rock and the second must
    // remain.
    const Laser& last = bolt(game.player(), row);
    const Laser& spare = bolt(game.player(), row);
    collide();
    EXPECT_FALSE(units.asteroids.holds(asteroid));
    EXPECT_FALSE(units.lasers.holds(last));
    EXPECT_TRUE(units.lasers.holds(spare)) << "a broken rock takes nothing more";
}

TEST_F(Rocks, BreakOnThePlanetOrItsMoonOnlyWhileTheBackdropStands) {
    // The moon's size is set before a frame is run, and only then is `moon_centre` read to place a
    // rock.
    planet.moon_size() = 500;
    game.run();
    const Asteroid& on_moon = rock(world.view.moon_centre);
    const Asteroid& on_planet = rock(off_centre(90), 180);
    const Asteroid& outside = rock(off_centre(150));
    world.scenery.had_backdrop = false;
    strike_with_asteroids(world, units);
    EXPECT_TRUE(units.asteroids.holds(on_planet));

    world.scenery.had_backdrop = true;
    strike_with_asteroids(world, units);
    EXPECT_FALSE(units.asteroids.holds(on_moon));
    EXPECT_FALSE(units.asteroids.holds(on_planet));
    EXPECT_TRUE(units.asteroids.holds(outside));
    // One sound for each of the two broken rocks, which also shows that the strike without a
    // backdrop played none.
    EXPECT_EQ(game.audio.of(explosion_a).plays, 2);
}

TEST_F(Rocks, FlyOnTheirHeadingAtTheSameSpeedAtEveryScaleAndOutliveNoOne) {
    View& view = world.view;
    // All three scales are set alike to hold the view at 0.5 while frames run. The distance flown
    // below has no such factor, whereas the drawn size does.
    view.planet_scale = view.planet_scale_target = view.fitted_scale = 0.5;
    Asteroid& asteroid = rock(off_centre(800), 90);
    const Vec2 start = asteroid.body.at;
    const int life = asteroid.life.left();
    EXPECT_EQ(life, static_cast<int>(4000 / asteroid.speed));
    game.run(10);
    EXPECT_NEAR(start.y - asteroid.body.at.y, 10 * asteroid.speed, 1e-9);
    // `position` runs 20 frames ahead of the body: at speed 3 it lies 60 pixels further up.
    EXPECT_NEAR(asteroid.position.y, asteroid.body.at.y - 20 * asteroid.speed, 1e-9) << "where defences aim";
    EXPECT_EQ(asteroid.body.scale, asteroid.scale * 0.5);
    game.run(life - 10);
    EXPECT_FALSE(units.asteroids.holds(asteroid));
}

TEST(Asteroids, KeepComingFromOutsideTheRoomTowardTheViewedPlanet) {
    TestGame game;
    game.look_at(3);
    game.planet(3).asteroid_pause() = 12;
    game.world().timers.asteroid.set(1);
    // The first rock comes on frame 1, and the 55 frames after it hold five more whether the gap
    // is 10 or 11, which makes six.
    game.run(1 + 5 * 11);

    ASSERT_EQ(game.units().asteroids.size(), 6u) << "one at once, then one every 10 or 11 frames";
    for (const Asteroid& asteroid : game.units().asteroids) {
        EXPECT_EQ(asteroid.planet_row, 3);
        EXPECT_FALSE((Rect{0, 0, 1920, 1080}).contains(asteroid.body.at));
        // The angle is taken from where the rock is now to the room's centre, with a wide
        // tolerance, so headings need only be roughly inward.
        EXPECT_LT(angle_between(asteroid.body.angle, direction(asteroid.body.at, {960, 540})), 110);
    }
}

}  // namespace
}  // namespace suns
