/*
 * Describes the particles that ships give off and passes them to the shared trail and shield spark
 * effects. None of the functions checks what is on view, so each call emits.
 */
#include "combat/ship_effects.h"

#include "combat/battle_effects.h"
#include "combat/hulls.h"

namespace suns {

void emit_engine_trail(World& world, Vec2 at, double heading, double power, double fade) {
    const double s = world.scale();
    // The power counts twice, as the number of flares and as a factor of their speed: power 4 at a
    // scale of 0.5 gives speeds of 1 to 2.
    leave_trail(world, at, power,
                {.life = {10, 15},
                 .size = {0.02, 0.3},
                 .speed = Range{0.5, 1} * (power * s),
                 .direction = {heading + 177, heading + 183},
                 .size_change = -fade});
}

void emit_warp_trail(World& world, Vec2 at, double heading, double count) {
    // Unlike the engine's trail, the speed here does not follow the view's scale.
    leave_trail(world, at, count, {{10, 15}, {0.02, 0.3}, {3, 4}, {heading + 177, heading + 183}});
}

void emit_colonising_beam(World& world, Vec2 at) {
    // Both ends of the direction range are this one angle, so the beam does not spread.
    const double down = direction(at, world.centre());
    const ParticleType beam{.colors = {colors::orange, colors::blue, colors::red},
                            .alpha = {0.8, 1},
                            .life = {29, 30},
                            .size = {0.01, 0.1},
                            .size_change = -0.001,
                            .speed = {3, 4},
                            .direction = {down, down}};
    world.effects.trails.emit(world.random, beam, at, 60);
}

void spark_ship_shield(World& world, Vec2 at, double heading) {
    const double s = world.scale();
    // Sparks fly over the half circle centred on the heading. Life is scaled along with size and
    // speed: at 0.5 they last 22.5 to 27.5 frames.
    const ParticleType sparks{.colors = {colors::blue, colors::blue, colors::blue},
                              .alpha = {0.5, 1},
                              .life = Range{45, 55} * s,
                              .size = Range{0.05, 0.09} * s,
                              .size_change = -0.0009,
                              .speed = Range{0.2, 0.4} * s,
                              .speed_change = -0.001,
                              .direction = {heading - 90, heading + 90},
                              .orientation = Range{heading - 70, heading + 70}};
    world.effects.shield_sparks.emit(world.random, sparks, at, 10);
}

}  // namespace suns
