#pragma once

#include "combat/ship.h"
#include "combat/touching.h"

// The battles of all planets share one space, centred on the room. Units have these in common:
//   planetparent  the row of the planet whose battle it belongs to
//   enemy         its side: the id of whoever it fights for
//   body          what collisions see of it; its angle is the unit's heading
// and, where others aim at it, `xx`, its position, and `xx2`, its velocity before the planet view's scale.

namespace suns {

/// A trade ship or a refugee ship. It flies a straight line out from its planet, and belongs to no side.
struct TradeShip {
    static constexpr PlayerId enemy = noplayer;

    Row planetparent = home_row;
    bool fuyard = false;        ///< A refugee, who never turns back and is not counted in flight.
    PlayerId owner = noplayer;  ///< Of its planet, at launch.
    double vardist = 0;         ///< Its planet's resource gauge at launch, which sets its income.
    double rotaaleatdecol = 0;  ///< The direction of its line.

    std::optional<ShipType> type;  ///< None before its set-up, and for the lifeboats of a planet without owner.
    int frame = 0;                 ///< Of `spr_ship`.
    Color colorshiprgb;            ///< Its tint.
    double hp = 30;
    double vitesseship = 0;          ///< Its speed,
    double propulsion = 1;           ///< and its planet's factor of that.
    bool left_under_attack = false;  ///< Its planet's countdown was nearly out when it set off: it turns back at once.
    double radius = 0;               ///< Its planet's on screen, as of its last tick.

    Body body;
    double plusdecol = 0;         ///< How far it has come from the rim.
    double toutcequeturate = 1;   ///< The frames that its next step stands for.
    bool view = false;            ///< It is moved in every frame, and not by its tick alone.
    bool is_turned_home = false;  ///< As its last tick saw it.
    Warp warp;
    bool firstqt = false;  ///< Its warp sound has had its chance.
    double soute = 0;      ///< Cargo.

    Timer set_up{1};
    Timer tick{30};
    Timer outbound;  ///< It flies home once this has run out.
    Timer run;       ///< It pays when this runs out.
};

/// An orbital platform or a ground turret.
struct Defence {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
    int zone = 1;
    double technow = 0;  ///< Its planet's research level when it was made.

    Armour armour{100, 1000};
    double dgt = 2;  ///< The damage of its shots.

    Vec2 xx;
    double radius = 0;                  ///< Its planet's at scale 1, as last seen.
    PlayerId owner = noplayer;          ///< Its planet's owner when it was made, then as last seen.
    Body body;                          ///< The angle is a ground turret's barrel.
    double dir = 0;                     ///< What the barrel is turning toward.
    double rotaleat = 0;                ///< How a platform is turned.
    std::array<Target, 5> objprocheid;  ///< What it fires at, in turn. The last slot stays empty.
    int i2 = 1;                         ///< The turn, counted from 1.

    Timer set_up{1};
    Timer weapons;

    /// On the ground.
    bool ausol() const { return zone > orbital_zone_count; }
};

/// The hit points that a type V ship brings to a moon turret that it arms.
inline constexpr double moon_turret_hp = 500;

/// One of the four turrets on the moon of whichever planet is on view. Its hit points are in the planet's row.
struct MoonTurret {
    int slot = 0;  ///< 0 to 3, a quarter turn apart.
    Row planetparent = home_row;
    PlayerId enemy = noplayer;  ///< Nobody while its slot is empty.

    bool is_standing = false;  ///< Its slot on the planet on view holds a turret.

    Vec2 xx;
    Body body;       ///< The angle is its barrel's.
    double dir = 0;  ///< What the barrel is turning toward.
    Vec2 varxshoot;  ///< Where it last aimed.
    Timer weapons{10};
};

struct Laser {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
    double dgt = 1;       ///< Its damage.
    double vitesse = 12;  ///< Its speed.
    double fat = 1;       ///< Its size.
    Body body;
    Timer life;
};

struct Rocket {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
    double dgt = 1;  ///< Half its damage.
    Body body;
    double dir = 0;  ///< The heading that it wants.
    Timer life;
    Timer arming{1};
};

struct Asteroid {
    static constexpr PlayerId enemy = asteroidside;

    Row planetparent = home_row;
    double hp = 0;       ///< The bolts that it takes to break it.
    double scale = 0;    ///< Its size.
    double vitesse = 0;  ///< Its speed, the same at every scale of the view.
    int frame = 0;       ///< Of `spr_asteorid`.
    double rota = 0;     ///< How far it has tumbled.
    Body body;
    Vec2 xx;  ///< Where to aim at it: ahead of its body.
    Timer life;
};

/// A piece of a wreck. It turns with its planet until a ship picks it up.
struct Debris {
    Row planetparent = home_row;
    Body body;
    double size = 1;         ///< Also its worth as cargo.
    double dist = 0;         ///< From the planet's centre, at scale 1.
    double planet_turn = 0;  ///< Its direction from there, less the planet's spin.
    double vitangle = 1;     ///< What its own angle gains in each frame.
    int sub = 0;             ///< Its frame of `spr_debris`.
    bool is_dark = false;    ///< It wears the planet's second colour.
};

/// The units that others run into, as they lie at this frame's collisions.
struct Contacts {
    Touchables<Ship> obj_ship;
    Touchables<Ship> obj_shipcommand;
    Touchables<TradeShip> obj_shipcommerce;
    Touchables<Rocket> obj_rocket;
    Touchables<Laser> obj_laser;
    Touchables<Asteroid> obj_asteorid;
};

struct Units {
    Pool<Ship> obj_ship;
    Pool<Ship> obj_shipcommand;  ///< The piloted ship of the developer mode; one at most.
    Cockpit cockpit;
    Pool<TradeShip> obj_shipcommerce;
    Pool<Defence> obj_defence;
    Pool<MoonTurret> obj_turretmoon;
    Pool<Laser> obj_laser;
    Pool<Rocket> obj_rocket;
    Pool<Asteroid> obj_asteorid;
    Pool<Debris> obj_debris;
    Contacts contacts;

    Pool<Ship>& pool_of(const Ship& ship) { return ship.is_piloted ? obj_shipcommand : obj_ship; }

    /// Ends the frame for every pool.
    void sweep();
};

}  // namespace suns
