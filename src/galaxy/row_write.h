#pragma once

#include "galaxy/controller.h"
#include "platform/clock.h"
#include "protocol/requests.h"

namespace suns {

/// What a row write reads and changes: the player whose name goes with his rows, the clock that stamps them, the
/// requests that carry them and the sector link that notes them.
struct RowPost {
    Requests& requests;
    SectorLink& sector;
    const Identity& player;
    const Clock& clock;
};

enum class Stamp {
    renew,
    keep,  ///< The time since the row's last stamp has yet to be caught up.
};

/// Sends a row to the sector as it stands, under the player's name if it is his.
void send_row(const RowPost& post, Planet planet, Stamp stamp);

/// The row write: sends a row once the sector has loaded. The home planet is never sent.
void write_row(const RowPost& post, Planet planet, Stamp stamp = Stamp::renew);

/// Call it when an order, an arrival, a loss or an encounter has changed a planet's ships. If the player owns or
/// attacks the planet it is written at the end of the frame, or the next merge would put the old counts back.
void note_changed_ships(const RowPost& post, Planet planet);

/// Ends the frame for the rows so noted.
void write_changed_rows(const RowPost& post, Grid& grid);

/// Whether the sector's answer for the sweep's row lacks something that this game knows, and so must not be merged.
bool sweep_answer_is_outdated(const SectorLink& sector);

}  // namespace suns
