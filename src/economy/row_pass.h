#pragma once

#include "combat/units.h"
#include "galaxy/placing.h"
#include "galaxy/row_write.h"
#include "galaxy/sounds.h"

// The upkeep of a row, done at each of its passes and again after a catch-up.

namespace suns {

/// What a row's pass reads and changes, and no more: the rules under it take this or the parts that they need.
struct RowPassContext {
    Grid& grid;
    Units& units;
    Placing placing;  ///< Where new ships appear, and the random source of every draw.
    BattleSounds sounds;
    RowPost post;  ///< The rows to send, the player, the sector link and the clock.
    Notifications& notifications;
    Economy& economy;
    Scores& scores;
    Settings& settings;  ///< Of which the home planet's pass stamps `last_catch_up`.

    Random& random() const { return placing.random; }
    const View& view() const { return placing.view; }
    PlayerId player() const { return post.player.id; }
};

/// Works out `resources`, `ship_total` and `defence` from the stocks, the hangar and the zones.
void recount_holdings(Planet planet);

/// Works out all six totals from their parts.
void recount_totals(Planet planet);

/// Shares out the work anew on a planet that no player owns. Resources get at least 20.
void reroll_gauges(Planet planet, Random& random);

/// The higher a gauge, the likelier it builds on the tile. With every gauge below 5 the tile goes back to nature.
void roll_tile(Planet planet, Random& random, int tile);

/// Spends one type V ship in flight to arm the first dead moon turret.
void charge_moon_turret(Planet planet);

}  // namespace suns
