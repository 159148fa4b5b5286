#pragma once

#include <optional>

#include "combat/armour.h"
#include "combat/target.h"
#include "galaxy/planet.h"
#include "platform/collision.h"
#include "platform/timer.h"

namespace suns {

enum class TravelOrder { none, colonise, attack, transfer, moon_repair, guild_transfer };

/// What a ship knows of its planet. It lags a few frames behind on a planet that is not on view.
struct PlanetCache {
    double attack_countdown = 0;
    PlayerId attacker = no_player;
    double radius = 0;  ///< On screen.
    PlayerId owner = no_player;
};

inline PlanetCache cache_of(Planet planet, double scale) {
    return {planet.attack_countdown(), planet.attacker(), planet.radius() * scale, planet.owner()};
}

/// A factor of a ship's speed, which swells as it goes to warp.
struct Warp {
    double factor = 1;
    double target = 1;  ///< What it is easing toward.
};

/// Where a ship is counted as out in space.
struct Berth {
    Row row = home_row;
    PlayerId owner = no_player;  ///< Of that planet, when the ship was counted.
};

/// The frame of `ship_image` that a type VI hull wears; type VII's follows it.
inline constexpr int crusader_frame = 25;

/// A combat ship, or the piloted ship.
struct Ship {
    // Given by its creator.
    Row planet_row = home_row;
    PlayerId side = no_player;
    ShipType type = ShipType::type_i;  ///< As asked for; the set-up may cap it.
    PlayerId color_of = no_player;     ///< Whose colour it wears.
    bool is_piloted = false;
    bool colonist = false;          ///< The colonist ship.
    bool raider = false;            ///< Attacks, whoever the planet's attacker is.
    bool encounter_raider = false;  ///< An encounter's raider: fights at any time, and no tally counts its loss.
    bool flying_in = false;         ///< Still flying in from the room's edge.
    bool keeps_station = false;     ///< Keeps station over its launch point.
    double station_angle = 0;       ///< The direction of that point from the planet's centre.
    PlanetCache cache;

    // Worked out by its set-up, one frame later.
    int frame = 0;  ///< Of `ship_image`.
    Armour armour{350, 500};
    double damage = 1;        ///< The damage of its shots.
    int turret_count = 0;     ///< Turrets. Without any it has a forward gun.
    double cruise_speed = 0;  ///< Cruising speed.
    double acceleration = 0;  ///< Per frame, on each axis.
    double propulsion = 1;    ///< Its planet's factor of both.
    std::optional<Berth> berth;

    // Flight.
    Vec2 position;
    Vec2 velocity;
    Body body;                ///< Lies where the ship was before its last move.
    double wanted_angle = 0;  ///< The heading that it wants.
    Warp warp;
    double height = 0;             ///< The colonist ship's height above the rim.
    std::optional<Vec2> drawn_at;  ///< None in a frame in which it is not to be seen.
    double drawn_angle = 0;        ///< The colonist ship is drawn nose out, whatever its heading.
    Color tint;                    ///< Its tint in this frame.
    double cargo = 0;              ///< Cargo: the summed size of the wreck pieces picked up.

    // Weapons.
    Target target;                          ///< What it steers for. Kept until another is found, even when it is gone.
    bool has_business = true;               ///< A defender has found a target, or keeps station.
    std::array<Target, 11> turret_targets;  ///< What its turrets fire at, in turn.
    int turret_slot = 0;                    ///< The turret whose turn it is: a slot of `turret_targets`, from 1.

    // The player's orders.
    bool selected = false;        ///< Selected by the player.
    std::optional<Vec2> sent_to;  ///< Where he has sent it.
    TravelOrder order = TravelOrder::none;
    Row transfer_to = home_row;  ///< Of a transfer.

    Timer set_up{1};
    Timer weapons{3};
    Timer rocket_cooldown;
    Timer retarget;
    Timer cache_refresh;
    Timer battle_clock;  ///< An attacker warps out when it runs low.
    Timer patrol;        ///< When it has run out, an owner's ship lands.
    Timer travel;        ///< When it runs out, the ship arrives.
};

/// What the piloted ship has beyond a combat ship.
struct Cockpit {
    double engine_power = 1;  ///< Engine power, up to 10. There is no thrust at 1 or below.
    Vec2 ease_point;          ///< The point that the velocity moves, and that the ship eases toward.
    Timer gun_cooldown;
};

}  // namespace suns
