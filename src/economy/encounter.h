#pragma once

#include <optional>

#include "economy/row_pass.h"

namespace suns {

/// Gives a planet a new space encounter that lasts some `passes` and lies some `distance` beyond its rim.
void draw_encounter(Planet planet, Random& random, Range passes, Range distance);

/// Where the viewed planet's space encounter waits to be found. Only the player's planets have
/// one, and only in its last 70 passes.
std::optional<Vec2> waiting_encounter(const Placing& placing, Planet viewed, PlayerId player);

/// Once one of the player's ships comes near that point, releases the raiders, wreckage or derelicts that it holds.
void run_encounter(const RowPassContext& pass);

}  // namespace suns
