#pragma once

#include "combat/units.h"
#include "galaxy/placing.h"

// Each of these makes a unit and returns it for its creator to adjust. Ships and defences set themselves up from what
// they then hold, one frame later.

namespace suns {

/// A random point of one of the four edges, each as likely as the others.
Vec2 point_on_edge(Random& random, const Rect& area);

/// A combat ship in the colours of its side, at a random point of the room's edge. `station_angle` is drawn.
Ship& add_ship(const Placing& placing, Units& units, Planet planet, PlayerId side, ShipType type);

/// Puts a ship on its planet's rim in the direction `station_angle`, facing outward.
void put_on_rim(Ship& ship, Vec2 centre);

/// The piloted ship, on the rim of the viewed planet as it is at the present scale.
Ship& add_piloted_ship(const Placing& placing, Units& units, Planet viewed);

/// A trade ship with its run timed. It is counted in the planet's `flight_total` at once.
TradeShip& add_trade_ship(Random& random, Units& units, Planet planet);

/// A refugee ship of the planet's present owner, with its run timed.
TradeShip& add_refugee_ship(Random& random, Units& units, Planet planet);

/// The platform or ground turret of zone 1 to 20, on the side of the planet's owner and with its research.
Defence& add_defence(Random& random, Units& units, Planet planet, int zone);

/// The four turrets that serve every moon. Does nothing once they exist.
void add_moon_turrets(Units& units);

/// An asteroid of random size and speed.
Asteroid& add_asteroid(Random& random, Units& units, Row planet_row, Vec2 at, double heading);

/// How wreck pieces lie round the point that they came from.
struct Scatter {
    double size = 1;      ///< A factor of their size.
    double sideways = 0;  ///< Up to this far on each axis, until their planet is first seen;
    double radial = 0;    ///< then up to this many pixels in or out,
    double degrees = 0;   ///< and this far round the planet.
};

/// One wreck piece near `source`, with its size, orbit and look drawn.
Debris& add_debris(const Placing& placing, Units& units, Row planet_row, Vec2 source, const Scatter& scatter);

}  // namespace suns
