#include "combat/ship_effects.h"

#include "galaxy/sounds.h"

namespace suns {
namespace {

constexpr std::array<Color, 3> white_blue_white{colors::white, colors::blue, colors::white};

}  // namespace

void emit_engine_trail(World& world, Vec2 at, double heading, double power, double fade) {
    const double s = world.scale();
    const ParticleType trail{.colors = white_blue_white,
                             .alpha = {0.4, 0.8},
                             .life = {10, 15},
                             .size = Range{0.02, 0.3} * s,
                             .size_change = -fade,
                             .speed = Range{0.5, 1} * (power * s),
                             .direction = {heading + 177, heading + 183}};
    world.effects.Snamec.emit(world.random, trail, at, power);
}

void emit_warp_trail(World& world, Vec2 at, double dir, double count) {
    const ParticleType trail{.colors = white_blue_white,
                             .alpha = {0.4, 0.8},
                             .life = {10, 15},
                             .size = Range{0.02, 0.3} * world.scale(),
                             .size_change = -0.01,
                             .speed = {3, 4},
                             .direction = {dir + 177, dir + 183}};
    world.effects.Snamec.emit(world.random, trail, at, count);
}

void emit_colonising_beam(World& world, Vec2 at) {
    const double down = direction(at, world.centre());
    const ParticleType beam{.colors = {colors::orange, colors::blue, colors::red},
                            .alpha = {0.8, 1},
                            .life = {29, 30},
                            .size = {0.01, 0.1},
                            .size_change = -0.001,
                            .speed = {3, 4},
                            .direction = {down, down}};
    world.effects.Snamec.emit(world.random, beam, at, 60);
}

void emit_shield_sparks(World& world, Vec2 at, double heading, SparkRecipe recipe) {
    struct Sparks {
        Range alpha;
        Range life;  ///< This and the sizes and speeds grow with the planet view's scale.
        Range size;
        double size_change;
        Range speed;
        double speed_change;
        bool is_turned;  ///< Each lies across the shot at its own angle, whichever way it flies.
    };
    static constexpr std::array<Sparks, 2> recipes{{
        {{0.5, 1}, {45, 55}, {0.05, 0.09}, -0.0009, {0.2, 0.4}, -0.001, true},
        {{0.8, 1}, {8, 14}, {0.06, 0.1}, -0.001, {0.25, 0.3}, -0.002, false},
    }};
    const Sparks& sparks = recipes[static_cast<std::size_t>(recipe)];
    const double s = world.scale();
    ParticleType type{.colors = {colors::blue, colors::blue, colors::blue},
                      .alpha = sparks.alpha,
                      .life = sparks.life * s,
                      .size = sparks.size * s,
                      .size_change = sparks.size_change,
                      .speed = sparks.speed * s,
                      .speed_change = sparks.speed_change,
                      .direction = {heading - 90, heading + 90}};
    if (sparks.is_turned) type.orientation = Range{heading - 70, heading + 70};
    world.effects.Snamesh.emit(world.random, type, at, 10);
}

void emit_explosion_burst(World& world, Vec2 at) {
    const double s = world.scale();
    const auto emission = [&](ParticleShape shape, std::array<Color, 3> colours, Range life, Range size,
                              double size_change, Range speed) {
        const ParticleType type{.shape = shape,
                                .colors = colours,
                                .alpha = {0.8, 1},
                                .life = life,
                                .size = size * s,
                                .size_change = size_change * s,
                                .speed = speed * s,
                                .speed_change = -0.002 * s,
                                .direction = {0, 360}};
        world.effects.Sname3.emit(world.random, type, at, 150);
    };
    emission(ParticleShape::flare, {colors::red, colors::orange, colors::white}, {10, 50}, {0.01, 0.05}, -0.001,
             {0.1, 1});
    emission(ParticleShape::flare, {colors::blue, colors::white, colors::blue}, {80, 100}, {0.01, 0.05}, -0.0005,
             {1.9, 2});
    emission(ParticleShape::explosion, {colors::orange, colors::red, colors::orange}, {3, 20}, {0.1, 0.2}, -0.001,
             {1.5, 2});
}

void sound_explosion(World& world, ShipType type) {
    static constexpr ByShipType<const Sound*> sounds{
        {&snd_exploa, &snd_explob, &snd_exploc, &snd_exploc, &snd_explod, &snd_bigexplo, &snd_bigexplo}};
    play_effect(world.platform.audio, *sounds[type], world.scale());
}

}  // namespace suns
