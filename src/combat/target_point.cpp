/*
 * Turns a target handle into the present position of its unit, by picking the pool from the
 * handle's type and looking the unit up there.
 */
#include "combat/target_point.h"

namespace suns {
namespace {

template <class T>
std::optional<Vec2> point_in(const Pool<T>& pool, Handle<T> handle) {
    const T* unit = pool.find(handle);
    return unit ? std::optional(unit->position) : std::nullopt;
}

}  // namespace

std::optional<Vec2> target_point(const Units& units, const Target& target) {
    // One overload stands for each alternative of `Target`, with no catch-all, so an alternative
    // added there will not compile until it is handled here. `PilotedHandle` wraps a plain ship
    // handle; its own type is what leads to the other pool.
    struct Visitor {
        const Units& units;
        std::optional<Vec2> operator()(std::monostate) const { return std::nullopt; }
        std::optional<Vec2> operator()(Handle<Ship> ship) const { return point_in(units.ships, ship); }
        std::optional<Vec2> operator()(PilotedHandle ship) const { return point_in(units.piloted_ships, ship.ship); }
        std::optional<Vec2> operator()(Handle<Defence> defence) const { return point_in(units.defences, defence); }
        std::optional<Vec2> operator()(Handle<MoonTurret> turret) const { return point_in(units.moon_turrets, turret); }
        std::optional<Vec2> operator()(Handle<Asteroid> asteroid) const { return point_in(units.asteroids, asteroid); }
    };
    return std::visit(Visitor{units}, target);
}

}  // namespace suns
