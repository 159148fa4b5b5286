#include "combat/asteroid.h"
#include "combat/battle_effects.h"
#include "combat/explosion.h"
#include "combat/hulls.h"
#include "combat/rocket.h"
#include "combat/ship_effects.h"
#include "combat/ship_removal.h"
#include "combat/ships.h"
#include "galaxy/row_write.h"

namespace suns {
namespace {

enum class HitKind { asteroid, laser, rocket };

constexpr double rocket_force = 2;      ///< A rocket hits this many times as hard as its `damage`.
constexpr double home_guard_floor = 3;  ///< With fewer ships at home, the player's attack is called off.
constexpr double asteroid_reserve = 2;  ///< A rock takes no owner's ship below this many in all.
constexpr Range called_off_countdown{1000, 50000};

/// The ships of a player count his losses here until the sector has them.
void count_loss(const Ship& ship, Planet planet) {
    if (ship.encounter_raider || planet.is_home()) return;
    if (ship.side == planet.owner() && is_human(ship.side)) {
        ++planet.owner_losses(ship.type);
    } else if (ship.side == planet.attacker() && is_human(ship.side)) {
        ++planet.attacker_losses(ship.type);
    }
}

/// The player's attack is flown with the home planet's ships, and is called off when too few are left there.
void book_attacker(World& world, const Ship& ship, Planet planet) {
    if (ship.encounter_raider || ship.side != planet.attacker()) return;
    take(planet.attack_fleet_total());
    if (planet.attacker() != world.player.id) return;
    const Planet home = world.grid.home();
    take(home.ship_total());
    take(home.ships(ship.type));
    if (home.ship_total() >= home_guard_floor) return;
    const double next_war = world.random.whole(called_off_countdown.from, called_off_countdown.to);
    planet.attack_countdown() = next_war;
    planet.attack_fleet_total() = next_war / 100;
}

/// Shots never take a hull type's last ships; a rock spares a planet's last two ships of any type.
void book_owner(const Ship& ship, Planet planet, HitKind kind) {
    if (ship.side != planet.owner() || planet.owner() <= no_player) return;
    if (kind == HitKind::asteroid) {
        if (planet.ship_total() <= asteroid_reserve) return;
        take(planet.ship_total());
        take(planet.ships(ship.type));
        return;
    }
    if (planet.ship_total() <= 0 || planet.ships(ship.type) <= hull_of(ship.type).reserve) return;
    take(planet.ship_total());
    take(planet.ships(ship.type));
    ++planet.defenders_lost();
}

void book_loss(World& world, const Ship& ship, HitKind kind) {
    const Planet planet = world.grid[ship.planet_row];
    if (kind != HitKind::asteroid) count_loss(ship, planet);
    book_attacker(world, ship, planet);
    book_owner(ship, planet, kind);
    note_changed_ships(world.row_post(), planet);
}

/// What struck a ship: where it came from, whose it is, and how it was going.
struct Striker {
    const Body& body;
    Row planet_row;
    PlayerId side;
};

/// The shared rule of every hit. False when the partner passes through the ship.
bool strike(World& world, Units& units, Ship& ship, const Striker& partner, double damage, HitKind kind) {
    if (partner.side == ship.side || partner.planet_row != ship.planet_row) return false;
    // Any contact with an enemy ends a colonisation, which the colonist ship survives.
    if (ship.colonist) world.grid[ship.planet_row].colonisation_countdown() = 0;
    const bool is_viewed = world.view.shows(ship.planet_row);
    if (ship.armour.is_shielded() && is_viewed) {
        if (kind == HitKind::laser) {
            spark_ship_shield(world, partner.body.at, partner.body.angle);
        } else {
            spark_shield(world, partner.body.at, partner.body.angle, Impact::heavy);
        }
    }
    ship.armour.take_hit(damage);
    if (!ship.armour.is_destroyed()) return true;

    book_loss(world, ship, kind);
    if (is_viewed) explode(world, ship.position, Blast::scaled(world.scale()));
    world.battle_sounds().play(ship.planet_row, *hull_of(ship.type).explosion);
    remove_ship(world, units, ship);
    return true;
}

}  // namespace

void laser_hits_ship(World& world, Units& units, Laser& bolt, Ship& ship) {
    const Striker striker{bolt.body, bolt.planet_row, bolt.side};
    if (units.lasers.holds(bolt) && strike(world, units, ship, striker, bolt.damage, HitKind::laser)) {
        units.lasers.remove(bolt);
    }
}

namespace {

/// The ship's three collision handlers: rocks first, then bolts, then rockets, for as long as the ship lasts.
void take_hits(World& world, Units& units, Ship& ship) {
    Contacts& contacts = units.contacts;
    const auto is_still_there = [&] { return units.pool_of(ship).holds(ship); };
    contacts.asteroids.each_touching(ship.planet_row, ship.body, [&](Asteroid& rock) {
        strike(world, units, ship, {rock.body, rock.planet_row, rock.side}, contact_damage(rock), HitKind::asteroid);
        return is_still_there();
    });
    if (!is_still_there()) return;
    contacts.lasers.each_touching(ship.planet_row, ship.body, [&](Laser& bolt) {
        laser_hits_ship(world, units, bolt, ship);
        return is_still_there();
    });
    if (!is_still_there()) return;
    contacts.rockets.each_touching(ship.planet_row, ship.body, [&](Rocket& rocket) {
        const Striker striker{rocket.body, rocket.planet_row, rocket.side};
        if (strike(world, units, ship, striker, rocket_force * rocket.damage, HitKind::rocket)) {
            destroy_rocket(world, units, rocket);
        }
        return is_still_there();
    });
}

}  // namespace

void collide_ships(World& world, Units& units) {
    for (Pool<Ship>* ships : {&units.ships, &units.piloted_ships}) {
        for (Ship& ship : *ships) take_hits(world, units, ship);
    }
}

}  // namespace suns
