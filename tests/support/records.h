#pragma once

#include "protocol/planet_record.h"

namespace suns {

/// A planet record with every field set, and no field at its default. The fleet holds a fraction; every other number
/// is whole.
inline PlanetRecord full_planet_record() {
    return {.id = 12,
            .attack_countdown = 30,
            .attack_fleet = {1, 2.5, 3, 4, 5, 6, 7},
            .attacker_research = 8,
            .attacker = PlayerId{2},
            .date = 3e9,
            .resources = 99,
            .ships = {11, 12, 13, 14, 15, 16, 17},
            .research = 20,
            .defence = 21,
            .owner = PlayerId{7},
            .owner_name = "Ann",
            .gauges = {10, 20, 30, 40},
            .guild_name = "Red",
            .guild = PlayerId{9}};
}

}  // namespace suns
