#include "combat/ship_targets.h"

#include "combat/target_point.h"

namespace suns {
namespace {

constexpr double attackers_reach = 30000;
constexpr double defenders_reach = 1200;

/// The nearest of the units that qualify wins, and of equally near ones the last visited.
struct Search {
    Search(Vec2 from, double reach) : from(from), distance(reach), nearest_squared_(reach * reach) {}

    Vec2 from;
    double distance;  ///< To what was found, or the reach while nothing was.
    Target found;
    Vec2 found_at;

    void consider(Vec2 at, Target target) {
        const double gap_squared = distance_squared(from, at);
        if (gap_squared > nearest_squared_) return;
        nearest_squared_ = gap_squared;
        distance = std::sqrt(gap_squared);
        found = target;
        found_at = at;
    }
    bool has_found() const { return !std::holds_alternative<std::monostate>(found); }

private:
    double nearest_squared_;
};

template <class Qualifies>
void scan_ships(const Pool<Ship>& ships, bool is_piloted, const Ship& self, Search& search, Qualifies qualifies) {
    for (const Ship& other : ships) {
        if (&other == &self || other.planet_row != self.planet_row || other.side <= no_player) continue;
        if (!qualifies(other)) continue;
        const Handle<Ship> handle = ships.handle_of(other);
        search.consider(other.position, is_piloted ? Target{PilotedHandle{handle}} : Target{handle});
    }
}

template <class Qualifies>
void scan_defences(const Units& units, const Ship& self, Search& search, Qualifies qualifies) {
    for (const Defence& defence : units.defences) {
        if (defence.planet_row == self.planet_row && qualifies(defence)) {
            search.consider(defence.position, units.defences.handle_of(defence));
        }
    }
}

/// Takes what was found, and heads for it; or heads home.
double aim_at(World& world, Ship& ship, const Search& search) {
    ship.wanted_angle = direction(ship.position, world.centre());
    if (!search.has_found()) return search.distance;
    ship.target = search.found;
    ship.wanted_angle = direction(ship.position, search.found_at);
    return search.distance;
}

/// What a defender looks for: the nearest combat ship or defence that does not fight for the owner that it last saw
/// on its planet. A defence left by an earlier owner of a planet that is not on view still holds that owner.
Search search_as_defender(const Units& units, const Ship& ship) {
    Search search(ship.position, defenders_reach);
    scan_ships(units.ships, false, ship, search, [](const Ship& other) { return other.side != other.cache.owner; });
    scan_defences(units, ship, search, [](const Defence& defence) { return defence.side != defence.owner; });
    return search;
}

}  // namespace

const Ship* nearest_hostile_ship(const Units& units, Row battle, PlayerId side, Vec2 from, double reach) {
    const Ship* nearest = nullptr;
    double nearest_gap = reach;
    for (const Ship& ship : units.ships) {
        if (ship.planet_row != battle || ship.side == side || ship.side == no_player) continue;
        const double gap = distance(ship.position, from);
        if (gap < nearest_gap) {
            nearest_gap = gap;
            nearest = &ship;
        }
    }
    return nearest;
}

std::optional<Sighting> sight(const Units& units, const Target& target) {
    const std::optional<Vec2> at = target_point(units, target);
    if (!at) return std::nullopt;
    // Of the units that can be aimed at, only ships move on their own.
    const Ship* ship = nullptr;
    if (const auto* handle = std::get_if<Handle<Ship>>(&target)) ship = units.ships.find(*handle);
    if (const auto* piloted = std::get_if<PilotedHandle>(&target)) ship = units.piloted_ships.find(piloted->ship);
    return Sighting{*at, ship ? ship->velocity : Vec2{}};
}

void retarget_as_attacker(World& world, Units& units, Ship& ship) {
    Search search(ship.position, attackers_reach);
    const auto is_no_attacker = [](const Ship& other) { return other.side != other.cache.attacker; };
    scan_ships(units.ships, false, ship, search, is_no_attacker);
    if (!units.piloted_ships.empty()) {
        aim_at(world, ship, search);
        search = Search(ship.position, attackers_reach);
        scan_ships(units.piloted_ships, true, ship, search, is_no_attacker);
    }
    scan_defences(units, ship, search, [](const Defence& defence) { return defence.side != no_player; });
    aim_at(world, ship, search);
}

void retarget_as_defender(World& world, Units& units, Ship& ship) {
    const Search search = search_as_defender(units, ship);
    ship.has_business = aim_at(world, ship, search) != defenders_reach;
}

void retarget_as_pilot(const Units& units, Ship& ship) {
    const Search search = search_as_defender(units, ship);
    if (search.has_found()) ship.target = search.found;
}

}  // namespace suns
