#pragma once

#include "galaxy/ship_type.h"
#include "galaxy/world.h"

// What a ship shows and sounds of itself. The caller sees to it that the ship's planet is on view.

namespace suns {

/// `power` flares behind the ship, as fast as it is strong. Each shrinks by `fade` in each frame.
void emit_engine_trail(World& world, Vec2 at, double heading, double power, double fade);

/// Streaks behind a ship that goes to warp, or comes out of it.
void emit_warp_trail(World& world, Vec2 at, double heading, double count);

/// The colonist ship's beam down onto its planet.
void emit_colonising_beam(World& world, Vec2 at);

/// A bolt on a ship's shield leaves sparks that linger, each turned its own way across the bolt's path.
void spark_ship_shield(World& world, Vec2 at, double heading);

}  // namespace suns
