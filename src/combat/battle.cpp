/*
 * Splits one frame of the units into phases and fixes the order in which the unit classes take
 * their turn in each. World and Units are the state that the phases share: timers make and end
 * units, steps move them, collisions search the contacts gathered from the pools, and the move
 * phase sets places and scales for drawing and for the next frame's collisions.
 */
#include "combat/battle.h"

#include "combat/asteroid.h"
#include "combat/debris.h"
#include "combat/defence.h"
#include "combat/laser.h"
#include "combat/moon_turret.h"
#include "combat/rocket.h"
#include "combat/ships.h"
#include "combat/trade_ship.h"

namespace suns {
namespace {

/// What the collision handlers look for, as it lies before any of them runs.
void gather_contacts(Units& units) {
    // Defences, moon turrets and wreck pieces have no list here; their own handlers search the
    // lists of the others.
    Contacts& contacts = units.contacts;
    contacts.ships.refill(units.ships);
    contacts.piloted_ships.refill(units.piloted_ships);
    contacts.trade_ships.refill(units.trade_ships);
    contacts.rockets.refill(units.rockets);
    contacts.lasers.refill(units.lasers);
    contacts.asteroids.refill(units.asteroids);
}

}  // namespace

void run_lifetimes(World& world, Units& units) {
    run_rocket_timers(world, units);
    run_laser_timers(units);
    run_asteroid_timers(units);
}

void run_unit_timers(World& world, Units& units) {
    run_ship_timers(world, units);

    run_trade_ship_timers(world, units);
    run_defence_timers(world, units);
    run_moon_turret_timers(world, units);
}

void step_units(World& world, Units& units) {
    // Ships have no step: they move in their drawing handler.

    step_rockets(world, units);
    step_lasers(world, units);
    step_asteroids(world, units);
}

void collide_units(World& world, Units& units) {
    // The handlers search the contacts, not the pools, so without this refill they would meet the
    // units as they lay a frame earlier.
    gather_contacts(units);

    collide_ships(world, units);

    collide_trade_ships(world, units);
    collide_defences(world, units);
    collide_rockets(world, units);
    collide_asteroids(world, units);
    collide_moon_turrets(world, units);
    collide_debris(units);
}

void move_units(World& world, Units& units) {
    move_ships(world, units);

    fly_trade_ships(world, units);
    place_defences(world, units);
    trail_rockets(world, units);
    fit_lasers(world, units);
    strike_with_asteroids(world, units);
    aim_moon_turrets(world, units);
    turn_debris(world, units);
}

// A later call paints over an earlier one, so wrecks lie undermost and bolts on top.
void draw_units(const World& world, const Units& units, Canvas& canvas) {
    draw_debris(world, units, canvas);
    draw_asteroids(world, units, canvas);
    draw_defences(world, units, canvas);
    draw_moon_turrets(world, units, canvas);
    draw_trade_ships(world, units, canvas);
    draw_ships(world, units, canvas);

    draw_rockets(world, units, canvas);
    draw_lasers(world, units, canvas);
}

}  // namespace suns
