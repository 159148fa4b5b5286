#pragma once

#include "platform/clock.h"
#include "server/database.h"
#include "server/form.h"
#include "server/planet_answer_cache.h"
#include "server/reply.h"

namespace suns::endpoint {

/// The stored copy of a row, from `cache` when it holds it. Row 0, which is each player's own home, may be asked for
/// but is never stored.
Reply get_planet(Database& database, const Form& form, PlanetAnswerCache& cache);

/// Replaces a row's copy. The last write wins. A date stamp further ahead of `clock` than clocks are expected to run
/// fast is held to that limit, as if the clock had been right, so the write is kept; a game would otherwise never again
/// take the later writes of others for that row.
Reply update_planet(Database& database, const Form& form, const Clock& clock, PlanetAnswerCache& cache);

/// Holds every stored stamp to the same limit: rows written before it was kept may lie far ahead.
void hold_stamps_back(Database& database, const Clock& clock, PlanetAnswerCache& cache);

/// Adds ships to a stored planet.
Reply send_ships(Database& database, const Form& form, PlanetAnswerCache& cache);

}  // namespace suns::endpoint
