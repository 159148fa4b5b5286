/*
 * Checks the ship that the player flies by hand in developer mode. Input is put into the window's
 * event queue and taken in by the next frame, so a press has no effect until a frame has run. The
 * ship counts in the home planet's flight while it lives, and it holds the camera until it ends.
 */
#include <gtest/gtest.h>

#include "combat/laser.h"
#include "ship_test_support.h"

namespace suns {
namespace {

class PilotedShip : public ShipTest {
protected:
    PilotedShip() { game.look_at(home_row); }

    void right_press() {
        game.window.events.push_back({.kind = InputEvent::Kind::right_button_pressed});
        game.run();
    }

    void hold(Key key, int frames) {
        game.window.events.push_back({.kind = InputEvent::Kind::key_pressed, .key = key});
        game.run(frames);
        game.window.events.push_back({.kind = InputEvent::Kind::key_released, .key = key});
        game.run();
    }

    // Valid only while there is a piloted ship, so a test must not call it after the ship's end.
    Ship& pilot() { return *units.piloted_ships.begin(); }
};

TEST_F(PilotedShip, OnlyTheDeveloperModeGivesOneAndNeverTwo) {
    right_press();
    EXPECT_TRUE(units.piloted_ships.empty());

    world.developer.keys_work = true;
    right_press();
    right_press();
    ASSERT_EQ(units.piloted_ships.size(), 1u);
    game.run(2);
    EXPECT_EQ(pilot().type, ShipType::type_iii);
    EXPECT_EQ(pilot().turret_count, 2);
    EXPECT_EQ(home.flight(ShipType::type_iii), 1);
    EXPECT_TRUE(world.developer.pilot_holds_camera);
    EXPECT_DOUBLE_EQ(world.zoom.factor, 2.5);
    EXPECT_DOUBLE_EQ(world.scale(), 0.3);
}

TEST_F(PilotedShip, ZDrivesSBrakesAndTheEndGivesTheCameraBack) {
    world.developer.keys_work = true;
    right_press();
    game.run(2);
    hold(Key::z, 50);
    EXPECT_NEAR(units.cockpit.engine_power, 2, 0.021);

    pilot().velocity = {0.12, -0.03};
    units.cockpit.engine_power = 1;
    hold(Key::s, 3);
    // The brake works on each axis alone and can pass 0: x goes from 0.12 down to 0.02, y from
    // -0.03 up to 0.02.
    EXPECT_NEAR(pilot().velocity.x, 0.02, 1e-9);
    EXPECT_NEAR(pilot().velocity.y, 0.02, 1e-9);

    pilot().armour = {1, 0};
    fire_laser(world, units, {home_row, xahor, 5, pilot().body.at, 0, 30});
    game.run();
    EXPECT_TRUE(units.piloted_ships.empty());
    EXPECT_EQ(units.debris.size(), 7u);
    EXPECT_EQ(home.flight(ShipType::type_iii), 0);
    EXPECT_FALSE(world.developer.pilot_holds_camera);
    EXPECT_DOUBLE_EQ(world.scale(), 0.3) << "the scale is not given back";
}

TEST_F(PilotedShip, ThePointerFiresTheGunEveryThirdFrame) {
    world.developer.keys_work = true;
    right_press();
    game.run(2);
    // Bolts fired before the press would spoil the count.
    for (Laser& bolt : units.lasers) units.lasers.remove(bolt);
    game.window.events.push_back({InputEvent::Kind::pointer_pressed, {100, 100}});
    game.run(9);
    game.window.events.push_back({InputEvent::Kind::pointer_released, {100, 100}});
    game.run();
    std::size_t gun_bolts = 0;
    // Turret bolts start with 30 frames to live, so more than 30 left marks a bolt of the gun.
    // Nine frames at one shot in three give 3.
    for (const Laser& bolt : units.lasers) gun_bolts += bolt.life.left() > 30;
    EXPECT_EQ(gun_bolts, 3u);
}

TEST_F(PilotedShip, WarpStreaksFallOnlyWhileTheirSwitchIsOn) {
    world.developer.keys_work = true;
    right_press();
    game.run(2);
    // Streaks already there must not count towards either result; later, five frames of four
    // streaks give 20.
    world.effects.warp_streaks.clear();
    game.run(5);
    EXPECT_EQ(world.effects.warp_streaks.size(), 0u);

    world.developer.draws_streaks = true;
    game.run(5);
    EXPECT_EQ(world.effects.warp_streaks.size(), 20u) << "four streaks a frame";
}

}  // namespace
}  // namespace suns
