/*
 * Takes combat ships and piloted ships through their timers, their flight and their drawing,
 * combat ships first. Both pools share one set of timer handlers, and the pool is passed along so
 * that a handler can be held back when an earlier one has removed the ship. Flight differs between
 * the pools. Drawing is shared again and rests on `drawn_at`: a ship without it shows neither its
 * image nor its move point.
 */
#include "combat/ships.h"

#include "combat/piloted_ship.h"
#include "combat/ship_flight.h"
#include "combat/ship_orders.h"
#include "combat/ship_setup.h"
#include "combat/ship_weapons.h"
#include "galaxy/images.h"

namespace suns {
namespace {

/// The handlers of the timers that run out, in their order; none runs once the ship is gone.
void run_timers_of(World& world, Units& units, Pool<Ship>& pool, Ship& ship) {
    // These three have no handler here. Other code asks for their state, as the salvo does when it
    // waits for `rocket_cooldown` to be idle.
    ship.battle_clock.tick();
    ship.retarget.tick();
    ship.rocket_cooldown.tick();
    if (ship.cache_refresh.tick()) refresh_cache(world, ship);
    if (ship.travel.tick()) arrive(world, units, ship);
    if (ship.patrol.tick() && pool.holds(ship)) end_patrol(ship);
    if (ship.set_up.tick() && pool.holds(ship)) set_up_ship(world, units, ship);
    // Weapons come last, so a ship whose set-up falls on the same tick is set up before it fires.
    if (ship.weapons.tick() && pool.holds(ship)) fire_weapons(world, units, ship);
}

void run_timers_of(World& world, Units& units, Pool<Ship>& pool) {
    for (Ship& ship : pool) run_timers_of(world, units, pool, ship);
}

void draw_move_points(const Pool<Ship>& ships, Canvas& canvas) {
    for (const Ship& ship : ships) {
        if (ship.drawn_at && ship.sent_to && !ship.colonist) {
            canvas.disc(*ship.sent_to, 4, {colors::red, 0.1});
        }
    }
}

void draw(const World& world, const Pool<Ship>& ships, Canvas& canvas) {
    for (const Ship& ship : ships) {
        if (!ship.drawn_at) continue;
        canvas.image(ship_image, ship.frame, *ship.drawn_at,
                     {.scale = world.scale(), .angle = ship.drawn_angle, .tint = ship.tint});
    }
}

}  // namespace

void draw_beam(Canvas& canvas, Vec2 from, Vec2 to, int frames_left) {
    // The count is taken as radians. With 2 frames left the sine is about 0.91 and the lines are
    // 1.01, 1.92 and 2.83 thick; the colours add up where they overlap, in the core.
    const double height = std::sin(frames_left);
    canvas.line(from, to, height + 0.1, {colors::red, 1, Blend::add});
    canvas.line(from, to, 2 * height + 0.1, {colors::orange, 1, Blend::add});
    canvas.line(from, to, 3 * height + 0.1, {colors::white, 1, Blend::add});
}

void run_ship_timers(World& world, Units& units) {
    run_timers_of(world, units, units.ships);
    run_timers_of(world, units, units.piloted_ships);
    units.cockpit.gun_cooldown.tick();
}

void move_ships(World& world, Units& units) {
    for (Ship& ship : units.ships) fly_ship(world, units, ship);
    for (Ship& ship : units.piloted_ships) fly_piloted_ship(world, units, ship);
}

void draw_ships(const World& world, const Units& units, Canvas& canvas) {
    draw_move_points(units.ships, canvas);
    draw(world, units.ships, canvas);
    draw(world, units.piloted_ships, canvas);
}

}  // namespace suns
