#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ids.h"

namespace suns {

/// The column that orders a highscore list.
enum class ScoreSort { score = 1, resources, ships, research, defence };

/// What a player tells the sector about himself. The four amounts are sums over his planets.
struct ScoreReport {
    std::string name;
    double score = 0;
    PlayerId id = no_player;
    double resources = 0;
    double ship = 0;
    double research = 0;
    double defence = 0;
    std::string guild_name;
    PlayerId guild = no_player;
    double rank = 0;
};

struct Invitation {
    std::string guild_name;
    PlayerId guild = no_player;

    bool operator==(const Invitation&) const = default;
};

/// One line of a highscore list, or of a guild's list of members.
struct ScoreRecord {
    std::string place;  ///< As it is shown: "3.".
    std::string name;   ///< Decoded.
    double score = 0;
    double resources = 0;
    double ship = 0;
    double research = 0;
    double defence = 0;
    std::string guild_name;
    PlayerId guild = no_player;
    std::optional<Invitation> invitation;  ///< The invitation that waits for this player.
    double rank = 0;

    bool operator==(const ScoreRecord&) const = default;
};

/// Reads a guild's name and id joined by "$". "0" and "0$0" stand for no invitation.
std::optional<Invitation> read_invitation(std::string_view value);

/// The lines of an answer to `get_scores` or `get_guild_members`. Every number is fit and every text readable.
std::vector<ScoreRecord> read_score_records(std::string_view answer);

}  // namespace suns
