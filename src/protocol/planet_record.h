#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/ids.h"
#include "protocol/wire_names.h"

namespace suns {

/// The part of a planet that all the players of a sector share. Each field says where it stands in the record that
/// the sector answers, counted from 1.
struct PlanetRecord {
    Row id = 0;                            ///< Field 1
    double attack_countdown = 0;           ///< Field 2: passes until the attack arrives.
    std::array<double, 7> attack_fleet{};  ///< Field 3: the attacker's ships of types I to VII,
    double attacker_research = 0;          ///< and his research level.
    PlayerId attacker = no_player;         ///< Field 4: the attacker.
    double date = 0;                       ///< Field 5: date stamp of the write, days times 100000.
    double resources = 0;                  ///< Field 6: raw material.
    std::array<double, 7> ships{};         ///< Fields 7 to 13: the owner's ships, in the order of `ship_fields`.
    double research = 0;                   ///< Field 14: research level.
    double defence = 0;                    ///< Field 15: defence level.
    PlayerId owner = no_player;            ///< Field 16: the owner.
    std::string owner_name = "0";          ///< Field 17: the owner's name, "0" for none.
    std::array<double, 4> gauges{};        ///< Fields 18 to 21, in the order of `gauge_fields`.
    std::string guild_name = "0";          ///< Field 22: the name of the owner's guild, "0" for none.
    PlayerId guild = no_player;            ///< Field 23: the owner's guild.

    bool operator==(const PlanetRecord&) const = default;
};

/// The planet in an answer to `get_planet`; nothing when it holds no record, or one without a row. The row may be any
/// number above 0, so compare it with the one asked for. Every number is fit and every text readable.
std::optional<PlanetRecord> read_planet_record(std::string_view answer);

}  // namespace suns
