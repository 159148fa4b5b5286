/*
 * Starts one asteroid on the edge of the room grown by 500, headed within 90 degrees of the
 * centre, then draws a random wait for the next.
 */
#include "game/asteroid_spawner.h"

#include "combat/spawn.h"

namespace suns {

void send_asteroid(World& world, Units& units) {
    constexpr double margin = 500;
    Random& random = world.random;
    const Vec2 start = point_on_edge(random, Rect::between({}, world.camera.room).grown(margin));
    const double heading = direction(start, world.centre()) + random.uniform(-90, 90);
    add_asteroid(world, units, world.view.planetnowid, start, heading);
    world.timers.asteroid.set(random.uniform(10, world.viewed_planet().asteoriddelay()));
}

}  // namespace suns
