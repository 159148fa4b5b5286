#pragma once

#include "server/database.h"
#include "server/form.h"
#include "server/reply.h"

namespace suns::endpoint {

/// The stored copy of a row. Row 0, which is each player's own home, may be asked for but is never stored.
Reply getplanet(Database& database, const Form& form);

/// Replaces a row's copy. The last write wins.
Reply updateplanet(Database& database, const Form& form);

/// Adds ships to a stored planet.
Reply sendship(Database& database, const Form& form);

}  // namespace suns::endpoint
