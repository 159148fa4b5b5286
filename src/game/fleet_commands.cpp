#include "game/fleet_commands.h"

#include <utility>

#include "combat/hulls.h"
#include "economy/launches.h"
#include "economy/travel_orders.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

constexpr double tap_reach = 30;  ///< A pointer that has moved this far is dragging.
constexpr int double_tap_frames = 20;
constexpr int patrol_frames = 3000;

bool is_in_space(const World& world) { return world.view.level == ViewLevel::planet && !world.menus.has_overlay(); }

/// A star shares its row with a planet of some other system, which a tap on the star must not reach.
bool can_tap_planet(const World& world) { return is_in_space(world) && !world.view.shows_star; }

bool points_at_planet(World& world) {
    return within(world.pointer.held_at, world.centre(), world.viewed_planet().radius() * world.scale());
}

bool points_at_moon(World& world) {
    return within(world.pointer.held_at, world.view.moon_centre, world.viewed_planet().moon_radius() * world.scale());
}

bool has_selection(const Units& units) {
    for (const Ship& ship : units.ships) {
        if (ship.selected) return true;
    }
    return false;
}

/// One ship of each hull that has any beyond its reserve, and a type I ship in place of each hull that has none.
void launch_patrol(World& world, Units& units, Planet planet) {
    if (planet.owner() != world.player.id || planet.ship_total() <= planet.flight_total()) return;
    const auto is_in_hangar = [planet](ShipType type) { return planet.flight(type) < planet.ships(type); };
    for (const ShipType hull : ship_types) {
        const bool can_spare = is_in_hangar(hull) && planet.ships(hull) > hull_of(hull).reserve;
        const ShipType type = can_spare ? hull : ShipType::type_i;
        if (!is_in_hangar(type)) continue;
        Ship& ship = launch_defender(world.placing(), units, planet, type);
        ship.keeps_station = true;
        ship.patrol.set(patrol_frames);
    }
}

/// The room's outer tenth holds the buttons, so a tap there moves nothing.
void move_selection(World& world, Units& units, Vec2 to) {
    const Vec2 room = world.camera.room;
    if (!is_in_space(world) || !Rect::between(room * 0.1, room * 0.9).contains(to)) return;
    for (Ship& ship : units.ships) {
        if (ship.selected && ship.planet_row == world.view.planet_on_view) ship.sent_to = to;
    }
}

void select_ships_in(const Rect& area, const World& world, Units& units) {
    for (Ship& ship : units.ships) {
        const bool takes_orders = ship.side == world.player.id && ship.order == TravelOrder::none;
        if (takes_orders && ship.planet_row == world.view.planet_on_view && area.contains(ship.position)) {
            ship.selected = true;
        }
    }
}

void count_release(World& world) {
    if (world.timers.double_tap.is_running()) {
        world.pointer.double_tap_pending = true;
    } else {
        world.timers.double_tap.set(double_tap_frames);
    }
}

/// A double tap on a map or in a menu waits for the player to come back to his ships.
void deselect_after_double_tap(World& world, Units& units) {
    if (!world.pointer.double_tap_pending || !is_in_space(world)) return;
    for (Ship& ship : units.ships) ship.selected = false;
    world.pointer.double_tap_pending = false;
}

void end_gesture(World& world, Units& units) {
    Pointer& pointer = world.pointer;
    const Vec2 start = std::exchange(pointer.pressed_at, {});
    const Vec2 end = world.input.pointer.at;
    const bool is_tap = within(start, end, tap_reach);
    if (is_tap || is_in_space(world)) pointer.held_at = end;

    if (is_tap && can_tap_planet(world) && points_at_planet(world) && !has_selection(units)) {
        launch_patrol(world, units, world.viewed_planet());
    }
    count_release(world);
    if (is_tap) move_selection(world, units, end);
    deselect_after_double_tap(world, units);
    if (!is_tap) select_ships_in(Rect::between(start, end), world, units);

    if (!can_tap_planet(world)) return;
    if (points_at_moon(world)) send_ship_to_moon(row_pass_context(world, units));
    if (points_at_planet(world)) send_selection_to_planet(row_pass_context(world, units));
}

}  // namespace

void command_fleets(World& world, Units& units) {
    if (world.timers.input_guard.is_running() || world.developer.pilot_holds_camera) return;
    const Touch& touch = world.input.pointer;
    world.pointer.released_at = {};
    if (touch.pressed) world.pointer.pressed_at = touch.at;
    if (touch.released) end_gesture(world, units);
    deselect_after_double_tap(world, units);
}

}  // namespace suns
