#pragma once

#include "galaxy/planet.h"

// An attack goes on while nobody looks. The time is turned into battle units, of which a larger hull takes more.

namespace suns {

/// A fleet of this many ships or fewer wears nothing down.
inline constexpr double harmless_fleet = 5;

/// Spends `units` on the planet's ships from type I up, and what is left on its defence level; the attacker can do no
/// more harm than `most_harm`. Then spends them all on the attacking fleet. Gives the ships booked as lost.
double fight_unseen(Planet planet, double units, double most_harm);

/// What the player's own attack costs his home planet: one ship for each unit, from type I up to V.
void pay_for_attack(Planet home, double units);

/// Leaves the end of a war to the war cycle, which ends it at a threat below 2.
void keep_threat_alive(Planet planet);

/// Brings an attack that has yet to arrive closer by so many passes, and no further than its arrival.
void shorten_countdown(Planet planet, double passes);

}  // namespace suns
