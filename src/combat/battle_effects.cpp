/*
 * Turns events of a battle into particles and sound. The two particle functions build a particle
 * type on the spot and emit it into their own system among the world's effects; the sound function
 * keeps a crowding count there, which softens the shots that follow.
 */
#include "combat/battle_effects.h"

#include "galaxy/sounds.h"

namespace suns {

void spark_shield(World& world, Vec2 at, double heading, Impact impact) {
    // Life, size and speed follow the view's scale, the two change rates do not. At scale 0.5 a
    // bolt's sparks live 7.5 to 9 frames.
    const double s = world.scale();
    const bool is_bolt = impact == Impact::bolt;
    const ParticleType type{.shape = ParticleShape::flare,
                            .colors = {colors::blue, colors::blue, colors::blue},
                            .alpha = {0.8, 1},
                            .life = (is_bolt ? Range{15, 18} : Range{8, 14}) * s,
                            .size = (is_bolt ? Range{0.01, 0.05} : Range{0.06, 0.1}) * s,
                            .size_change = -0.001,
                            .speed = (is_bolt ? Range{0.3, 0.9} : Range{0.25, 0.3}) * s,
                            .speed_change = -0.002,
                            .direction = {heading - 90, heading + 90}};
    world.effects.shield_sparks.emit(world.random, type, at, 10);
}

void leave_trail(World& world, Vec2 at, double count, const Trail& trail) {
    // Of the trail's values only the size is scaled here; a caller that wants life or speed to
    // follow the view scales them itself.
    const ParticleType type{.shape = ParticleShape::flare,
                            .colors = {colors::white, colors::blue, colors::white},
                            .alpha = {0.4, 0.8},
                            .life = trail.life,
                            .size = trail.size * world.scale(),
                            .size_change = trail.size_change,
                            .speed = trail.speed,
                            .direction = trail.direction};
    world.effects.trails.emit(world.random, type, at, count);
}

void play_shot(World& world, Row battle) {
    const BattleSounds sounds = world.battle_sounds();
    if (!sounds.hears(battle)) return;
    // An unheard shot has returned by now and adds no crowding. A count of 18 goes to 20, and the
    // shot plays at 1 / (1 + 1) = 0.5.
    double& shot_crowding = world.effects.shot_crowding;
    shot_crowding += 2;
    sounds.play(battle, shot_sound, 1 / (1 + shot_crowding / 20));
}

}  // namespace suns
