#pragma once

#include "support/test_game.h"

// The player's ways about the galaxy, by taps alone: the back button out of a planet and its system, a system's dot on
// the map, a planet's dot on its orbit.

namespace suns {

/// A release sooner after the last one would make a double tap, which lets selected ships go.
inline constexpr int frames_between_taps = 25;

/// Taps at a place and lets the frames pass that keep the next tap from making a double tap of it.
void tap(TestGame& game, Vec2 at);

/// Taps the way from the view on show to a planet's close view. Throws when the taps lead elsewhere.
void travel_to(TestGame& game, Row row);

}  // namespace suns
