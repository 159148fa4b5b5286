/*
 * Creates the units of a battle and puts each into its pool, with its random traits drawn and its
 * first timers set. Combat and piloted ships share one builder, trade and refugee ships another,
 * and the public functions then adjust what sets each kind apart. The returned references point at
 * the unit in the pool, so a creator's changes reach the unit itself. Some values are provisional:
 * a trade ship, for one, gets its type and hull later, when its set-up timer runs out.
 */
#include "combat/spawn.h"

#include "combat/outlines.h"
#include "combat/weighted.h"

namespace suns {
namespace {

Ship new_ship(const Placing& placing, Planet planet, PlayerId side, ShipType type) {
    Random& random = placing.random;
    Ship ship{.planet_row = planet.row(),
              .side = side,
              .type = type,
              .color_of = side,
              .station_angle = random.angle(),
              .cache = cache_of(planet, placing.scale())};
    // The station angle is drawn before this, the position and the timers after it.
    random.reseed();
    ship.position = ship.body.at = point_on_edge(random, Rect::between({}, placing.camera.room));
    ship.battle_clock.set(random.uniform(1300, 1700));
    ship.patrol.set(random.uniform(700, 1200));
    // The spread of 1 to 10 keeps ships made together from all refreshing their caches on the same
    // tick.
    ship.cache_refresh.set(random.uniform(1, 10));
    return ship;
}

TradeShip& add_freighter(Random& random, Units& units, Planet planet) {
    // The gauge is noted on the ship because its income is reckoned from it when the run ends. The
    // cruise speed drawn here lasts just for a ship that gets no type; set-up replaces it for the
    // others.
    return units.trade_ships.add({.planet_row = planet.row(),
                                  .owner = planet.owner(),
                                  .resource_gauge = planet.resource_gauge(),
                                  .station_angle = random.angle(),
                                  .cruise_speed = random.uniform(0.5, 1)});
}

// Research shortens the run with falling effect: 3000 frames at 0, 1500 at 100, 1000 at 200.
double base_run_frames(Planet planet) { return 3000 / (1 + planet.speed_research() / 100); }

}  // namespace

Vec2 point_on_edge(Random& random, const Rect& area) {
    // One point inside the area is drawn and then moved straight onto each edge in turn; the last
    // draw picks among the four results.
    const auto [x, y] = Vec2{random.uniform(area.left, area.right), random.uniform(area.top, area.bottom)};
    return random.one_of<Vec2>({{x, area.top}, {x, area.bottom}, {area.left, y}, {area.right, y}});
}

Ship& add_ship(const Placing& placing, Units& units, Planet planet, PlayerId side, ShipType type) {
    return units.ships.add(new_ship(placing, planet, side, type));
}

void put_on_rim(Ship& ship, Vec2 centre) {
    // Needs `cache` to be filled, as `new_ship` does, since the rim's radius comes from there.
    // Position and body must move together.
    ship.position = ship.body.at = centre + polar(ship.cache.radius, ship.station_angle);
    ship.body.angle = ship.station_angle;
}

Ship& add_piloted_ship(const Placing& placing, Units& units, Planet viewed) {
    Ship& ship = units.piloted_ships.add(new_ship(placing, viewed, viewed.owner(), ShipType::type_iii));
    ship.is_piloted = true;
    ship.keeps_station = true;
    // Unlike a combat ship, it can be hit before its set-up.
    ship.body.shape = &ship_outline(number_of(ShipType::type_iii) - 1);
    ship.body.scale = 1;
    put_on_rim(ship, placing.centre());
    // The wanted heading equals the present one, so the ship starts with no turn to make.
    ship.wanted_angle = ship.body.angle;
    // Replaces the whole cockpit, so whatever an earlier piloted ship left there falls back to its
    // defaults. It must follow `put_on_rim`, which moves the ship away from its random point on
    // the edge.
    units.cockpit = {.ease_point = ship.position};
    return ship;
}

TradeShip& add_trade_ship(Random& random, Units& units, Planet planet) {
    TradeShip& ship = add_freighter(random, units, planet);
    // At speed research 100 and a gauge of 50 the run is 1500 * 2 = 3000 frames, of which the
    // first 1500 lead outward.
    const double frames = base_run_frames(planet) * (1 + planet.resource_gauge() / 50);
    ship.run.set(frames);
    ship.outbound.set(frames / 2);
    ++planet.flight_total();
    return ship;
}

TradeShip& add_refugee_ship(Random& random, Units& units, Planet planet) {
    TradeShip& ship = add_freighter(random, units, planet);
    const double frames = base_run_frames(planet) * 1.4;
    ship.refugee = true;
    ship.run.set(frames);
    // The outward leg outlasts the run by 100 frames, so a refugee ship never turns for home: its
    // run ends while it is still flying out.
    ship.outbound.set(frames + 100);
    return ship;
}

Defence& add_defence(Random& random, Units& units, Planet planet, int zone) {
    return units.defences.add({.planet_row = planet.row(),
                               .side = planet.owner(),
                               .zone = zone,
                               .research_at_launch = planet.research(),
                               .owner = planet.owner(),
                               .platform_angle = random.angle(),
                               .weapons = Timer(random.uniform(10, 15))});
}

void add_moon_turrets(Units& units) {
    if (!units.moon_turrets.empty()) return;
    for (int slot = 0; slot < 4; ++slot) units.moon_turrets.add({.slot = slot});
}

Asteroid& add_asteroid(Random& random, Units& units, Row planet_row, Vec2 at, double heading) {
    const int size_class = 1 + draw_weighted(random, {36, 22, 2, 1});
    // Speed also settles the lifetime below: 4000 / speed gives 8000 at the slowest, 0.5, and 800
    // at the fastest, 5.
    const double speed = random.uniform(0.5, 5);
    const double scale = random.uniform(0.01, size_class / 4.0);
    const int frame = random.index(3);
    return units.asteroids.add({.planet_row = planet_row,
                                .hp = 5.0 * size_class,
                                .scale = scale,
                                .speed = speed,
                                .frame = frame,
                                .body = {.shape = &asteroid_outline(frame), .at = at, .angle = heading},
                                .position = at,
                                .life = Timer(4000 / speed)});
}

Debris& add_debris(const Placing& placing, Units& units, Row planet_row, Vec2 source, const Scatter& scatter) {
    Random& random = placing.random;
    const auto up_to = [&](double limit) { return random.uniform(-limit, limit); };
    const Vec2 at = source + Vec2{up_to(scatter.sideways), up_to(scatter.sideways)};
    // The piece holds its place twice: as a point in pixels, and as a distance and angle freed of
    // the present scale and planet turn. A source 200 pixels from the centre at scale 0.5 is
    // stored as 400, give or take the radial scatter.
    return units.debris.add(
        {.planet_row = planet_row,
         .body = {.shape = &debris_outline(), .at = at, .angle = random.angle(), .scale = 1},
         .size = random.uniform(0.3, 0.5) * scatter.size,
         .distance = (distance(placing.centre(), source) + up_to(scatter.radial)) / placing.scale(),
         .planet_turn = direction(placing.centre(), source) + up_to(scatter.degrees) - placing.view.planet_turn,
         .spin = random.uniform(0.5, 1.5),
         .frame = random.index(6),
         .is_dark = random.one_of({false, true})});
}

}  // namespace suns
