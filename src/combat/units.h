#pragma once

#include <optional>
#include <variant>

#include "galaxy/planet.h"
#include "platform/collision.h"
#include "platform/pool.h"
#include "platform/timer.h"

// The battles of all planets share one space, centred on the room. Every unit has:
//   planetparent  the row of the planet whose battle it belongs to
//   enemy         its side: the id of whoever it fights for
//   body          what collisions see of it; its angle is the unit's heading
// and, where others aim at it, `xx`, its position, and `xx2`, its velocity before the planet view's scale.

namespace suns {

struct Ship;
struct Defence;
struct MoonTurret;
struct Asteroid;

/// Tells a handle of the piloted ship's pool from one of the combat ships'.
struct PilotedHandle {
    Handle<Ship> ship;
};

/// Any unit that can be aimed at, or none.
using Target =
    std::variant<std::monostate, Handle<Ship>, PilotedHandle, Handle<Defence>, Handle<MoonTurret>, Handle<Asteroid>>;

enum class TravelOrder { noorder, ordercolonize, orderattack, ordertransfer, ordermoonrepair, orderguildtransfer };

/// `vargetdsgrid`: what a ship knows of its planet. It lags a few frames behind on a planet that is not on view.
struct PlanetCache {
    double alarmatk = 0;
    PlayerId idatk = noplayer;
    double radius = 0;  ///< On screen.
    PlayerId idnow = noplayer;
};

/// A combat ship. Its creator gives the first group; its set-up works out the rest one frame later.
struct Ship {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
    ShipType type = ShipType::horus;  ///< As asked for; the set-up may cap it.
    PlayerId colorship = noplayer;    ///< Whose colour it wears.
    bool colonisateur = false;        ///< The colonist ship.
    bool attakguy = false;            ///< Attacks, whoever the planet's attacker is.
    bool eventenemy = false;          ///< An encounter's raider: fights at any time, and no tally counts its loss.
    bool createtp = false;            ///< Still flying in from the room's edge.
    bool stationaire = false;         ///< Keeps station over its launch point.
    double rotaaleatdecol = 0;        ///< The direction of that point from the planet's centre.
    PlanetCache vargetdsgrid;

    Vec2 xx;
    Vec2 xx2;
    Body body;
    double dir = 0;  ///< The heading that it wants.

    bool suislepatron = false;     ///< Selected by the player.
    std::optional<Vec2> xxcursor;  ///< Where he has sent it.
    TravelOrder partir = TravelOrder::noorder;
    Row destinationship = home_row;  ///< Of a transfer.
    double soute = 0;                ///< Cargo: the summed size of the wreck pieces picked up.

    Timer set_up{1};
    Timer patrol;  ///< When it has run out, an owner's ship lands.
    Timer travel;  ///< When it runs out, the ship arrives.
};

/// A trade ship or a refugee ship.
struct TradeShip {
    Row planetparent = home_row;
    bool fuyard = false;  ///< A refugee, who never turns back.
};

/// An orbital platform or a ground turret.
struct Defence {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
    int zone = 1;
};

struct MoonTurret {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
};

struct Laser {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
};

struct Rocket {
    Row planetparent = home_row;
    PlayerId enemy = noplayer;
};

struct Asteroid {
    Row planetparent = home_row;
};

/// A piece of a wreck.
struct Debris {
    Row planetparent = home_row;
};

struct Units {
    Pool<Ship> obj_ship;
    Pool<Ship> obj_shipcommand;  ///< The piloted ship of the developer mode; one at most.
    Pool<TradeShip> obj_shipcommerce;
    Pool<Defence> obj_defence;
    Pool<MoonTurret> obj_turretmoon;
    Pool<Laser> obj_laser;
    Pool<Rocket> obj_rocket;
    Pool<Asteroid> obj_asteorid;
    Pool<Debris> obj_debris;

    /// Ends the frame for every pool.
    void sweep();
};

}  // namespace suns
