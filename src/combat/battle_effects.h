#pragma once

// The small effects of a battle: sparks on shields, engine trails and the sound of shots.

#include "galaxy/world.h"

namespace suns {

enum class Impact { bolt, heavy };  ///< A laser bolt; an asteroid or a rocket.

/// Blue sparks where a shot or a rock meets a shield, thrown back across the way that it came.
void spark_shield(World& world, Vec2 at, double heading, Impact impact);

/// How a trail of white and blue sparks streams from an engine.
struct Trail {
    Range life;  ///< Frames.
    Range size;  ///< At scale 1.
    Range speed;
    Range direction;
    double size_change = -0.01;  ///< Per frame.
};

/// `count` sparks of a trail into the trails' system.
void leave_trail(World& world, Vec2 at, double count, const Trail& trail);

/// A shot of the battle on this row, heard where that battle is seen: the more crowded the sky, the softer.
void play_shot(World& world, Row battle);

}  // namespace suns
