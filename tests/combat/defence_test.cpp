/*
 * Checks the units that stand for a planet's built zones: their strength, choice of targets, fire,
 * loss and drawing. A zone is marked as built in the planet's data, and whole frames then turn it
 * into a unit. After that the firing tests run the defence timers alone, so ships, bolts and
 * rockets stay where they are and what is fired can be counted. The hit tests put bolts straight
 * onto a unit and run one collision pass. Both the unit and its zone's count are compared, since
 * the two must agree after a loss.
 */
#include "combat/defence.h"

#include <gtest/gtest.h>

#include "combat/battlefield.h"
#include "combat/laser.h"
#include "galaxy/images.h"

namespace suns {
namespace {

class Defences : public Battlefield {
protected:
    // Without spin the zones keep their places, so a position read once stays good for the rest of
    // a test.
    Defences() { planet.spin_speed() = 0; }

    /// The unit of a zone that the economy has just made, set up and placed.
    Defence& build(int zone, double research = 0) {
        // Zone and research must both be set before the frames run, because the unit is set up
        // from them there.
        planet.zone_built(zone) = 1;
        planet.research() = research;
        game.run(2);
        for (Defence& unit : units.defences) {
            if (unit.zone == zone && unit.planet_row == row) return unit;
        }
        ADD_FAILURE() << "no unit for zone " << zone;
        return *units.defences.begin();
    }

    /// Runs the units' firing ticks alone until one has fired, or each has had its first five ticks.
    void let_fire() {
        const std::size_t shots = units.lasers.size() + units.rockets.size();
        // A platform ticks every third frame: up to 15 frames for its first tick and 4 * 3 for the
        // next four make 27. Bolts and rockets are counted together, so either kind of unit ends
        // the wait.
        for (int frame = 0; frame < 15 + 4 * 3; ++frame) {
            run_defence_timers(world, units);
            if (units.lasers.size() + units.rockets.size() > shots) return;
        }
    }

    Target target_of(const Ship& ship) { return units.ships.handle_of(ship); }
};

TEST_F(Defences, ResearchRaisesHullShieldAndDamage) {
    struct Case {
        double research, hp, damage;
    };
    // A new zone for each case gives a unit set up under that case's research. Hull and shield
    // follow 100 + 4 * research, so 50 gives 300; damage follows 2 + 0.08 * research, so 50 gives
    // 6.
    int zone = 1;
    for (const Case& research : {Case{0, 100, 2}, Case{50, 300, 6}, Case{100, 500, 10}}) {
        const Defence& unit = build(zone++, research.research);
        EXPECT_DOUBLE_EQ(unit.armour.hp, research.hp);
        EXPECT_DOUBLE_EQ(unit.armour.shield, research.hp);
        EXPECT_DOUBLE_EQ(unit.damage, research.damage);
    }
}

TEST_F(Defences, APlatformTakesTheFirstFourHostileShipsInRangeBeforeAnyRock) {
    const Defence& platform = build(1);
    const Vec2 at = platform.position;
    EXPECT_NEAR(distance(at, centre), 100 + 120, 1e-9);
    // Four ships that must not be chosen: one of the platform's own side, one of nobody's, one of
    // another planet, and one a pixel beyond the reach of 450.
    ship_at(at + Vec2{0, 100}, game.player());
    ship_at(at + Vec2{0, 100}, no_player);
    ship_at(at + Vec2{0, 100}, dominion, row + 1);
    ship_at(at + Vec2{0, 451}, dominion);
    // About 424 pixels away, so within reach but farther than the rock at 200. It still gets the
    // first slot, which shows that ships go before rocks whatever the distance.
    const Ship& first = ship_at(at + Vec2{-300, 300}, dominion);
    Asteroid& rock = add_asteroid(world.random, units, row, at + Vec2{0, -200}, 0);
    rock.position = rock.body.at;

    let_fire();
    EXPECT_EQ(platform.turret_targets[0], target_of(first));
    EXPECT_EQ(platform.turret_targets[1], Target(units.asteroids.handle_of(rock)));
    EXPECT_EQ(platform.turret_targets[2], Target());
    ASSERT_EQ(units.lasers.size(), 1u) << "its first shot comes with its fifth tick";
    const Laser& bolt = *units.lasers.begin();
    const Vec2 muzzle = at + Vec2{20, 0};
    EXPECT_NEAR(bolt.body.angle, direction(muzzle, first.position), 1e-9);
    EXPECT_EQ(bolt.side, game.player());
    EXPECT_EQ(bolt.damage, 2);

    // Four closer ships join, but with the first one there are five for four slots. The last is
    // therefore dropped from the expected list, and the rock has to lose its slot too.
    std::vector<Target> found{target_of(first)};
    for (int ship = 0; ship < 4; ++ship) found.push_back(target_of(ship_at(at + Vec2{10.0 * ship, 50}, xahor)));
    found.pop_back();
    for (int tick = 0; tick < 5 * 3; ++tick) run_defence_timers(world, units);
    EXPECT_TRUE(std::equal(found.begin(), found.end(), platform.turret_targets.begin())) << "first found, not nearest";
}

TEST_F(Defences, AGroundTurretFiresRocketsOnlyOutward) {
    const Defence& turret = build(11);
    const Vec2 at = turret.position;
    EXPECT_NEAR(distance(at, centre), 100 + 4, 1e-9);
    const double outward = direction(centre, at);
    // 75 degrees off the outward direction is too far round to be fired at, while the ship added
    // below at 60 degrees is not.
    ship_at(at + polar(300, outward + 75), dominion);
    let_fire();
    EXPECT_TRUE(units.rockets.empty());
    EXPECT_NEAR(angle_between(turret.wanted_angle, outward), 0, 1e-9) << "an idle barrel swings back outward";

    ship_at(at + polar(300, outward + 60), dominion);
    for (int frame = 0; frame < 100 && units.rockets.empty(); ++frame) run_defence_timers(world, units);
    ASSERT_EQ(units.rockets.size(), 1u);
    const Rocket& rocket = *units.rockets.begin();
    // The barrel's present angle counts here, not the wanted one, which it may still be turning
    // towards.
    EXPECT_EQ(rocket.body.angle, turret.body.angle) << "along the barrel as it stands";
    EXPECT_EQ(rocket.side, game.player());
    EXPECT_EQ(rocket.life.left(), 200);
}

TEST_F(Defences, AGroundTurretReachesOut570AndFiresEvery40To100Frames) {
    const Defence& turret = build(11);
    const double outward = direction(centre, turret.position);
    Ship& ship = ship_at(turret.position + polar(571, outward), dominion);
    // The longest pause is 100 frames, so 200 frames would show a shot if the ship were in reach.
    for (int frame = 0; frame < 200; ++frame) run_defence_timers(world, units);
    EXPECT_TRUE(units.rockets.empty()) << "out of its reach";

    ship.position = turret.position + polar(569, outward);
    std::vector<int> fired_at;
    // Running the timers alone neither moves nor ends a rocket, so a larger pool means a shot. 101
    // shots at most 100 frames apart need about 10,000 frames, well under the limit.
    for (int frame = 0; frame < 20'000 && fired_at.size() < 101; ++frame) {
        const std::size_t rockets = units.rockets.size();
        run_defence_timers(world, units);
        if (units.rockets.size() > rockets) fired_at.push_back(frame);
    }
    ASSERT_EQ(fired_at.size(), 101u);
    std::vector<int> pauses;
    for (std::size_t shot = 1; shot < fired_at.size(); ++shot) pauses.push_back(fired_at[shot] - fired_at[shot - 1]);
    const auto [shortest, longest] = std::minmax_element(pauses.begin(), pauses.end());
    // Both ends are bounded from two sides: no pause may leave the range of 40 to 100, and among
    // 100 pauses some must come close to either end.
    EXPECT_GE(*shortest, 40);
    EXPECT_LE(*shortest, 45);
    EXPECT_GE(*longest, 95);
    EXPECT_LE(*longest, 100);
}

TEST_F(Defences, TheShieldTakesWholeHitsThenTheHullAndTheDeadGiveTheirZoneUp) {
    Defence& unit = build(3);
    const auto hit = [&](double damage) {
        fire_laser(world, units, {.planet_row = row, .side = xahor, .damage = damage, .at = unit.position});
        collide();
    };
    const std::size_t sparks = world.effects.shield_sparks.size();
    hit(1000);
    // 100 - 1000 = -900: the shield swallows the whole hit and nothing carries over to the hull.
    // Once it is at or below 0, the next hit goes to the hull.
    EXPECT_EQ(unit.armour.shield, -900);
    EXPECT_EQ(unit.armour.hp, 100);
    EXPECT_EQ(world.effects.shield_sparks.size(), sparks + 10);

    Asteroid& rock = add_asteroid(world.random, units, row, unit.position, 0);
    rock.body.scale = 0.5;
    collide();
    collide();
    EXPECT_EQ(unit.armour.hp, 80) << "ten a frame";
    // A rock that touches the unit hurts it again in every pass, so it has to go before the bolts
    // are tried.
    units.asteroids.remove(rock);

    fire_laser(world, units, {.planet_row = row, .side = game.player(), .damage = 1000, .at = unit.position});
    collide();
    EXPECT_EQ(unit.armour.hp, 80) << "its own side's bolt passes";
    // Exactly the 80 points left: a hull at 0 is already lost.
    hit(80);
    EXPECT_FALSE(units.defences.holds(unit));
    EXPECT_EQ(planet.zone_built(3), 0);
    game.run(3);
    EXPECT_TRUE(units.defences.empty()) << "none comes back until the zone is built again";
}

TEST_F(Defences, AZoneStopsAt0) {
    Defence& unit = build(12);
    // The count is cleared while the unit still stands. Its loss would take one more off, and 0
    // must not become -1.
    planet.zone_built(12) = 0;
    unit.armour = {1, 0};
    fire_laser(world, units, {.planet_row = row, .side = xahor, .damage = 1, .at = unit.position});
    collide();
    EXPECT_FALSE(units.defences.holds(unit));
    EXPECT_EQ(planet.zone_built(12), 0);
}

TEST_F(Defences, LeavingTheSystemTakesTheUnitsAwayAndLeavesTheirZonesBuilt) {
    Defence& unit = build(5);
    // Damage that must be forgotten: the unit made on the return has its full 100 again. The old
    // reference must not be used once the view has left.
    unit.armour.hp = 1;
    world.view.system_on_view = 2;
    game.run();
    EXPECT_TRUE(units.defences.empty());
    EXPECT_EQ(planet.zone_built(5), 1);

    world.view.system_on_view = 1;
    game.run(2);
    ASSERT_EQ(units.defences.size(), 1u);
    EXPECT_EQ((*units.defences.begin()).armour.hp, 100);
}

TEST_F(Defences, AreDrawnInThePlanetsColours) {
    world.view.first_color = Color{1, 2, 3};
    build(1);
    build(11);
    const std::vector<marks::Picture> drawn = game.pictures_of(turret_images);
    // One picture for the platform and two for the ground turret. The list is in drawing order, so
    // a later picture lies over an earlier one.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].frame, 2);
    EXPECT_EQ(drawn[1].frame, 0) << "the barrel under its base";
    EXPECT_EQ(drawn[2].frame, 1);
    EXPECT_EQ(drawn[2].look.tint, world.view.first_color);
    EXPECT_EQ(drawn[0].look.scale, 0.5);
}

}  // namespace
}  // namespace suns
