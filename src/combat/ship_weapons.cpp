#include "combat/ship_weapons.h"

#include "combat/battle_effects.h"
#include "combat/laser.h"
#include "combat/rocket.h"
#include "combat/ship_targets.h"

namespace suns {
namespace {

constexpr double weapons_reach = 350;  ///< x scale
constexpr double aim_lead_frames = 20;
constexpr double gun_cone = 25;  ///< Degrees off the wanted heading within which the nose gun and rockets fire.
constexpr int bolt_frames = 30;
constexpr int rocket_frames = 150;
constexpr int gun_frames = 5;  ///< Times the ship's base interval.
constexpr int cooldown_frames = 50;

double heading_of(const Ship& ship) { return ship.body.angle; }

bool is_at_rest(World& world, const Ship& ship) {
    const bool is_owners = ship.side == world.grid[ship.planet_row].owner();
    return (ship.patrol.is_idle() && is_owners) || ship.side == no_player;
}

/// A unit fills the turrets' sights when it is of the ship's planet, of another side than the ship's and not nobody's,
/// and in reach.
struct Sights {
    const Ship& ship;
    double reach;
    std::array<Target, 11>& slots;
    std::size_t taken = 0;

    bool qualifies(Row planet_row, PlayerId side, Vec2 at) const {
        return planet_row == ship.planet_row && side != ship.side && side != no_player &&
               within(ship.position, at, reach + tolerance);
    }
    void take(Target target) {
        if (taken < slots.size()) slots[taken++] = target;
    }
};

void fill_sights(World& world, const Units& units, Ship& ship) {
    ship.turret_targets.fill({});
    Sights sights{ship, weapons_reach * world.scale(), ship.turret_targets};
    for (const Ship& other : units.ships) {
        if (&other != &ship && sights.qualifies(other.planet_row, other.side, other.position)) {
            sights.take(units.ships.handle_of(other));
        }
    }
    if (!ship.is_piloted) {
        for (const Ship& other : units.piloted_ships) {
            if (sights.qualifies(other.planet_row, other.side, other.position)) {
                sights.take(PilotedHandle{units.piloted_ships.handle_of(other)});
            }
        }
    }
    for (const Defence& defence : units.defences) {
        if (sights.qualifies(defence.planet_row, defence.side, defence.position)) {
            sights.take(units.defences.handle_of(defence));
        }
    }
    if (!world.view.shows(ship.planet_row)) return;
    for (const MoonTurret& turret : units.moon_turrets) {
        if (sights.qualifies(turret.planet_row, turret.side, turret.position)) {
            sights.take(units.moon_turrets.handle_of(turret));
        }
    }
}

void fire_bolt(World& world, Units& units, const Ship& ship, Vec2 at, double heading) {
    play_shot(world, ship.planet_row);
    fire_laser(world, units, {ship.planet_row, ship.side, ship.damage, at, heading, bolt_frames});
}

/// Each turret in turn, one a tick; the sights are filled anew after the last turret but one.
void fire_turret(World& world, Units& units, Ship& ship) {
    if (ship.turret_slot <= ship.turret_count) {
        ++ship.turret_slot;
    } else {
        ship.turret_slot = 1;
        fill_sights(world, units, ship);
    }
    const std::optional<Sighting> target = sight(units, ship.turret_targets[ship.turret_slot - 1]);
    if (target) {
        const double s = world.scale();
        const Vec2 aim = target->at + target->velocity * (aim_lead_frames * s);
        const Vec2 muzzle = ship.position + polar(2.5 * number_of(ship.type) * s, 36.0 * ship.turret_slot);
        fire_bolt(world, units, ship, muzzle, direction(muzzle, aim));
    }
    ship.weapons.set(3);
}

/// The nose gun and the rockets fire only at a target in reach, with the ship turned nearly the way it wants.
bool has_aim(World& world, const Units& units, const Ship& ship) {
    const std::optional<Sighting> target = sight(units, ship.target);
    return target && angle_between(ship.wanted_angle, heading_of(ship)) < gun_cone &&
           within(ship.position, target->at, weapons_reach * world.scale() + tolerance);
}

void fire_salvo(World& world, Units& units, Ship& ship) {
    if (!ship.rocket_cooldown.is_idle()) return;
    for (int rockets = static_cast<int>(world.random.whole(1, ship.turret_count)); rockets > 0; --rockets) {
        if (has_aim(world, units, ship)) {
            fire_rocket(world, units,
                        {ship.planet_row, ship.side, ship.damage, ship.position, heading_of(ship), rocket_frames});
        }
    }
    ship.rocket_cooldown.set(cooldown_frames * 3);
}

}  // namespace

void fire_weapons(World& world, Units& units, Ship& ship) {
    if (is_at_rest(world, ship)) return;
    if (ship.turret_count > 0) {
        fire_turret(world, units, ship);
        fire_salvo(world, units, ship);
    } else {
        if (has_aim(world, units, ship)) fire_bolt(world, units, ship, ship.position, heading_of(ship));
        ship.weapons.set(gun_frames * 3);
    }
}

}  // namespace suns
