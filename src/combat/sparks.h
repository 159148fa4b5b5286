#pragma once

#include "galaxy/world.h"

namespace suns {

enum class Impact { bolt, heavy };  ///< A laser bolt; an asteroid or a rocket.

/// Blue sparks where a shot or a rock meets a shield, thrown back across the way that it came.
void spark_shield(World& world, Vec2 at, double heading, Impact impact);

/// A shot that the player may hear: the more crowded the sky, the softer.
void play_shot(World& world);

}  // namespace suns
