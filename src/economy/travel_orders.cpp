#include "economy/travel_orders.h"

#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr double smallest_home_guard = 5;  ///< With no more ships than this at home, the player cannot attack.

bool is_selected_elsewhere(const Ship& ship, Planet target) { return ship.selected && ship.planet_row != target.row(); }

/// The player's attackers belong to the planet that they attack, whose ships are not his to move or spend.
bool is_at_own_planet(World& world, const Ship& ship) { return world.grid[ship.planet_row].owner() == world.player.id; }

void give_order(Ship& ship, TravelOrder order) {
    ship.order = order;
    ship.selected = false;
}

/// Gives the travel time in frames.
double send_off(World& world, Ship& ship, TravelOrder order, Planet target) {
    const double frames = target.remoteness() / (1 + world.grid[ship.planet_row].remoteness() / 10);
    give_order(ship, order);
    ship.transfer_to = target.row();
    ship.travel.set(frames);
    return frames;
}

/// The ship will not come back, so its planet loses it at once.
void write_off(World& world, const Ship& ship) {
    const Planet planet = world.grid[ship.planet_row];
    take(planet.ships(ship.type));
    take(planet.flight(ship.type));
    take(planet.flight_total());
    note_changed_ships(world.row_post(), planet);
}

void transfer(World& world, Units& units, Planet target, TravelOrder order) {
    for (Ship& ship : units.ships) {
        if (is_selected_elsewhere(ship, target) && is_at_own_planet(world, ship)) send_off(world, ship, order, target);
    }
}

void colonise(World& world, Units& units, Planet target) {
    for (Ship& ship : units.ships) {
        if (ship.type != ShipType::emperor || !is_selected_elsewhere(ship, target)) continue;
        if (!is_at_own_planet(world, ship)) continue;
        write_off(world, ship);
        target.colonisation_countdown() = send_off(world, ship, TravelOrder::colonise, target);
        return;
    }
}

void register_attack(World& world, Planet target, const Fleet& fleet, double countdown) {
    target.attack_countdown() = countdown;
    target.set_attacker(world.player.id);
    target.attack_fleet_total() = sum_of(fleet.values);
    std::ranges::copy(fleet.values, target.attack_fleet().begin());
    target.attacker_research() = std::floor(target.research());
    write_row(world.row_post(), target);
}

void attack(World& world, Units& units, Planet target) {
    if (world.grid.home().ship_total() <= smallest_home_guard) return;
    Fleet fleet;
    double last_travel_time = 0;
    for (Ship& ship : units.ships) {
        if (!is_selected_elsewhere(ship, target)) continue;
        last_travel_time = send_off(world, ship, TravelOrder::attack, target);
        ++fleet[ship.type];
    }
    if (fleet != Fleet{} && !is_human(target.attacker())) register_attack(world, target, fleet, last_travel_time);
}

}  // namespace

void send_ship_to_moon(World& world, Units& units) {
    for (Ship& ship : units.ships) {
        if (ship.type != ShipType::emperor || !ship.selected) continue;
        if (ship.planet_row != world.view.planet_on_view || !is_at_own_planet(world, ship)) continue;
        write_off(world, ship);
        give_order(ship, TravelOrder::moon_repair);
        ship.patrol.cancel();
        return;
    }
}

void send_selection_to_planet(World& world, Units& units) {
    if (!world.sector.sector_loaded) return;
    const Planet target = world.viewed_planet();
    if (target.belongs_to_guild(world.player.guild)) {
        transfer(world, units, target, TravelOrder::guild_transfer);
    } else if (target.owner() == world.player.id) {
        transfer(world, units, target, TravelOrder::transfer);
    } else if (target.owner() != no_player) {
        attack(world, units, target);
    } else if (target.is_intact()) {
        colonise(world, units, target);
    }
}

}  // namespace suns
