#include "combat/ship_effects.h"
#include "combat/ship_removal.h"
#include "combat/ships.h"
#include "galaxy/row_write.h"

namespace suns {
namespace {

enum class HitKind { asteroidhit, laserhit, rockethit };

constexpr double rocket_force = 2;      ///< A rocket hits this many times as hard as its `dgt`.
constexpr double asteroid_force = 20;   ///< Damage in each frame of contact, by the rock's drawn scale.
constexpr double home_guard_floor = 3;  ///< With fewer ships at home, the player's attack is called off.
constexpr double asteroid_reserve = 2;  ///< A rock takes no owner's ship below this many in all.
constexpr Range called_off_countdown{1000, 50000};

// Ids in the contact grid: the class in the top bits, the place in its list below.
constexpr std::uint32_t class_shift = 28;
enum : std::uint32_t { asteroid_class, laser_class, rocket_class, debris_class };

std::uint32_t id_of(std::uint32_t kind, std::size_t place) {
    return kind << class_shift | static_cast<std::uint32_t>(place);
}

template <class T>
void add_all(ShipContacts& contacts, Pool<T>& pool, std::vector<T*>& list, std::uint32_t kind) {
    list.clear();
    for (T& unit : pool) {
        contacts.grid.add(unit.planetparent, unit.body, id_of(kind, list.size()));
        list.push_back(&unit);
    }
}

void fill_contacts(Units& units) {
    ShipContacts& contacts = units.ship_contacts;
    contacts.grid.clear();
    add_all(contacts, units.obj_asteorid, contacts.asteroids, asteroid_class);
    add_all(contacts, units.obj_laser, contacts.lasers, laser_class);
    add_all(contacts, units.obj_rocket, contacts.rockets, rocket_class);
    add_all(contacts, units.obj_debris, contacts.debris, debris_class);
    contacts.grid.sort();
}

/// The ships of a player count his losses here until the sector has them.
void count_loss(const Ship& ship, Planet planet) {
    if (ship.eventenemy || planet.is_home()) return;
    if (ship.enemy == planet.idnow() && is_human(ship.enemy)) {
        ++planet.lossowner(ship.type);
    } else if (ship.enemy == planet.idatk() && is_human(ship.enemy)) {
        ++planet.lossatk(ship.type);
    }
}

/// The player's attack is flown with the home planet's ships, and is called off when too few are left there.
void book_attacker(World& world, const Ship& ship, Planet planet) {
    if (ship.eventenemy || ship.enemy != planet.idatk()) return;
    take(planet.totalflotteatk());
    if (planet.idatk() != world.player.idfixe) return;
    const Planet home = world.planetary.home();
    take(home.totalships());
    take(home.ships(ship.type));
    if (home.totalships() >= home_guard_floor) return;
    const double prochaineguerre = world.random.whole(called_off_countdown.from, called_off_countdown.to);
    planet.alarmatk() = prochaineguerre;
    planet.totalflotteatk() = prochaineguerre / 100;
}

/// Shots never take a hull type's last ships; a rock spares a planet's last two ships of any type.
void book_owner(const Ship& ship, Planet planet, HitKind kind) {
    if (ship.enemy != planet.idnow() || planet.idnow() <= noplayer) return;
    if (kind == HitKind::asteroidhit) {
        if (planet.totalships() <= asteroid_reserve) return;
        take(planet.totalships());
        take(planet.ships(ship.type));
        return;
    }
    if (planet.totalships() <= 0 || planet.ships(ship.type) <= ship_reserve[ship.type]) return;
    take(planet.totalships());
    take(planet.ships(ship.type));
    ++planet.warshiplost();
}

void book_loss(World& world, const Ship& ship, HitKind kind) {
    const Planet planet = world.planetary[ship.planetparent];
    if (kind != HitKind::asteroidhit) count_loss(ship, planet);
    book_attacker(world, ship, planet);
    book_owner(ship, planet, kind);
    note_changed_ships(world, planet);
}

/// The shared rule of every hit. False when the partner passes through the ship.
bool strike(World& world, Units& units, Ship& ship, const Body& partner, PlayerId side, double damage, HitKind kind) {
    if (side == ship.enemy) return false;
    // Any contact with an enemy ends a colonisation, which the colonist ship survives.
    if (ship.colonisateur) world.planetary[ship.planetparent].alarmcolo() = 0;
    const bool is_viewed = world.view.shows(ship.planetparent);
    if (ship.armour.is_shielded() && is_viewed) {
        emit_shield_sparks(world, partner.at, partner.angle,
                           kind == HitKind::laserhit ? SparkRecipe::longsparks : SparkRecipe::shortsparks);
    }
    ship.armour.take_hit(damage);
    if (!ship.armour.is_destroyed()) return true;

    book_loss(world, ship, kind);
    if (is_viewed) {
        emit_explosion_burst(world, ship.xx);
        sound_explosion(world, ship.type);
    }
    remove_ship(world, units, ship);
    return true;
}

void remove_rocket(World& world, Units& units, Rocket& rocket) {
    if (!units.obj_rocket.holds(rocket)) return;
    if (world.view.shows(rocket.planetparent)) emit_explosion_burst(world, rocket.body.at);
    units.obj_rocket.remove(rocket);
}

}  // namespace

void scr_meetlaser(World& world, Units& units, Laser& bolt, Ship& ship) {
    if (units.obj_laser.holds(bolt) && strike(world, units, ship, bolt.body, bolt.enemy, bolt.dgt, HitKind::laserhit)) {
        units.obj_laser.remove(bolt);
    }
}

namespace {

/// One contact; false once the ship is gone.
bool touch(World& world, Units& units, Ship& ship, std::uint32_t id) {
    ShipContacts& contacts = units.ship_contacts;
    const std::size_t place = id & ((1u << class_shift) - 1);
    switch (id >> class_shift) {
        case asteroid_class: {
            const Asteroid& rock = *contacts.asteroids[place];
            if (units.obj_asteorid.holds(rock)) {
                strike(world, units, ship, rock.body, rock.enemy, asteroid_force * rock.scale * world.scale(),
                       HitKind::asteroidhit);
            }
            break;
        }
        case laser_class: scr_meetlaser(world, units, *contacts.lasers[place], ship); break;
        case rocket_class: {
            Rocket& rocket = *contacts.rockets[place];
            if (units.obj_rocket.holds(rocket) &&
                strike(world, units, ship, rocket.body, rocket.enemy, rocket_force * rocket.dgt, HitKind::rockethit)) {
                remove_rocket(world, units, rocket);
            }
            break;
        }
        case debris_class: {
            Debris& piece = *contacts.debris[place];
            if (units.obj_debris.holds(piece)) {
                ship.soute += piece.size;
                units.obj_debris.remove(piece);
            }
            break;
        }
        default: break;
    }
    return units.pool_of(ship).holds(ship);
}

void collide(World& world, Units& units, Pool<Ship>& ships) {
    for (Ship& ship : ships) {
        for (const std::uint32_t id : units.ship_contacts.grid.touching(ship.planetparent, ship.body)) {
            if (!touch(world, units, ship, id)) break;
        }
    }
}

}  // namespace

void collide_ships(World& world, Units& units) {
    fill_contacts(units);
    collide(world, units, units.obj_ship);
    collide(world, units, units.obj_shipcommand);
}

}  // namespace suns
