#include "combat/ship_setup.h"

#include "combat/hulls.h"
#include "combat/ship_removal.h"

namespace suns {
namespace {

constexpr int looks_per_family = 5;
constexpr double battle_clock_per_type = 75;

/// The factions, and the unused side 1, fly hulls I to V alone.
bool flies_small_hulls(PlayerId id) { return id >= PlayerId{1} && id <= cehenyth; }

/// Whose family of looks the ship wears: a faction's own, or the common one.
std::optional<PlayerId> look_of(const Ship& ship, Planet planet) {
    if (ship.side == planet.attacker() || ship.side == planet.owner()) return ship.side;
    if (ship.side == no_player) return planet.owner();
    return std::nullopt;
}

/// Gives the ship its type and its frame of `ship_image` from the hull that its creator asked for.
void choose_look(Ship& ship, Planet planet) {
    const std::optional<PlayerId> look = look_of(ship, planet);
    const bool is_factions = look && is_faction(*look);
    int mode = number_of(ship.type);
    if (flies_small_hulls(ship.side) || is_factions) mode = std::min(mode, number_of(ShipType::type_v));

    const bool is_large = mode > number_of(ShipType::type_v);
    if (is_large && is_human(ship.side)) {
        ship.type = ShipType{mode};
        ship.frame = crusader_frame + mode - number_of(ShipType::type_vi);
        return;
    }
    // Nobody's and other sides' large hulls wear the looks that follow the common five.
    ship.type = ShipType{(mode - 1) % looks_per_family + 1};
    ship.frame = mode - 1 + (is_factions ? looks_per_family * (static_cast<int>(*look) - 1) : 0);
}

/// The planet whose ships the ship stands for: its own planet's for the owner's, the home planet's for the player's
/// attack. Any other ship stands for none.
std::optional<Row> counting_row(const Ship& ship, Planet planet, PlayerId id) {
    if (ship.side == planet.owner()) return planet.row();
    if (ship.side == planet.attacker() && ship.side == id) return home_row;
    return std::nullopt;
}

/// False when the planet has no ship of the type left to send.
bool count_out(World& world, Ship& ship, Planet planet) {
    const std::optional<Row> row = counting_row(ship, planet, world.player.id);
    if (!row) return true;
    const Planet berth = world.grid[*row];
    ship.berth = Berth{*row, berth.owner()};
    ++berth.flight(ship.type);
    ++berth.flight_total();
    return berth.flight(ship.type) <= berth.ships(ship.type) + tolerance;
}

/// At research level 1 to 100.
ShipStats stats_of(ShipType type, double fleet_research) {
    const double factor = 1 + std::clamp(fleet_research, 1.0, 100.0) / 100;
    const ShipStats& base = hull_of(type).stats;
    return {base.hp * factor, base.damage * factor, base.turret_count, base.cruise_speed * factor,
            base.acceleration * factor};
}

void give_stats(Ship& ship, Random& random, double fleet_research) {
    const ShipStats stats = stats_of(ship.type, fleet_research);
    ship.armour.hp = stats.hp;
    ship.damage = stats.damage;
    ship.turret_count = stats.turret_count;
    ship.cruise_speed = random.uniform(stats.cruise_speed);
    ship.acceleration = stats.acceleration;
}

}  // namespace

void set_up_ship(World& world, Units& units, Ship& ship) {
    const Planet planet = world.grid[ship.planet_row];
    const double research = ship.side == planet.attacker() ? planet.attacker_research() : planet.research();
    const double fleet_research = std::clamp(research, 1.0, 100.0);
    ship.propulsion = 1 + planet.speed_research() / 50;
    choose_look(ship, planet);
    if (ship.is_piloted) {
        ship.type = ShipType::type_iii;
        ship.frame = number_of(ShipType::type_iii) - 1;
    }
    give_stats(ship, world.random, fleet_research);

    if (!count_out(world, ship, planet)) return remove_ship(world, units, ship);
    ship.armour.shield = ship.armour.hp;
    ship.battle_clock.add(battle_clock_per_type * number_of(ship.type));
    if (ship.is_piloted) units.cockpit.ease_point = ship.position;
}

void refresh_cache(World& world, Ship& ship) {
    ship.cache = cache_of(world.grid[ship.planet_row], world.scale());
    const bool is_viewed = ship.planet_row == world.view.planet_on_view;
    ship.cache_refresh.set(is_viewed ? 1 : world.random.uniform(1, 20));
}

}  // namespace suns
