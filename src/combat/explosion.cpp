/*
 * Builds an explosion from a fixed table of three bursts, 450 particles in all. For each burst the
 * caller's blast factors are multiplied into the sizes, speeds and their changes, and the result
 * goes into the world's explosion system.
 */
#include "combat/explosion.h"

namespace suns {
namespace {

constexpr int particles_per_burst = 150;

struct Burst {
    ParticleShape shape;
    std::array<Color, 3> colors;
    Range life;
    Range size;
    double size_change;
    Range speed;
};

constexpr std::array<Burst, 3> bursts{{
    {ParticleShape::flare, {colors::red, colors::orange, colors::white}, {10, 50}, {0.01, 0.05}, -0.001, {0.1, 1}},
    {ParticleShape::flare, {colors::blue, colors::white, colors::blue}, {80, 100}, {0.01, 0.05}, -0.0005, {1.9, 2}},
    {ParticleShape::explosion, {colors::orange, colors::red, colors::orange}, {3, 20}, {0.1, 0.2}, -0.001, {1.5, 2}},
}};

}  // namespace

void explode(World& world, Vec2 at, const Blast& blast) {
    for (const Burst& burst : bursts) {
        // Life and alpha are not scaled: a smaller blast lasts as long and spreads less far.
        ParticleType type{.shape = burst.shape,
                          .colors = burst.colors,
                          .alpha = {0.8, 1},
                          .life = burst.life,
                          .size = burst.size * blast.size,
                          .size_change = burst.size_change * blast.size,
                          .speed = burst.speed * blast.speed,
                          .speed_change = -0.002 * blast.speed_change,
                          .direction = blast.directions};
        // The address tells the last burst, so the loop must take its entries by reference. The
        // given speed replaces the scaled one as it stands, so the caller applies the view's
        // scale; the lower bound stays at 1.5 times the blast's speed.
        if (&burst == &bursts.back() && blast.fireball_top_speed) type.speed.to = *blast.fireball_top_speed;
        world.effects.explosions.emit(world.random, type, at, particles_per_burst);
    }
}

}  // namespace suns
