/*
 * Flies trade and refugee ships from their planet's rim outward and, for trade ships, back again,
 * and pays the planet when the run ends. A ship's place is a height above the rim along its fixed
 * station angle; the `outbound` timer decides whether that height grows or shrinks. Each ship has
 * a coarse tick every five frames, which also decides whether it is flown and drawn on the frames
 * between. Every ending passes through `destroy_trade_ship`, which keeps the planet's flight
 * counts in step, so nothing else here removes a ship from the pool.
 */
#include "combat/trade_ship.h"

#include "combat/asteroid.h"
#include "combat/debris.h"
#include "combat/explosion.h"
#include "combat/outlines.h"
#include "combat/ship_effects.h"
#include "combat/weighted.h"
#include "galaxy/images.h"
#include "galaxy/sounds.h"

namespace suns {
namespace {

constexpr int tick_frames = 5;  ///< Frames between two ticks.

struct Hull {
    double hp;
    double blast_speed;  ///< How fast its explosion spreads.
};

/// Types I to V.
constexpr std::array<Hull, 5> hulls{{{30, 0.2}, {50, 0.3}, {70, 0.7}, {210, 1}, {550, 1.3}}};

/// Where the warp factor swells, in pixels from the room's centre at scale 1.
struct WarpBand {
    double band_inner;
    double band_outer;
};
constexpr WarpBand outbound_band{750, 5000};
constexpr WarpBand homebound_band{3000, 8000};

bool is_trade(const TradeShip& ship) { return !ship.refugee; }
// Homebound simply means that the outward countdown is no longer running.
bool is_homebound(const TradeShip& ship) { return !ship.outbound.is_running(); }

Vec2 point_of(const World& world, const TradeShip& ship) {
    return world.centre() + polar((ship.radius + ship.height) * world.scale(), ship.station_angle);
}

void place(World& world, TradeShip& ship) { ship.body.at = point_of(world, ship); }

/// The hull drawn by the odds of its planet's fleets, in the family of the owner's side.
void set_up(World& world, Units& units, TradeShip& ship) {
    const Planet planet = world.grid[ship.planet_row];
    // Each side owns five consecutive frames. Owner 2 has offset 5, so a draw of 3 gives mode 8:
    // type III, 70 hp, frame 7. Owners 5 to 7 land above 20 and get no type; from owner 8 on the
    // offset is not added, and the ship keeps modes 1 to 5.
    const double colour_offset = (to_number(ship.owner) - 1) * 5;
    int mode = 1 + draw_weighted(world.random, {12, 8, 5, 2, 1});
    if (colour_offset <= 30) mode += static_cast<int>(colour_offset);
    if (mode >= 1 && mode <= 20) {
        const int type = (mode - 1) % 5 + 1;
        ship.type = ShipType{type};
        ship.hp = hulls[type - 1].hp;
        ship.cruise_speed = 2 * (1 + planet.speed_research() / 50);
        ship.frame = mode - 1;
    } else {
        // A ship of no faction and no player: it flies as the smallest of the players' hulls, and pays nothing.
        ship.frame = 0;
    }
    ship.left_under_attack = planet.attack_countdown() <= 5;
    ship.radius = planet.radius() * world.scale();
    ship.propulsion = 1 + planet.speed_research() / 50;
    ship.tint = planet.first_color();
    ship.body = {.shape = &ship_outline(ship.frame), .at = ship.body.at, .angle = 0, .scale = 1};

    if (!is_trade(ship) || !ship.type) return;
    // A reference into the planet's own count. With 3 ships of this type owned and 3 already
    // flying, the count rises to 4 and the new ship is destroyed at once. Refugee and typeless
    // ships have returned before this and are not counted by type.
    double& flying = planet.flight(*ship.type);
    if (++flying > planet.ships(*ship.type)) destroy_trade_ship(world, units, ship);
}

/// Every fifth frame: the untended ships' whole step, the tended ones' floored share.
void tick(World& world, Units& units, TradeShip& ship) {
    const Planet planet = world.grid[ship.planet_row];
    ship.radius = planet.radius() * world.scale();
    const double pace = ship.cruise_speed * ship.frames_per_step * ship.warp.factor;
    // The step is floored, so a pace below 1 leaves a homebound ship where it is on this tick.
    if (is_homebound(ship)) {
        ship.height -= std::floor(pace);
    } else {
        ship.height += std::floor(pace * ship.propulsion);
    }
    ship.frames_per_step = 1;
    place(world, ship);

    const bool is_close_home = is_homebound(ship) && ship.height < 50 && ship.run.left() > 1;
    // Cutting the run to 1 brings its end forward, and `run_timers` then pays the income and
    // removes the ship. A run already down to 1 is not set again for being close to home.
    if (ship.left_under_attack || is_close_home) ship.run.set(1);
    // Drawing turns the image by this flag, so a ship may fly homeward for a few frames before it
    // is seen to turn.
    ship.is_turned_home = is_homebound(ship);

    const Row row = ship.planet_row;
    // Without a backdrop no ship is flown or drawn between ticks. With one, ships of the pass row,
    // the viewed planet and the home planet are; the others save up frames, and their next tick
    // steps with a factor of 1 + 5 = 6.
    ship.moves_every_frame = false;
    if (world.scenery.had_backdrop) {
        ship.moves_every_frame = row == world.economy.pass_row || row == world.view.planet_on_view || row == home_row;
        if (!ship.moves_every_frame) ship.frames_per_step += tick_frames;
    }
    // This ending pays nothing, and it returns before the timer is set again, as the ship is gone.
    // Refugee ships fly on.
    if (is_trade(ship) && planet.attack_countdown() <= 10) return destroy_trade_ship(world, units, ship);
    ship.tick.set(tick_frames);
}

void pay_income(World& world, TradeShip& ship) {
    if (!ship.type) return;
    const Planet planet = world.grid[ship.planet_row];
    // A gauge of 10 on a type III ship is worth 150: the planet gains 1200 to 1320 resources and
    // 150 to 165 of each stock, every amount with its own draw.
    const double worth = ship.resource_gauge * number_of(*ship.type) * 5;
    Random& random = world.random;
    planet.resources() += std::floor(random.uniform(1, 1.1) * worth * 8);
    for (double& stock : planet.stocks()) stock += std::floor(random.uniform(1, 1.1) * worth);
}

void run_timers(World& world, Units& units, TradeShip& ship) {
    // The run is looked at first, so a ship whose time is up is paid for and removed before any
    // other handler touches it. Set-up can destroy the ship too, hence the question to the pool
    // before the tick.
    if (ship.run.tick()) {
        pay_income(world, ship);
        return destroy_trade_ship(world, units, ship);
    }
    ship.outbound.tick();
    if (ship.set_up.tick()) set_up(world, units, ship);
    if (units.trade_ships.holds(ship) && ship.tick.tick()) tick(world, units, ship);
}

void wreck(World& world, Units& units, TradeShip& ship) {
    if (world.view.shows(ship.planet_row)) {
        // A ship without a type explodes like the smallest hull.
        const double blast_speed = ship.type ? hulls[number_of(*ship.type) - 1].blast_speed : hulls[0].blast_speed;
        explode(world, ship.body.at, {.speed = blast_speed});
    }
    destroy_trade_ship(world, units, ship);
}

/// False once the hit has ended it.
bool take_hit(World& world, Units& units, TradeShip& ship, double damage) {
    ship.hp -= damage;
    if (ship.hp > 0) return true;
    wreck(world, units, ship);
    return false;
}

void collide(World& world, Units& units, TradeShip& ship) {
    const Row row = ship.planet_row;
    Contacts& contacts = units.contacts;
    contacts.asteroids.each_touching(row, ship.body, [&](const Asteroid& asteroid) {
        return take_hit(world, units, ship, contact_damage(asteroid));
    });
    // A rock may have ended the ship, and then no bolt may be spent on it.
    if (!units.trade_ships.holds(ship)) return;
    contacts.lasers.each_touching(row, ship.body, [&](Laser& bolt) {
        if (bolt.side == ship.side) return true;
        // The bolt goes before the damage is dealt, so it cannot hit a second time; it costs 1 hp
        // whatever damage it carries.
        units.lasers.remove(bolt);
        return take_hit(world, units, ship, 1);
    });
}

/// What its drawing handler does but draw: a step of this frame, the warp, its sound and trail.
void fly(World& world, TradeShip& ship) {
    const double s = world.scale();
    const BattleSounds sounds = world.battle_sounds();
    sounds.follow_view(trade_warp_sound);
    const bool homebound = is_homebound(ship);
    const double pace = ship.cruise_speed * ship.frames_per_step * ship.propulsion * ship.warp.factor;
    ship.height += homebound ? -pace : pace;
    // Saved-up frames are spent once; both this step and the tick reset them.
    ship.frames_per_step = 1;

    const Planet planet = world.grid[ship.planet_row];
    const WarpBand band = homebound ? homebound_band : outbound_band;
    const double from_centre = distance(ship.body.at, world.centre());
    const double warp_goal = (1 + planet.speed_research()) * 2;
    // The distance is that of the last placing, before this frame's step. At scale 0.5 the outward
    // band runs from 375 to 2500 pixels.
    const bool is_in_band = band.band_inner * s < from_centre && from_centre < band.band_outer * s;
    ship.warp.target = is_in_band ? warp_goal : 1;
    // Away from the view the warp factor stays as it is and the body waits for the next tick to be
    // placed.
    if (!world.view.shows(ship.planet_row)) return;

    ease(ship.warp.factor, ship.warp.target);
    // One try per ship, 170 pixels before the band at scale 1, whether or not the sound starts. It
    // needs a speed research above 2, as (1 + 2) * 2 is just 6.
    if (!ship.warp_sound_tried && from_centre > (band.band_inner - 170) * s) {
        if (warp_goal > 6) sounds.start_alone(ship.planet_row, trade_warp_sound, 3);
        ship.warp_sound_tried = true;
    }
    if (ship.warp.factor > 2) emit_warp_trail(world, ship.body.at, ship.station_angle, ship.warp.factor);
    place(world, ship);
}

}  // namespace

void destroy_trade_ship(World& world, Units& units, TradeShip& ship) {
    // Makes a second call harmless: the counts are not reduced twice for one ship.
    if (!units.trade_ships.holds(ship)) return;
    const Planet planet = world.grid[ship.planet_row];
    // Undoes what was counted at creation and at set-up. A ship destroyed before it has a type
    // gives back the total alone.
    if (is_trade(ship)) {
        take(planet.flight_total());
        if (ship.type) take(planet.flight(*ship.type));
    }
    unload_cargo(planet, ship.cargo);
    units.trade_ships.remove(ship);
}

void run_trade_ship_timers(World& world, Units& units) {
    // Handlers may remove the ship being visited, so this walk relies on the pool allowing removal
    // during iteration.
    for (TradeShip& ship : units.trade_ships) run_timers(world, units, ship);
}

void collide_trade_ships(World& world, Units& units) {
    for (TradeShip& ship : units.trade_ships) collide(world, units, ship);
}

void fly_trade_ships(World& world, Units& units) {
    for (TradeShip& ship : units.trade_ships) {
        if (ship.moves_every_frame) fly(world, ship);
    }
}

void draw_trade_ships(const World& world, const Units& units, Canvas& canvas) {
    for (const TradeShip& ship : units.trade_ships) {
        if (!ship.moves_every_frame || !world.view.shows(ship.planet_row)) continue;
        canvas.image(
            ship_image, ship.frame, ship.body.at,
            {.scale = world.scale(), .angle = ship.station_angle + (ship.is_turned_home ? 180 : 0), .tint = ship.tint});
    }
}

}  // namespace suns
