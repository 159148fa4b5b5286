#pragma once

#include "galaxy/world.h"

namespace suns {

enum class Stamp {
    renew,
    keep,  ///< The time since the row's last stamp has yet to be caught up.
};

/// Sends a row to the sector as it stands, under the player's name if it is his.
void send_row(World& world, Planet planet, Stamp stamp);

/// The row write: sends a row once the sector has loaded. The home planet is never sent.
void write_row(World& world, Planet planet, Stamp stamp = Stamp::renew);

/// Call it when an order, an arrival, a loss or an encounter has changed a planet's ships. If the player owns or
/// attacks the planet it is written at the end of the frame, or the next merge would put the old counts back.
void note_changed_ships(World& world, Planet planet);

/// Ends the frame for the rows so noted.
void write_changed_rows(World& world);

/// Whether the sector's answer for the sweep's row lacks something that this game knows, and so must not be merged.
bool sweep_answer_is_outdated(const SectorLink& sector);

}  // namespace suns
