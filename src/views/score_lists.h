#pragma once

#include "galaxy/world.h"
#include "online/carrier.h"

// The two tables of players: the highscores, and the members of the player's guild. Their records have one layout.

namespace suns {

/// The highscores tab. A touch on a column's icon sorts by it; the player's own line brings in his invitation.
void draw_highscores(World& world, Canvas& canvas, const Carrier& carrier);

/// The guild's members, under the same columns. It scrolls, and has no touch of its own.
void draw_member_list(World& world, Canvas& canvas, const Carrier& carrier);

/// The guild that has invited the player, read off his own line of the highscores. Nothing when his line is not among
/// them or brings no invitation.
std::optional<Invitation> invitation_for(const World& world, std::span<const ScoreRecord> lines);

/// How a raw-material sum is shown: "> 3 M", "< 1 M", or nothing for none.
std::string resources_cell(double resources);

}  // namespace suns
