/*
 * Paints white stars and then tinted clouds into one surface, and hands it to the world's scenery
 * once it is complete. Places, sizes and tints are all drawn from `world.random`, so each call
 * moves that generator on.
 */
#include "views/backdrop.h"

#include "galaxy/images.h"
#include "platform/canvas.h"

namespace suns {
namespace {

constexpr int star_count = 1000;
constexpr double nebula_detail = 0.25;  ///< Clouds have no edge to lose, and fill sixteen times faster.

// Braces evaluate from left to right, so x is drawn before y; a plain function call would not fix
// that order.
Vec2 somewhere_in(Vec2 room, Random& random) { return {random.uniform(0, room.x), random.uniform(0, room.y)}; }

/// One channel leads and the others share what it leaves, so that no cloud is grey.
Color cloud_tint(Random& random) {
    constexpr double most = 250;
    const double first = random.uniform(0, most);
    // With `first` at 200, `second` reaches at most 50; if it is 50, `third` may still reach 250 -
    // 125 = 125.
    const double second = random.uniform(0, most - first);
    const double third = random.uniform(0, most - (first + second) / 2);
    // Puts the first value in the red, green or blue place, so that red does not lead in every
    // cloud.
    return random.one_of({Color::from_channels(first, second, third), Color::from_channels(second, first, third),
                          Color::from_channels(third, second, first)});
}

std::shared_ptr<const Surface> paint_nebula(Vec2 room, int clouds, Random& random) {
    auto nebula = std::make_shared<Surface>(Surface{.size = room, .detail = nebula_detail});
    for (int cloud = 0; cloud < clouds; ++cloud) {
        const Vec2 at = somewhere_in(room, random);
        nebula->content.image(cloud_image, 0, at,
                              {.scale = random.uniform(0.001, 0.4),
                               .angle = random.angle(),
                               .tint = cloud_tint(random),
                               .alpha = random.uniform(random.one_of({0.1, 0.001}), 0.2)});
    }
    return nebula;
}

}  // namespace

void make_backdrop(World& world) {
    const Vec2 room = world.camera.room;
    auto backdrop = std::make_shared<Surface>(Surface{.size = room});
    for (int star = 0; star < star_count; ++star) {
        const Vec2 at = somewhere_in(room, world.random);
        backdrop->content.disc(at, world.random.uniform(0.2, 1.5), {colors::white});
    }
    // Goes on after the stars, so that the clouds lie over them.
    backdrop->content.surface(paint_nebula(room, world.viewed_planet().cloud_count(), world.random));
    world.scenery.backdrop = std::move(backdrop);
}

}  // namespace suns
