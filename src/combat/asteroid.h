#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "platform/canvas.h"

// An asteroid drifts in a straight line. Its planet's bolts wear it down; it breaks on the planet or its moon.

namespace suns {

/// What a rock takes from any unit that it overlaps, in each frame of the contact. The rock itself takes nothing.
inline double contact_damage(const Asteroid& asteroid) { return 20 * asteroid.body.scale; }

/// Sends an asteroid from outside the room roughly toward the viewed planet, and arms the timer for the next.
void send_asteroid(World& world, Units& units);

void run_asteroid_timers(Units& units);
void step_asteroids(World& world, Units& units);

/// Each bolt of another side takes one point off it.
void collide_asteroids(World& world, Units& units);

/// Breaks those that have reached a planet or a moon, and turns the others.
void strike_with_asteroids(World& world, Units& units);
void draw_asteroids(const World& world, const Units& units, Canvas& canvas);

}  // namespace suns
