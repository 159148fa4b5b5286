#pragma once

#include "galaxy/ship_type.h"
#include "galaxy/world.h"

// What a ship shows and sounds of itself. The caller sees to it that the ship's planet is on view.

namespace suns {

/// `power` flares behind the ship, as fast as it is strong. Each shrinks by `fade` in each frame.
void emit_engine_trail(World& world, Vec2 at, double heading, double power, double fade);

/// Streaks behind a ship that goes to warp, or comes out of it.
void emit_warp_trail(World& world, Vec2 at, double dir, double count);

/// The colonist ship's beam down onto its planet.
void emit_colonising_beam(World& world, Vec2 at);

enum class SparkRecipe { longsparks, shortsparks };

/// Where a shot or a rock strikes a shield, fanning out round the heading of what struck.
void emit_shield_sparks(World& world, Vec2 at, double heading, SparkRecipe recipe);

/// The burst of every explosion of a ship or a rocket.
void emit_explosion_burst(World& world, Vec2 at);

/// Deeper for larger hulls.
void sound_explosion(World& world, ShipType type);

}  // namespace suns
