#pragma once

#include <optional>

#include "galaxy/world.h"

namespace suns {

/// How one unit's explosion is sized. Most units scale the whole of it with the planet view; a few have their own.
struct Blast {
    double size = 1;                           ///< Of every size and size change.
    double speed = 1;                          ///< Of every speed,
    double speed_change = 1;                   ///< and speed change.
    std::optional<double> fireball_top_speed;  ///< Replaces the top speed of the last burst.
    Range directions{0, 360};

    /// All of it grows with `factor`.
    static constexpr Blast scaled(double factor) { return {factor, factor, factor}; }
};

/// A unit's end: a slow spray of sparks, a ring of blue and a fireball, each of 150 particles.
void explode(World& world, Vec2 at, const Blast& blast);

}  // namespace suns
