/*
 * Ends a frame for the unit pools; the cockpit and contacts stay untouched.
 */
#include "combat/units.h"

namespace suns {

void Units::sweep() {
    ships.sweep();
    piloted_ships.sweep();
    trade_ships.sweep();
    defences.sweep();
    moon_turrets.sweep();
    lasers.sweep();
    rockets.sweep();
    asteroids.sweep();
    debris.sweep();
}

}  // namespace suns
