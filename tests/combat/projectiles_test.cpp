/*
 * Checks bolts and rockets from firing to their end: flight, surface, colour, seeking and
 * collisions. Whole frames are run where life, drawing or the making of units matters. Elsewhere
 * the rocket timers and the rocket step are called by hand, timers first as in a frame, because
 * the timers arm a rocket and the step moves it. A new rocket is therefore unarmed for its first
 * step, which several tests rely on.
 */
#include <gtest/gtest.h>

#include "combat/battlefield.h"
#include "combat/laser.h"
#include "combat/rocket.h"
#include "galaxy/images.h"

namespace suns {
namespace {

class Projectiles : public Battlefield {
protected:
    Laser& bolt(PlayerId side, Vec2 at, double heading = 0, Row on = row) {
        return fire_laser(world, units, {.planet_row = on, .side = side, .damage = 5, .at = at, .heading = heading});
    }
    Rocket& rocket(PlayerId side, Vec2 at, double heading = 0) {
        return fire_rocket(world, units,
                           {.planet_row = row, .side = side, .damage = 5, .at = at, .heading = heading, .life = 150});
    }
};

TEST_F(Projectiles, ABoltFliesItsReachAtTheViewsScaleThenIsGone) {
    for (const double scale : {1.0, 0.5}) {
        View& view = world.view;
        // All three are set alike so that the view does not drift to another scale during the
        // flight.
        view.planet_scale = view.planet_scale_target = view.fitted_scale = scale;
        const Laser& shot = bolt(xahor, off_centre(200), 0);
        game.run(29);
        ASSERT_TRUE(units.lasers.holds(shot));
        // Life is counted in frames and speed goes with the scale: 29 frames cover 348 pixels at
        // scale 1 and 174 at 0.5. The 30th frame ends the bolt in both cases.
        EXPECT_NEAR(shot.body.at.x, centre.x + 200 + 29 * 12 * scale, 1e-9);
        game.run();
        EXPECT_FALSE(units.lasers.holds(shot));
    }
}

TEST_F(Projectiles, BoltsAndRocketsEndOnTheSurfaceOfTheirOwnPlanet) {
    const Planet other = game.planet(row + 1);
    // Puts this planet's surface farther out than 250 pixels, while the player's lies between 99
    // and 250. Two bolts at the same place must then fare differently, each by its own planet.
    other.size() = 25 * 300;
    const Laser& inside_other = bolt(xahor, off_centre(250), 0, other.row());
    const Laser& outside_own = bolt(xahor, off_centre(250), 0);
    const Laser& inside_own = bolt(xahor, off_centre(99), 180);
    game.run();
    EXPECT_FALSE(units.lasers.holds(inside_other));
    EXPECT_TRUE(units.lasers.holds(outside_own));
    EXPECT_FALSE(units.lasers.holds(inside_own));

    const Rocket& falling = rocket(xahor, off_centre(99), 180);
    // One step without the timers leaves the rocket unarmed, so the surface does not end it yet
    // even though it is below it.
    step_rockets(world, units);
    EXPECT_TRUE(units.rockets.holds(falling)) << "not yet armed";
    game.run(2);
    EXPECT_FALSE(units.rockets.holds(falling));
}

TEST_F(Projectiles, ABoltWearsTheColourOfItsSide) {
    // A side that is not known, here 4242, falls back to red, as does nobody's.
    const std::vector<std::pair<PlayerId, Color>> sides{{game.player(), colors::yellow}, {dominion, colors::red},
                                                        {xahor, colors::purple},         {cehenyth, colors::aqua},
                                                        {PlayerId{4242}, colors::red},   {no_player, colors::red}};
    double height = 300;
    for (const auto& side : sides) bolt(side.first, off_centre(height += 20), 90);
    game.run();
    const std::vector<marks::Picture> pictures = game.pictures_of(laser_image);
    ASSERT_EQ(pictures.size(), sides.size());
    // Pictures come in the order of firing, so the index pairs each with its side.
    for (std::size_t i = 0; i < sides.size(); ++i) EXPECT_EQ(pictures[i].look.tint, sides[i].second);

    world.view.planet_on_view = row + 1;
    game.run();
    EXPECT_TRUE(game.pictures_of(laser_image).empty()) << "only the viewed planet's bolts show";
}

TEST_F(Projectiles, ARocketTurnsTowardTheNearestHostileShipOfItsPlanet) {
    const Row elsewhere = row + 1;
    game.planet(elsewhere).size() = 2500;
    // 400 pixels from the seeker, against about 316 for the expected target. The ships that are
    // closer still are the player's, nobody's or another planet's.
    ship_at(off_centre(1000), dominion);
    ship_at(centre + Vec2{600, 300}, game.player());
    ship_at(centre + Vec2{600, 300}, no_player);
    ship_at(centre + Vec2{620, 10}, dominion, elsewhere);
    ship_at(centre + Vec2{0, 600}, no_player, elsewhere);
    const Ship& nearest = ship_at(centre + Vec2{700, 300}, dominion);
    Rocket& seeker = rocket(game.player(), off_centre(600), 0);
    // At the other planet, where the ships are of its own side or nobody's, so it has nothing to
    // seek.
    Rocket& straight = fire_rocket(
        world, units,
        {.planet_row = elsewhere, .side = dominion, .at = centre + Vec2{0, 500}, .heading = 270, .life = 150});

    step_rockets(world, units);  // The frame in which they are made: their timers have already run.
    EXPECT_EQ(seeker.body.angle, 0) << "unarmed in its first frame";
    for (int frame = 0; frame < 10; ++frame) {
        run_rocket_timers(world, units);
        step_rockets(world, units);
    }
    EXPECT_NEAR(seeker.wanted_angle, direction(seeker.body.at, nearest.body.at), 1)
        << "as it saw it before its last move";
    // It turns by degrees: after ten armed steps it is nearer the wanted angle than at the start,
    // but need not have reached it.
    EXPECT_LT(angle_between(seeker.body.angle, seeker.wanted_angle), angle_between(0, seeker.wanted_angle));
    EXPECT_EQ(straight.body.angle, 270) << "its own side and nobody's ships are no targets";
    // One step unarmed and ten armed, 3 pixels each, make 33. Heading 270 runs towards larger y.
    EXPECT_NEAR(straight.body.at.y, centre.y + 500 + 11 * 3, 1e-9);
}

TEST_F(Projectiles, ARocketSeeksShipsUpTo1800Away) {
    for (const auto& [away, turns] : {std::pair{1799.0, true}, std::pair{1801.0, false}}) {
        SCOPED_TRACE(away);
        // The ship of the first case, at 1799, would still be in reach in the second, so the pools
        // are emptied and swept in between.
        for (Ship& ship : units.ships) units.ships.remove(ship);
        for (Rocket& other : units.rockets) units.rockets.remove(other);
        units.sweep();
        const Vec2 start = off_centre(600);
        // Square to the rocket's heading of 0, so that any seeking shows as a change of angle.
        ship_at(start + polar(away, 90), dominion);
        Rocket& seeker = rocket(game.player(), start, 0);
        step_rockets(world, units);
        for (int frame = 0; frame < 5; ++frame) {
            run_rocket_timers(world, units);
            step_rockets(world, units);
        }
        EXPECT_EQ(seeker.body.angle != 0, turns);
    }
}

TEST_F(Projectiles, AHostileBoltShootsRocketsDownAndFliesOn) {
    const Laser& shot = bolt(game.player(), off_centre(300));
    // The hostile rockets lie 2 and 8 pixels from the bolt with the friendly one between them. One
    // pass must take both, spare the friend and leave the bolt in flight.
    const Rocket& first = rocket(xahor, off_centre(302), 180);
    const Rocket& second = rocket(xahor, off_centre(308), 180);
    const Rocket& friendly = rocket(game.player(), off_centre(304), 180);
    const std::size_t sparks_before = world.effects.explosions.size();
    collide();
    EXPECT_TRUE(units.lasers.holds(shot));
    EXPECT_FALSE(units.rockets.holds(first));
    EXPECT_FALSE(units.rockets.holds(second));
    EXPECT_TRUE(units.rockets.holds(friendly));
    EXPECT_EQ(world.effects.explosions.size() - sparks_before, 2u * 3 * 150) << "each bursts where the player sees it";
}

TEST_F(Projectiles, ShotsAndRocksMadeByTimersKeepTheirWholeLifeAndARocketIsDrawnOnceArmed) {
    planet.spin_speed() = 0;
    // Stops in the very frame in which the pool gets its first member, so the life read afterwards
    // must still be whole.
    const auto first_made = [&](auto& pool) {
        for (int frame = 0; frame < 100 && pool.empty(); ++frame) game.run();
        EXPECT_EQ(pool.size(), 1u);
        return pool.begin();
    };
    // A platform's bolt and a ground turret's rocket, each at a hostile ship straight out from its zone.
    planet.zone_built(1) = 1;
    ship_at(centre + polar(300, 36), dominion);
    EXPECT_EQ((*first_made(units.lasers)).life.left(), 30) << "360 pixels of flight at scale 1";
    // The zone is cleared before its unit is removed; a zone still built would get a new unit, and
    // its bolts would join the test.
    planet.zone_built(1) = 0;
    for (Defence& unit : units.defences) units.defences.remove(unit);

    planet.zone_built(11) = 1;
    // 36 * 11 = 396 degrees is the same direction as 36, straight out from zone 11, so the turret
    // can fire along its outward line.
    ship_at(centre + polar(300, 36 * 11), dominion);
    const Rocket& launched = *first_made(units.rockets);
    EXPECT_EQ(launched.life.left(), 200);
    EXPECT_TRUE(game.pictures_of(rocket_image).empty()) << "unarmed in the frame in which it is made";
    game.run();
    ASSERT_EQ(game.pictures_of(rocket_image).size(), 1u);
    // Red although the rocket is the player's, whose bolts are yellow: a rocket does not take that
    // colour.
    EXPECT_EQ(game.pictures_of(rocket_image)[0].look.tint, colors::red);

    world.timers.asteroid.set(1);
    const Asteroid& rock = *first_made(units.asteroids);
    // The life is cut down to whole frames: a speed of 3 would give 1333.
    EXPECT_EQ(rock.life.left(), static_cast<int>(4000 / rock.speed));
}

}  // namespace
}  // namespace suns
