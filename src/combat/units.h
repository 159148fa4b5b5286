#pragma once

#include "combat/ship.h"
#include "combat/touching.h"

// The battles of all planets share one space, centred on the room. Units have these in common:
//   planet_row  the row of the planet whose battle it belongs to
//   enemy         its side: the id of whoever it fights for
//   body          what collisions see of it; its angle is the unit's heading
// and, where others aim at it, `position`, its position, and `velocity`, its velocity before the planet view's scale.

namespace suns {

/// A trade ship or a refugee ship. It flies a straight line out from its planet, and belongs to no side.
struct TradeShip {
    static constexpr PlayerId side = no_player;

    Row planet_row = home_row;
    bool refugee = false;        ///< A refugee, who never turns back and is not counted in flight.
    PlayerId owner = no_player;  ///< Of its planet, at launch.
    double resource_gauge = 0;   ///< Its planet's resource gauge at launch, which sets its income.
    double station_angle = 0;    ///< The direction of its line.

    std::optional<ShipType> type;  ///< None before its set-up, and for the lifeboats of a planet without owner.
    int frame = 0;                 ///< Of `ship_image`.
    Color tint;                    ///< Its tint.
    double hp = 30;
    double cruise_speed = 0;         ///< Its speed,
    double propulsion = 1;           ///< and its planet's factor of that.
    bool left_under_attack = false;  ///< Its planet's countdown was nearly out when it set off: it turns back at once.
    double radius = 0;               ///< Its planet's on screen, as of its last tick.

    Body body;
    double height = 0;               ///< How far it has come from the rim.
    double frames_per_step = 1;      ///< The frames that its next step stands for.
    bool moves_every_frame = false;  ///< It is moved in every frame, and not by its tick alone.
    bool is_turned_home = false;     ///< As its last tick saw it.
    Warp warp;
    bool warp_sound_tried = false;  ///< Its warp sound has had its chance.
    double cargo = 0;               ///< Cargo.

    Timer set_up{1};
    Timer tick{30};
    Timer outbound;  ///< It flies home once this has run out.
    Timer run;       ///< It pays when this runs out.
};

/// An orbital platform or a ground turret.
struct Defence {
    Row planet_row = home_row;
    PlayerId side = no_player;
    int zone = 1;
    double research_at_launch = 0;  ///< Its planet's research level when it was made.

    Armour armour{100, 1000};
    double damage = 2;  ///< The damage of its shots.

    Vec2 position;
    double radius = 0;                     ///< Its planet's at scale 1, as last seen.
    PlayerId owner = no_player;            ///< Its planet's owner when it was made, then as last seen.
    Body body;                             ///< The angle is a ground turret's barrel.
    double wanted_angle = 0;               ///< What the barrel is turning toward.
    double platform_angle = 0;             ///< How a platform is turned.
    std::array<Target, 5> turret_targets;  ///< What it fires at, in turn. The last slot stays empty.
    int turret_slot = 1;                   ///< The turret slot whose turn it is, from 1.

    Timer set_up{1};
    Timer weapons;

    /// On the ground.
    bool on_ground() const { return zone > orbital_zone_count; }
};

/// The hit points that a type V ship brings to a moon turret that it arms.
inline constexpr double moon_turret_hp = 500;

/// One of the four turrets on the moon of whichever planet is on view. Its hit points are in the planet's row.
struct MoonTurret {
    int slot = 0;  ///< 0 to 3, a quarter turn apart.
    Row planet_row = home_row;
    PlayerId side = no_player;  ///< Nobody while its slot is empty.

    bool is_standing = false;  ///< Its slot on the planet on view holds a turret.

    Vec2 position;
    Body body;                ///< The angle is its barrel's.
    double wanted_angle = 0;  ///< What the barrel is turning toward.
    Vec2 aimed_at;            ///< Where it last aimed.
    Timer weapons{10};
};

struct Laser {
    Row planet_row = home_row;
    PlayerId side = no_player;
    double damage = 1;  ///< Its damage.
    double speed = 12;  ///< Its speed.
    double size = 1;    ///< Its scale, besides the view's.
    Body body;
    Timer life;
};

struct Rocket {
    Row planet_row = home_row;
    PlayerId side = no_player;
    double damage = 1;  ///< Half its damage.
    Body body;
    double wanted_angle = 0;  ///< The heading that it wants.
    Timer life;
    Timer arming{1};
};

struct Asteroid {
    static constexpr PlayerId side = asteroid_side;

    Row planet_row = home_row;
    double hp = 0;      ///< The bolts that it takes to break it.
    double scale = 0;   ///< Its size.
    double speed = 0;   ///< Its speed, the same at every scale of the view.
    int frame = 0;      ///< Of `asteroid_image`.
    double tumble = 0;  ///< How far it has tumbled.
    Body body;
    Vec2 position;  ///< Where to aim at it: ahead of its body.
    Timer life;
};

/// A piece of a wreck. It turns with its planet until a ship picks it up.
struct Debris {
    Row planet_row = home_row;
    Body body;
    double size = 1;         ///< Also its worth as cargo.
    double distance = 0;     ///< From the planet's centre, at scale 1.
    double planet_turn = 0;  ///< Its direction from there, less the planet's spin.
    double spin = 1;         ///< What its own angle gains in each frame.
    int frame = 0;           ///< Its frame of `debris_image`.
    bool is_dark = false;    ///< It wears the planet's second colour.
};

/// The units that others run into, as they lie at this frame's collisions.
struct Contacts {
    Touchables<Ship> ships;
    Touchables<Ship> piloted_ships;
    Touchables<TradeShip> trade_ships;
    Touchables<Rocket> rockets;
    Touchables<Laser> lasers;
    Touchables<Asteroid> asteroids;
};

struct Units {
    Pool<Ship> ships;
    Pool<Ship> piloted_ships;  ///< The piloted ship of the developer mode; one at most.
    Cockpit cockpit;
    Pool<TradeShip> trade_ships;
    Pool<Defence> defences;
    Pool<MoonTurret> moon_turrets;
    Pool<Laser> lasers;
    Pool<Rocket> rockets;
    Pool<Asteroid> asteroids;
    Pool<Debris> debris;
    Contacts contacts;

    Pool<Ship>& pool_of(const Ship& ship) { return ship.is_piloted ? piloted_ships : ships; }

    /// Ends the frame for every pool.
    void sweep();
};

}  // namespace suns
