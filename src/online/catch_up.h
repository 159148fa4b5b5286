#pragma once

#include "galaxy/world.h"

namespace suns {

/// A record no older than this many seconds is neither worked on nor written back.
inline constexpr double fresh_record_age = 60;

/// Whether it falls to this player's game to keep the planet going: he owns it or attacks it, or no player owns it.
bool answers_for(PlayerId player, Planet planet);

/// Brings such a planet forward by the `age` of its record in seconds, one day at most: production, ships, research,
/// defences and the attrition of an attack, which does no more harm than `recorded_threat`.
void catch_up(World& world, Planet planet, double age, double recorded_threat);

}  // namespace suns
