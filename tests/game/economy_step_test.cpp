/*
 * Runs the economy frame by frame and checks both what a single frame does and what only adds up
 * over many. A frame passes one row of the grid, while the selected rows, the crowding of shots
 * and the planets' angles are brought up to date in each frame.
 */
#include "game/economy_step.h"

#include <gtest/gtest.h>

#include "combat/spawn.h"
#include "support/passes.h"

namespace suns {
namespace {

class EconomyStep : public testing::Test {
protected:
    void step(int frames = 1) {
        for (; frames > 0; --frames) run_economy_step(world, game.units());
    }

    TestGame game;
    World& world = game.world();
};

TEST_F(EconomyStep, EveryRowIsPassedOnceInFiveHundredFrames) {
    const Planet home = game.home();
    const double antimatter = home.antimatter();
    step(row_count);
    EXPECT_EQ(home.antimatter(), antimatter + 1);
    step(row_count);
    EXPECT_EQ(home.antimatter(), antimatter + 2);
}

TEST_F(EconomyStep, TheFirstFourRowsOfSelectedShipsAreNoted) {
    for (const Row row : {30, 12, 30, 40, 12, 41, 42})
        add_ship(world.placing(), game.units(), game.planet(row), xahor, ShipType::type_i);
    add_ship(world.placing(), game.units(), game.planet(50), xahor, ShipType::type_i);  // Not selected.
    for (Ship& ship : game.units().ships) ship.selected = ship.planet_row != 50;
    add_piloted_ship(world.placing(), game.units(), world.viewed_planet()).selected = true;
    step();
    // Rows stand in the order they first appear and only once; 42 would be the fifth and is left
    // out.
    EXPECT_EQ(world.pointer.selected_rows, (std::vector<Row>{30, 12, 40, 41}));

    for (Ship& ship : game.units().ships) ship.selected = false;
    step();
    EXPECT_TRUE(world.pointer.selected_rows.empty());
}

TEST_F(EconomyStep, ShotsFadeFasterTheMoreCrowdedTheyAre) {
    // The loss is 1 plus a twentieth of the value: 30 loses 2.5 and 0.5 loses 1.025. A value at or
    // below 0 stays, even one left by the step across 0.
    for (const auto& [before, after] : {std::pair{30.0, 27.5}, {0.5, -0.525}, {-0.525, -0.525}, {0.0, 0.0}}) {
        world.effects.shot_crowding = before;
        step();
        EXPECT_DOUBLE_EQ(world.effects.shot_crowding, after) << before;
    }
}

TEST_F(EconomyStep, TheSystemsPlanetsMoveATenthOfADegreeAFrame) {
    const auto angles = world.orbits.slot_angles;
    // 3600 steps of 0.1 degrees add 360, a full turn.
    step(3600);
    for (std::size_t slot = 0; slot < angles.size(); ++slot) {
        EXPECT_NEAR(world.orbits.slot_angles[slot], angles[slot] + 360, 1e-6) << "never wrapped";
    }
}

}  // namespace
}  // namespace suns
