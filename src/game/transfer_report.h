#pragma once

#include "galaxy/world.h"

namespace suns {

/// Tells the sector of the ships that have reached a guild member's planets, in two firings of its timer: first the
/// arrivals at each destination, then, once no more have come, the destinations' whole rows.
void report_guild_transfers(World& world);

/// Sends at once what the report has yet to tell, because the game is ending.
void finish_transfer_report(World& world);

}  // namespace suns
