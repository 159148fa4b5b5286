#include "combat/ship_flight.h"

#include "combat/outlines.h"
#include "combat/ship_effects.h"
#include "combat/ship_removal.h"
#include "combat/ship_targets.h"

namespace suns {
namespace {

// Distances in room pixels at every scale of the view, unless multiplied by it.
constexpr double fly_in_reach = 900;  ///< x scale
constexpr double fly_in_speed = 10;
constexpr double colonist_start = 1500;
constexpr double colonist_beams_from = 101;
constexpr double move_point_reach = 50;
constexpr double warp_out_clock = 700;
constexpr double most_warp = 50;

/// What every rule of one ship's frame reads.
struct Flight {
    World& world;
    Units& units;
    Ship& ship;
    Planet planet;
    double scale;     ///< The planet view's scale.
    double radius;    ///< The planet's radius on screen, as the ship last saw it.
    double distance;  ///< The ship's distance from the planet's centre before it moves.
    bool viewed;      ///< The ship's battle is seen.

    double away() const { return direction(world.centre(), ship.position); }
    double home() const { return direction(ship.position, world.centre()); }
};

double heading_of(const Ship& ship) { return ship.body.angle; }

void show(Flight& f, Vec2 at, double angle) {
    f.ship.body.scale = f.scale;
    f.ship.body.shape = &ship_outline(f.ship.frame);
    if (f.viewed) {
        f.ship.drawn_at = at;
        f.ship.drawn_angle = angle;
    }
}

bool has_travel_order(const Ship& ship) {
    using enum TravelOrder;
    return ship.order == colonise || ship.order == attack || ship.order == transfer;
}

/// An attack wave comes in from the room's edge, at ten pixels a frame, until it is near enough to fight.
void fly_in(Flight& f) {
    Ship& ship = f.ship;
    ship.cache.radius = f.planet.radius() * f.scale;
    ship.wanted_angle = f.home();
    if (f.distance <= fly_in_reach * f.scale) {
        ship.flying_in = false;
        return;
    }
    ship.position += polar(fly_in_speed, ship.wanted_angle);
    ship.body.angle = ship.wanted_angle;
    ship.tint = colors::red;
    if (f.viewed) emit_warp_trail(f.world, ship.position, ship.wanted_angle, 10);
    show(f, ship.position, ship.wanted_angle);
}

void raise_warp(Flight& f, double by) {
    if (f.ship.warp.warp_target < most_warp) f.ship.warp.warp_target += by;
}

void show_warp_trail(Flight& f) {
    if (f.ship.warp.warp_target > 5 && f.viewed)
        emit_warp_trail(f.world, f.ship.position, f.ship.wanted_angle, f.ship.warp.warp_factor);
}

/// Heads out to warp, slowly near the planet. True once the ship has gone.
bool warp_out(Flight& f) {
    Ship& ship = f.ship;
    ship.selected = false;
    ship.wanted_angle = f.away();
    raise_warp(f, f.distance < 2000 * f.scale ? 0.01 : 1);
    if (f.distance > 5000 * f.scale) {
        remove_ship(f.world, f.units, ship);
        return true;
    }
    show_warp_trail(f);
    return false;
}

void follow_move_point(Ship& ship) {
    if (ship.sent_to && !within(ship.position, *ship.sent_to, move_point_reach))
        ship.wanted_angle = direction(ship.position, *ship.sent_to);
}

/// A free ship circles the planet close in; one that the player commands ranges farther and holds its patrol.
void keep_in_range(Flight& f, double patrol_hold) {
    Ship& ship = f.ship;
    if (!ship.selected && !ship.sent_to) {
        if (f.distance < f.radius + 30) ship.wanted_angle = f.away();
        if (f.distance > f.radius + 1800) ship.wanted_angle = f.home();
        return;
    }
    ship.patrol.add(patrol_hold);
    ship.keeps_station = true;
    if (f.distance < f.radius + 20) ship.wanted_angle = f.away();
    if (f.distance > f.radius + 2500) ship.wanted_angle = f.home();
}

/// Holding the pointer on the planet lets the player's selected ship go.
void take_players_hold(Flight& f) {
    const World& world = f.world;
    Ship& ship = f.ship;
    const bool lets_go = world.input.pointer.held && !world.menus.has_overlay() && f.viewed && ship.selected &&
                         within(world.pointer.held_at, world.centre(), f.radius);
    if (lets_go) ship.keeps_station = ship.selected = false;
    follow_move_point(ship);
}

/// A large attacker is drawn where it was when the frame began; every other ship where it has moved to.
void draw_in_place(Flight& f, ShipRole role) {
    const bool lags = role == ShipRole::attacker && f.ship.frame >= crusader_frame;
    show(f, lags ? f.ship.body.at : f.ship.position, heading_of(f.ship));
}

/// Turns the heading toward `wanted_angle` and speeds up toward the cruising speed, each axis on its own, then moves by
/// the velocity times `warp`.
void steer_and_move(World& world, Ship& ship, double warp) {
    double& heading = ship.body.angle;
    heading += std::sin(radians(ship.wanted_angle - heading)) * world.random.uniform(1, 2) * ship.cruise_speed * warp;
    heading = std::fmod(heading + 360, 360);

    const double f = ship.propulsion;
    const Vec2 goal = polar(ship.cruise_speed * f, heading);
    const auto approach = [step = ship.acceleration * f](double& velocity, double target) {
        if (velocity < target) {
            velocity += step;
        } else if (velocity > target) {
            velocity -= step;
        }
    };
    approach(ship.velocity.x, goal.x);
    approach(ship.velocity.y, goal.y);
    ship.position += ship.velocity * (world.scale() * warp);
}

/// Attackers and strays fly at their warp factor, which eases toward its goal; defenders fly without it.
void steer_and_warp(Flight& f) {
    steer_and_move(f.world, f.ship, f.ship.warp.warp_factor);
    ease(f.ship.warp.warp_factor, f.ship.warp.warp_target);
}

void fly_attacker(Flight& f) {
    Ship& ship = f.ship;
    const bool is_raider = ship.encounter_raider;
    if (std::floor(ship.cache.attack_countdown) <= 0 || is_raider) {
        if (ship.retarget.left() <= 0) {
            retarget_as_attacker(f.world, f.units, ship);
            ship.retarget.set(f.world.random.uniform(17, 25));
        }
        if (ship.side == f.world.player.id) take_players_hold(f);
        keep_in_range(f, 1.1);
    } else {
        ship.selected = false;
        ship.wanted_angle = f.away();
        if (f.distance > 4500 * f.scale) return remove_ship(f.world, f.units, ship);
        if (f.distance > 1000 * f.scale + ship.propulsion) {
            raise_warp(f, 1);
            show_warp_trail(f);
        }
    }
    if (ship.travel.left() > 0 && !is_raider) {
        ship.selected = false;
        ship.wanted_angle = f.away();
    }
    if (ship.battle_clock.left() <= warp_out_clock && warp_out(f)) return;
    steer_and_warp(f);
    draw_in_place(f, ShipRole::attacker);
}

/// A ship sent to the moon arms its turrets: the first empty one, or all four anew.
bool repair_moon(Flight& f) {
    Ship& ship = f.ship;
    const Vec2 moon = f.world.view.moon_centre;
    ship.wanted_angle = direction(ship.position, moon);
    if (!within(ship.position, moon, f.planet.moon_radius() * f.scale)) return false;
    const auto turrets = f.planet.moon_turret_hp();
    const auto empty = std::ranges::find_if(turrets, [](double hp) { return hp <= 0; });
    if (empty != turrets.end()) {
        *empty += moon_turret_hp;
    } else {
        fill(turrets, moon_turret_hp);
    }
    remove_ship(f.world, f.units, ship);
    return true;
}

void fly_defender(Flight& f) {
    Ship& ship = f.ship;
    if (ship.retarget.left() <= 0) {
        retarget_as_defender(f.world, f.units, ship);
        ship.retarget.set(f.world.random.uniform(17, 35));
    }
    if (ship.keeps_station) {
        ship.has_business = true;
        ship.wanted_angle = direction(ship.position, f.world.centre() + polar(f.radius, ship.station_angle));
    }
    if (ship.side == f.planet.owner() && f.distance < f.radius - 10 * f.scale)
        return remove_ship(f.world, f.units, ship);
    if (!ship.has_business) {
        ship.wanted_angle = f.home();
    } else {
        follow_move_point(ship);
        keep_in_range(f, 1);
    }
    if (ship.travel.left() > 0) ship.wanted_angle = f.away();
    if (ship.battle_clock.left() > 0) ship.battle_clock.add(1);
    if (ship.patrol.is_idle()) ship.wanted_angle = f.home();
    if (ship.order == TravelOrder::moon_repair && repair_moon(f)) return;
    steer_and_move(f.world, ship, 1);
    draw_in_place(f, ShipRole::defender);
}

void fly_stray(Flight& f) {
    if (warp_out(f)) return;
    steer_and_warp(f);
    draw_in_place(f, ShipRole::stray);
}

/// Comes down over the planet and beams until the planet is the player's, then sinks onto it. It waits while its
/// planet is not on view, and leaves once the colonisation has come to nothing.
void fly_colonist(Flight& f) {
    Ship& ship = f.ship;
    const bool is_won = f.planet.owner() == f.world.player.id;
    if (!is_won && f.planet.colonisation_countdown() <= 0) return fly_stray(f);
    if (!f.viewed) return;
    if (is_won) {
        if (ship.height > 0) --ship.height;
        if (ship.height <= tolerance) return remove_ship(f.world, f.units, ship);
    } else {
        if (ship.height < 20) ship.height = colonist_start;
        if (ship.height > colonist_beams_from) --ship.height;
        if (ship.height <= colonist_beams_from + tolerance) emit_colonising_beam(f.world, ship.position);
    }
    ship.position = f.world.centre() + polar(f.radius + ship.height, ship.station_angle);
    show(f, ship.position, ship.station_angle);
}

double engine_power(ShipType type) {
    const int number = number_of(type);
    return type >= ShipType::crusader ? number * 1.4 : number / 2.0;
}

}  // namespace

ShipRole role_of(const Ship& ship) {
    if (ship.colonist) return ShipRole::colonist;
    if (ship.side == ship.cache.attacker || ship.raider) return ShipRole::attacker;
    if (ship.side == ship.cache.owner) return ShipRole::defender;
    return ShipRole::stray;
}

Color side_tint(const World& world, const Ship& ship, Color tint) {
    const View& view = world.view;
    switch (static_cast<std::int64_t>(ship.color_of)) {
        case 0:
        case 1: tint = view.light_color; break;
        case 3: tint = colors::purple; break;
        case 4: tint = colors::aqua; break;
        case 2:
        case 5:
        case 6:
        case 7: tint = colors::red; break;
        default: break;
    }
    if (ship.side == ship.cache.attacker) tint = view.light_color;
    if (ship.side == ship.cache.owner) tint = view.dark_color;
    if (ship.side == no_player) tint = view.light_color;
    return tint;
}

void fly_ship(World& world, Units& units, Ship& ship) {
    ship.drawn_at.reset();
    if (ship.set_up.left() > 0) return;
    const Planet planet = world.grid[ship.planet_row];
    ship.body.at = ship.position;
    ship.tint = planet.light_color();
    Flight f{world,
             units,
             ship,
             planet,
             world.scale(),
             ship.cache.radius,
             distance(ship.position, world.centre()),
             world.view.shows(ship.planet_row)};
    if (ship.flying_in) return fly_in(f);
    if (ship.cache.attacker <= no_player || !world.scenery.had_backdrop) return;

    if (f.viewed)
        emit_engine_trail(world, ship.position, heading_of(ship), engine_power(ship.type),
                          0.01 / engine_power(ship.type));
    const ShipRole role = role_of(ship);
    if (role == ShipRole::colonist) return fly_colonist(f);

    if (has_travel_order(ship) && ship.cache.attack_countdown <= 5) return remove_ship(world, units, ship);
    ship.tint = ship.selected ? colors::red : side_tint(world, ship, ship.tint);
    switch (role) {
        case ShipRole::attacker: return fly_attacker(f);
        case ShipRole::defender: return fly_defender(f);
        default: return fly_stray(f);
    }
}

}  // namespace suns
