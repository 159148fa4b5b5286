#pragma once

#include "galaxy/row_write.h"
#include "platform/random.h"

namespace suns {

/// One of the two factions that attack.
PlayerId draw_attacker(Random& random);

/// Announces an attack that arrives in `next_war` passes: the later it comes, the larger its fleet. `threat` is
/// the size shown until the row's next pass counts the fleet. The attacker is left as it is.
void announce_attack(Planet planet, Random& random, double next_war, double threat);

/// Clears the battle's tallies, and the name of an owner who is no player.
void close_battle(Planet planet);

/// The end-of-war roll: whatever attack there was gives way to a faction's, 500 to 20000 passes off.
void draw_next_attack(Planet planet, Random& random);

/// The player calls off his attack, and a faction takes it up with the same fleet, 100 to 500 passes off.
void hand_over_attack(Planet planet, Random& random);

/// The player's second "Conquer" on a planet: a faction takes over his attack and fleet, the row is sent, and the
/// actions between planets close until the sector has been swept again.
void give_attack_to_faction(const RowPost& post, Random& random, Planet target);

}  // namespace suns
