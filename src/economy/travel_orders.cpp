/*
 * Turns the player's selected ships into travel orders. The viewed planet's owner decides between
 * joining, attacking and colonising, and the chosen action walks the shared ship list, giving each
 * ship that qualifies its order, destination and travel timer. Colonising and moon repair use up
 * one type V ship, which leaves its planet's counts at once, while an attack is also registered on
 * the target's row for the war to run.
 */
#include "economy/travel_orders.h"

#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr double smallest_home_guard = 5;  ///< With no more ships than this at home, the player cannot attack.

bool is_selected_elsewhere(const Ship& ship, Planet target) { return ship.selected && ship.planet_row != target.row(); }

/// The player's attackers belong to the planet that they attack, whose ships are not his to move or spend.
bool is_at_own_planet(const RowPassContext& pass, const Ship& ship) {
    return pass.grid[ship.planet_row].owner() == pass.player();
}

void give_order(Ship& ship, TravelOrder order) {
    ship.order = order;
    // Deselecting keeps the next command from sending the same ship again.
    ship.selected = false;
}

/// Gives the travel time in frames.
double send_off(const RowPassContext& pass, Ship& ship, TravelOrder order, Planet target) {
    // The farther out the ship starts, the shorter the trip: a target at 600 takes 600 frames from
    // a planet of remoteness 0, and 600 / (1 + 5) = 100 from one of remoteness 50.
    const double frames = target.remoteness() / (1 + pass.grid[ship.planet_row].remoteness() / 10);
    give_order(ship, order);
    ship.transfer_to = target.row();
    ship.travel.set(frames);
    return frames;
}

/// The ship will not come back, so its planet loses it at once.
void write_off(const RowPassContext& pass, const Ship& ship) {
    const Planet planet = pass.grid[ship.planet_row];
    take(planet.ships(ship.type));
    // The type's count and the total in flight fall together, so that they agree before the next
    // recount.
    take(planet.flight(ship.type));
    take(planet.flight_total());
    note_changed_ships(pass.post, planet);
}

void transfer(const RowPassContext& pass, Planet target, TravelOrder order) {
    for (Ship& ship : pass.units.ships) {
        if (is_selected_elsewhere(ship, target) && is_at_own_planet(pass, ship)) send_off(pass, ship, order, target);
    }
}

void colonise(const RowPassContext& pass, Planet target) {
    for (Ship& ship : pass.units.ships) {
        if (ship.type != ShipType::type_v || !is_selected_elsewhere(ship, target)) continue;
        if (!is_at_own_planet(pass, ship)) continue;
        write_off(pass, ship);
        // The countdown is this one ship's travel time. Returning here spares the other type V
        // ships, which stay selected.
        target.colonisation_countdown() = send_off(pass, ship, TravelOrder::colonise, target);
        return;
    }
}

void register_attack(const RowPassContext& pass, Planet target, const Fleet& fleet, double countdown) {
    target.attack_countdown() = countdown;
    target.set_attacker(pass.player());
    target.attack_fleet_total() = sum_of(fleet.values);
    std::ranges::copy(fleet.values, target.attack_fleet().begin());
    target.attacker_research() = std::floor(target.research());
    // Sent last, so that the row carries the whole attack: countdown, attacker and fleet.
    write_row(pass.post, target);
}

void attack(const RowPassContext& pass, Planet target) {
    if (pass.grid.home().ship_total() <= smallest_home_guard) return;
    Fleet fleet;
    double last_travel_time = 0;
    for (Ship& ship : pass.units.ships) {
        if (!is_selected_elsewhere(ship, target)) continue;
        last_travel_time = send_off(pass, ship, TravelOrder::attack, target);
        ++fleet[ship.type];
    }
    // An empty selection registers nothing, and an attack already led by a human keeps its own
    // countdown and fleet.
    if (fleet != Fleet{} && !is_human(target.attacker())) register_attack(pass, target, fleet, last_travel_time);
}

}  // namespace

void send_ship_to_moon(const RowPassContext& pass) {
    for (Ship& ship : pass.units.ships) {
        if (ship.type != ShipType::type_v || !ship.selected) continue;
        if (ship.planet_row != pass.view().planet_on_view || !is_at_own_planet(pass, ship)) continue;
        write_off(pass, ship);
        // Only the order is given, not a destination or travel time, so this does not go through
        // send_off.
        give_order(ship, TravelOrder::moon_repair);
        ship.patrol.cancel();
        return;
    }
}

void send_selection_to_planet(const RowPassContext& pass) {
    if (!pass.post.sector.sector_loaded) return;
    const Planet target = pass.grid[pass.view().planet_on_view];
    // The guild is tested before the player, so a planet that passes both tests gets the guild
    // order.
    if (target.belongs_to_guild(pass.post.player.guild)) {
        transfer(pass, target, TravelOrder::guild_transfer);
    } else if (target.owner() == pass.player()) {
        transfer(pass, target, TravelOrder::transfer);
    } else if (target.owner() != no_player) {
        attack(pass, target);
    } else if (target.is_intact()) {
        colonise(pass, target);
    }
}

}  // namespace suns
