#include "combat/ship_flight.h"

#include "combat/outlines.h"
#include "combat/ship_effects.h"
#include "combat/ship_removal.h"
#include "combat/ship_targets.h"

namespace suns {
namespace {

// Distances in room pixels, the same at every scale of the view unless marked "x scale", which are multiplied by it.
constexpr double fly_in_reach = 900;           ///< x scale: an incoming wave stops flying in this near the centre.
constexpr double move_point_reach = 50;        ///< A ship sent to a point has come there this near to it.
constexpr double slow_warp_within = 2000;      ///< x scale: nearer the planet, a ship leaving gathers speed slowly.
constexpr double warped_away_beyond = 5000;    ///< x scale: a ship leaving is gone past this.
constexpr double idle_gone_beyond = 4500;      ///< x scale: an attacker with no battle to fight is gone past this.
constexpr double idle_warps_beyond = 1000;     ///< x scale, besides its propulsion: where it goes to warp.
constexpr double landing_depth = 10;           ///< x scale, within the planet's rim: a defender lands there.
constexpr double colonist_start = 1500;        ///< A colonist ship's height over the rim when it comes down anew,
constexpr double colonist_restart_below = 20;  ///< which it does when found lower than this,
constexpr double colonist_beams_from = 101;    ///< and stops sinking to beam at this height.

constexpr double fly_in_speed = 10;     ///< Room pixels a frame of an incoming wave.
constexpr double warp_out_clock = 700;  ///< Frames left on the battle clock when an attacker starts to leave.
constexpr double most_warp = 50;        ///< The warp goal of a ship rises no higher.

/// How close to the rim a ship circles the planet, in room pixels from it at every scale.
struct Range {
    double nearest;
    double farthest;
};
constexpr Range free_range{30, 1800};       ///< A ship that the player does not command.
constexpr Range commanded_range{20, 2500};  ///< A selected ship, or one sent to a point.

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

    double away_from_centre() const { return direction(world.centre(), ship.position); }
    double toward_centre() const { return direction(ship.position, world.centre()); }
};

double heading_of(const Ship& ship) { return ship.body.angle; }

void show(Flight& flight, Vec2 at, double angle) {
    flight.ship.body.scale = flight.scale;
    flight.ship.body.shape = &ship_outline(flight.ship.frame);
    if (flight.viewed) {
        flight.ship.drawn_at = at;
        flight.ship.drawn_angle = angle;
    }
}

bool has_travel_order(const Ship& ship) {
    using enum TravelOrder;
    return ship.order == colonise || ship.order == attack || ship.order == transfer;
}

/// An attack wave comes in from the room's edge, at ten pixels a frame, until it is near enough to fight.
void fly_in(Flight& flight) {
    Ship& ship = flight.ship;
    ship.cache.radius = flight.planet.radius() * flight.scale;
    ship.wanted_angle = flight.toward_centre();
    if (flight.distance <= fly_in_reach * flight.scale) {
        ship.flying_in = false;
        return;
    }
    ship.position += polar(fly_in_speed, ship.wanted_angle);
    ship.body.angle = ship.wanted_angle;
    ship.tint = colors::red;
    if (flight.viewed) emit_warp_trail(flight.world, ship.position, ship.wanted_angle, 10);
    show(flight, ship.position, ship.wanted_angle);
}

void raise_warp(Flight& flight, double by) {
    if (flight.ship.warp.target < most_warp) flight.ship.warp.target += by;
}

void show_warp_trail(Flight& flight) {
    if (flight.ship.warp.target > 5 && flight.viewed)
        emit_warp_trail(flight.world, flight.ship.position, flight.ship.wanted_angle, flight.ship.warp.factor);
}

/// Heads out to warp, slowly near the planet. True once the ship has gone.
bool warp_out(Flight& flight) {
    Ship& ship = flight.ship;
    ship.selected = false;
    ship.wanted_angle = flight.away_from_centre();
    raise_warp(flight, flight.distance < slow_warp_within * flight.scale ? 0.01 : 1);
    if (flight.distance > warped_away_beyond * flight.scale) {
        remove_ship(flight.world, flight.units, ship);
        return true;
    }
    show_warp_trail(flight);
    return false;
}

void follow_move_point(Ship& ship) {
    if (ship.sent_to && !within(ship.position, *ship.sent_to, move_point_reach))
        ship.wanted_angle = direction(ship.position, *ship.sent_to);
}

/// A free ship circles the planet close in; one that the player commands ranges farther and holds its patrol.
void turn_within(Flight& flight, Range range) {
    if (flight.distance < flight.radius + range.nearest) flight.ship.wanted_angle = flight.away_from_centre();
    if (flight.distance > flight.radius + range.farthest) flight.ship.wanted_angle = flight.toward_centre();
}

void keep_in_range(Flight& flight, double patrol_hold) {
    Ship& ship = flight.ship;
    if (!ship.selected && !ship.sent_to) return turn_within(flight, free_range);
    ship.patrol.add(patrol_hold);
    ship.keeps_station = true;
    turn_within(flight, commanded_range);
}

/// Holding the pointer on the planet lets the player's selected ship go.
void take_players_hold(Flight& flight) {
    const World& world = flight.world;
    Ship& ship = flight.ship;
    const bool lets_go = world.input.pointer.held && !world.menus.has_overlay() && flight.viewed && ship.selected &&
                         within(world.pointer.held_at, world.centre(), flight.radius);
    if (lets_go) ship.keeps_station = ship.selected = false;
    follow_move_point(ship);
}

/// A large attacker is drawn where it was when the frame began; every other ship where it has moved to.
void draw_in_place(Flight& flight, ShipRole role) {
    const bool lags = role == ShipRole::attacker && flight.ship.frame >= crusader_frame;
    show(flight, lags ? flight.ship.body.at : flight.ship.position, heading_of(flight.ship));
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
void steer_and_warp(Flight& flight) {
    steer_and_move(flight.world, flight.ship, flight.ship.warp.factor);
    ease(flight.ship.warp.factor, flight.ship.warp.target);
}

void fly_attacker(Flight& flight) {
    Ship& ship = flight.ship;
    const bool is_raider = ship.encounter_raider;
    if (std::floor(ship.cache.attack_countdown) <= 0 || is_raider) {
        if (ship.retarget.left() <= 0) {
            retarget_as_attacker(flight.world, flight.units, ship);
            ship.retarget.set(flight.world.random.uniform(17, 25));
        }
        if (ship.side == flight.world.player.id) take_players_hold(flight);
        keep_in_range(flight, 1.1);
    } else {
        ship.selected = false;
        ship.wanted_angle = flight.away_from_centre();
        if (flight.distance > idle_gone_beyond * flight.scale) return remove_ship(flight.world, flight.units, ship);
        if (flight.distance > idle_warps_beyond * flight.scale + ship.propulsion) {
            raise_warp(flight, 1);
            show_warp_trail(flight);
        }
    }
    if (ship.travel.left() > 0 && !is_raider) {
        ship.selected = false;
        ship.wanted_angle = flight.away_from_centre();
    }
    if (ship.battle_clock.left() <= warp_out_clock && warp_out(flight)) return;
    steer_and_warp(flight);
    draw_in_place(flight, ShipRole::attacker);
}

/// A ship sent to the moon arms its turrets: the first empty one, or all four anew.
bool repair_moon(Flight& flight) {
    Ship& ship = flight.ship;
    const Vec2 moon = flight.world.view.moon_centre;
    ship.wanted_angle = direction(ship.position, moon);
    if (!within(ship.position, moon, flight.planet.moon_radius() * flight.scale)) return false;
    const auto turrets = flight.planet.moon_turret_hp();
    const auto empty = std::ranges::find_if(turrets, [](double hp) { return hp <= 0; });
    if (empty != turrets.end()) {
        *empty += moon_turret_hp;
    } else {
        fill(turrets, moon_turret_hp);
    }
    remove_ship(flight.world, flight.units, ship);
    return true;
}

void fly_defender(Flight& flight) {
    Ship& ship = flight.ship;
    if (ship.retarget.left() <= 0) {
        retarget_as_defender(flight.world, flight.units, ship);
        ship.retarget.set(flight.world.random.uniform(17, 35));
    }
    if (ship.keeps_station) {
        ship.has_business = true;
        ship.wanted_angle = direction(ship.position, flight.world.centre() + polar(flight.radius, ship.station_angle));
    }
    if (ship.side == flight.planet.owner() && flight.distance < flight.radius - landing_depth * flight.scale)
        return remove_ship(flight.world, flight.units, ship);
    if (!ship.has_business) {
        ship.wanted_angle = flight.toward_centre();
    } else {
        follow_move_point(ship);
        keep_in_range(flight, 1);
    }
    if (ship.travel.left() > 0) ship.wanted_angle = flight.away_from_centre();
    if (ship.battle_clock.left() > 0) ship.battle_clock.add(1);
    if (ship.patrol.is_idle()) ship.wanted_angle = flight.toward_centre();
    if (ship.order == TravelOrder::moon_repair && repair_moon(flight)) return;
    steer_and_move(flight.world, ship, 1);
    draw_in_place(flight, ShipRole::defender);
}

void fly_stray(Flight& flight) {
    if (warp_out(flight)) return;
    steer_and_warp(flight);
    draw_in_place(flight, ShipRole::stray);
}

/// Comes down over the planet and beams until the planet is the player's, then sinks onto it. It waits while its
/// planet is not on view, and leaves once the colonisation has come to nothing.
void fly_colonist(Flight& flight) {
    Ship& ship = flight.ship;
    const bool is_won = flight.planet.owner() == flight.world.player.id;
    if (!is_won && flight.planet.colonisation_countdown() <= 0) return fly_stray(flight);
    if (!flight.viewed) return;
    if (is_won) {
        if (ship.height > 0) --ship.height;
        if (ship.height <= tolerance) return remove_ship(flight.world, flight.units, ship);
    } else {
        if (ship.height < colonist_restart_below) ship.height = colonist_start;
        if (ship.height > colonist_beams_from) --ship.height;
        if (ship.height <= colonist_beams_from + tolerance) emit_colonising_beam(flight.world, ship.position);
    }
    ship.position = flight.world.centre() + polar(flight.radius + ship.height, ship.station_angle);
    show(flight, ship.position, ship.station_angle);
}

double engine_power(ShipType type) {
    const int number = number_of(type);
    return type >= ShipType::type_vi ? number * 1.4 : number / 2.0;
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
        case 1: tint = view.first_color; break;
        case 3: tint = colors::purple; break;
        case 4: tint = colors::aqua; break;
        case 2:
        case 5:
        case 6:
        case 7: tint = colors::red; break;
        default: break;
    }
    if (ship.side == ship.cache.attacker) tint = view.first_color;
    if (ship.side == ship.cache.owner) tint = view.second_color;
    if (ship.side == no_player) tint = view.first_color;
    return tint;
}

void fly_ship(World& world, Units& units, Ship& ship) {
    ship.drawn_at.reset();
    if (ship.set_up.left() > 0) return;
    const Planet planet = world.grid[ship.planet_row];
    ship.body.at = ship.position;
    ship.tint = planet.first_color();
    Flight flight{world,
                  units,
                  ship,
                  planet,
                  world.scale(),
                  ship.cache.radius,
                  distance(ship.position, world.centre()),
                  world.view.shows(ship.planet_row)};
    if (ship.flying_in) return fly_in(flight);
    if (ship.cache.attacker <= no_player || !world.scenery.had_backdrop) return;

    if (flight.viewed)
        emit_engine_trail(world, ship.position, heading_of(ship), engine_power(ship.type),
                          0.01 / engine_power(ship.type));
    const ShipRole role = role_of(ship);
    if (role == ShipRole::colonist) return fly_colonist(flight);

    if (has_travel_order(ship) && ship.cache.attack_countdown <= 5) return remove_ship(world, units, ship);
    ship.tint = ship.selected ? colors::red : side_tint(world, ship, ship.tint);
    switch (role) {
        case ShipRole::attacker: return fly_attacker(flight);
        case ShipRole::defender: return fly_defender(flight);
        default: return fly_stray(flight);
    }
}

}  // namespace suns
