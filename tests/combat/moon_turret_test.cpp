/*
 * Checks the turrets on a planet's moon, whose strength lives in the planet's grid cells and not
 * in the turret itself. Four turrets stand in the pool whether armed or not; a frame gives each
 * its side and place from the viewed planet and its slot, and an unarmed one belongs to nobody.
 * The tests therefore change a cell, run a frame or a collision pass and read the cell again. The
 * firing tests run aiming and then the timers by hand, so nothing else moves.
 */
#include "combat/moon_turret.h"

#include <gtest/gtest.h>

#include "combat/battlefield.h"
#include "combat/laser.h"
#include "galaxy/images.h"

namespace suns {
namespace {

class MoonTurrets : public Battlefield {
protected:
    // One slot of the four is armed, and the two frames let the turrets take up their sides and
    // places. Without spin they stay there.
    MoonTurrets() {
        planet.moon_size() = 500;
        planet.moon_distance() = 300;
        planet.spin_speed() = 0;
        fill(planet.moon_turret_hp(), 0);
        planet.moon_turret_hp()[1] = 500;
        game.run(2);
    }

    // The pool keeps the turrets in slot order, so the second one answers to index 1 of the hit
    // points, the armed slot.
    MoonTurret& second() {
        auto turret = units.moon_turrets.begin();
        return *++turret;
    }

    Laser& bolt_at(const MoonTurret& turret, PlayerId side) {
        return fire_laser(world, units, {.planet_row = row, .side = side, .at = turret.position});
    }
};

TEST_F(MoonTurrets, OnlyAnArmedSlotStandsOnTheMoonAndFightsForTheOwner) {
    // The count is four although one slot is armed: an empty slot keeps its turret and shows by
    // its side alone.
    ASSERT_EQ(units.moon_turrets.size(), 4u);
    const MoonTurret& turret = second();
    EXPECT_EQ(turret.side, game.player());
    EXPECT_NEAR(distance(turret.position, world.view.moon_centre), 20, 1e-9);
    EXPECT_NEAR(direction(world.view.moon_centre, turret.position), 90, 1e-9);
    EXPECT_EQ(game.pictures_of(moon_turret_image).size(), 1u);
    for (const MoonTurret& other : units.moon_turrets) {
        if (&other != &turret) {
            EXPECT_EQ(other.side, no_player);
        }
    }

    planet.moon_size() = 0;
    game.run();
    EXPECT_EQ(turret.side, no_player) << "a planet without a moon has no turrets";
    EXPECT_TRUE(game.pictures_of(moon_turret_image).empty());
}

TEST_F(MoonTurrets, ASlotThatTheEconomyChargesOnAForeignPlanetFightsForItsOwner) {
    const Planet foreign = bare_planet(game, row + 1, xahor, {{0, 0, 0, 0, 2}});
    foreign.moon_size() = 500;
    // Charging uses up a type v ship in flight: one pass of the economy turns this 1 into 0 and
    // fills the first empty slot with 500.
    foreign.flight(ShipType::type_v) = 1;
    fill(foreign.moon_turret_hp(), 0);
    pass(game, foreign.row());
    EXPECT_EQ(foreign.moon_turret_hp()[0], 500);
    EXPECT_EQ(foreign.flight(ShipType::type_v), 0);

    game.look_at(foreign.row());
    const MoonTurret& first = *units.moon_turrets.begin();
    EXPECT_EQ(first.side, xahor);
    EXPECT_EQ(first.planet_row, foreign.row());
    EXPECT_EQ(second().side, no_player);
}

TEST_F(MoonTurrets, EachHostileBoltTakesOnePointAndThe499thWrecksIt) {
    const MoonTurret& turret = second();
    // A reference into the grid, so it shows each change without being read anew.
    double& hp = planet.moon_turret_hp()[1];
    const Laser& own = bolt_at(turret, game.player());
    // A damage of 50 makes no difference, as each bolt takes one point: 500 - 498 = 2. The
    // player's own bolt, fired first, must outlast them.
    for (int bolt = 0; bolt < 498; ++bolt) bolt_at(turret, xahor).damage = 50;
    collide();
    EXPECT_EQ(hp, 2);
    EXPECT_TRUE(units.lasers.holds(own));
    EXPECT_EQ(units.lasers.size(), 1u);

    const std::size_t particles = world.effects.explosions.size();
    // From 2 points the first bolt leaves 1, which is already a wreck, and the second leaves 0.
    // The third stays in flight beside the player's own, hence two bolts in the pool. A burst is 3
    // * 150 particles, so two make 900.
    for (int bolt = 0; bolt < 3; ++bolt) bolt_at(turret, xahor);
    collide();
    EXPECT_EQ(hp, 0) << "the wreck takes the second bolt of the frame, and the third finds nothing";
    EXPECT_EQ(world.effects.explosions.size(), particles + 2 * 3 * 150) << "it bursts with each of the two";
    EXPECT_EQ(units.lasers.size(), 2u);
    // Both bolts of the pass have taken the slot to 0, so the wreck's one point is put back to see
    // a frame clear it.
    hp = 1;
    game.run();
    EXPECT_EQ(hp, 0) << "the wreck is cleared";
    EXPECT_TRUE(game.pictures_of(moon_turret_image).empty());

    const Laser& passing = bolt_at(turret, xahor);
    collide();
    EXPECT_TRUE(units.lasers.holds(passing));
}

TEST_F(MoonTurrets, ATurretThatDoesNotStandTakesNoBolt) {
    const MoonTurret& turret = second();
    // Kept from the time when the turret stood, so that the bolts go to the right place once the
    // moon or planet is gone.
    const Vec2 stood = turret.position;
    double& hp = planet.moon_turret_hp()[1];
    const struct {
        const char* gone;
        double moon_size, integrity;
    } cases[] = {{"moon", 0, 100}, {"planet", 500, 0}};
    // Each case sets both values, so the second has its moon back and lacks the planet alone.
    // Bolts of both sides are tried, because a turret that belongs to nobody is on neither side.
    for (const auto& [gone, moon_size, integrity] : cases) {
        planet.moon_size() = moon_size;
        planet.integrity() = integrity;
        game.run();
        const Laser& mine = fire_laser(world, units, {.planet_row = row, .side = game.player(), .at = stood});
        const Laser& theirs = fire_laser(world, units, {.planet_row = row, .side = xahor, .at = stood});
        collide();
        EXPECT_TRUE(units.lasers.holds(mine)) << "without its " << gone;
        EXPECT_TRUE(units.lasers.holds(theirs)) << "without its " << gone;
        EXPECT_EQ(hp, 500);
    }
}

TEST_F(MoonTurrets, ReachOut600AndFireEveryFifteenFrames) {
    MoonTurret& turret = second();
    const Vec2 far_off = turret.position + Vec2{0, -601};
    Ship& ship = ship_at(far_off, dominion);
    // Barrel and aim are lined up beforehand, so turning cannot delay a shot and the distance
    // alone decides.
    turret.aimed_at = far_off;
    turret.body.angle = direction(turret.position, far_off);
    const auto run_turrets = [&](int frames) {
        std::vector<int> fired_at;
        for (int frame = 0; frame < frames; ++frame) {
            const std::size_t bolts = units.lasers.size();
            aim_moon_turrets(world, units);
            run_moon_turret_timers(world, units);
            if (units.lasers.size() > bolts) fired_at.push_back(frame);
        }
        return fired_at;
    };
    EXPECT_TRUE(run_turrets(100).empty()) << "out of its reach";

    ship.position = ship.body.at = turret.position + Vec2{0, -599};
    const std::vector<int> fired_at = run_turrets(100);
    // Seven shots 15 frames apart span 90 frames, so the first must come within the first ten of
    // the 100.
    ASSERT_EQ(fired_at.size(), 7u);
    for (std::size_t shot = 1; shot < fired_at.size(); ++shot) EXPECT_EQ(fired_at[shot] - fired_at[shot - 1], 15);
}

TEST_F(MoonTurrets, AHeavyBoltLeavesAlongTheBarrelOnceItIsLinedUp) {
    MoonTurret& turret = second();
    const Vec2 target = turret.position + Vec2{0, -400};
    // Added first but a pixel out of reach, so the turret has to pass it over for the ship at 400.
    ship_at(turret.position + Vec2{0, -601}, dominion);
    ship_at(target, dominion);
    int ticks = 0;
    for (int frame = 0; frame < 400 && units.lasers.empty(); ++frame) {
        aim_moon_turrets(world, units);
        // Must be read before the timers run: one frame left means that the weapon ticks in this
        // very frame.
        const bool fires = turret.weapons.left() == 1;
        run_moon_turret_timers(world, units);
        ticks += fires;
        const Vec2 muzzle = turret.position + polar(2.5, 36);
        // A tick without a bolt is right only while the barrel is 6 degrees or more off the line
        // from the muzzle to the target.
        if (fires && units.lasers.empty()) {
            EXPECT_GE(angle_between(turret.body.angle, direction(muzzle, target)), 6);
        }
    }
    ASSERT_EQ(units.lasers.size(), 1u);
    EXPECT_GT(ticks, 1) << "it had to turn first";
    const Laser& bolt = *units.lasers.begin();
    // The bolt takes the barrel's angle, not the exact line to the target, so it may start a few
    // degrees off.
    EXPECT_EQ(bolt.body.angle, turret.body.angle);
    EXPECT_EQ(bolt.damage, 20);
    EXPECT_EQ(bolt.speed, 30);
    EXPECT_EQ(bolt.size, 1.5);
    EXPECT_EQ(bolt.life.left(), 40);
    EXPECT_EQ(turret.aimed_at, target);
}

}  // namespace
}  // namespace suns
