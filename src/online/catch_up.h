#pragma once

#include "economy/work.h"
#include "galaxy/row_write.h"
#include "platform/random.h"

namespace suns {

/// What the merge of a swept planet and its catch-up read and change.
struct MergeContext {
    Grid& grid;
    Random& random;
    RowPost post;        ///< The write-back, the player, the sweep's row and the clock.
    Settings& settings;  ///< Of which a catch-up stamps `last_catch_up`.
    int tile_to_change;  ///< The tile that this frame's roll may change.

    PlayerId player() const { return post.player.id; }
};

/// A record no older than this many seconds is neither worked on nor written back.
inline constexpr double fresh_record_age = 60;

/// Whether it falls to this player's game to keep the planet going: he owns it or attacks it, or no player owns it.
bool answers_for(PlayerId player, Planet planet);

/// Brings such a planet forward by the `age` of its record in seconds, one day at most: production, ships, research,
/// defences and the attrition of an attack, which does no more harm than `recorded_threat`. Gives what its work came
/// to.
WorkReport catch_up(const MergeContext& merge, Planet planet, double age, double recorded_threat);

}  // namespace suns
