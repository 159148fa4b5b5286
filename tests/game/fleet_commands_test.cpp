/*
 * Plays the pointer over a running game and follows the ships it commands. A tap on the home
 * planet launches, a drag round ships selects them, and a further tap sends the selected ones on;
 * the planet on view decides whether they move, transfer or attack. Timing is part of the rules,
 * so the tests run frames between clicks to stay clear of the double tap.
 */
#include <gtest/gtest.h>

#include "combat/ship_test_support.h"
#include "galaxy/images.h"

// The player's fleets under the pointer, from the launch to the arrival elsewhere.

namespace suns {
namespace {

class FleetCommands : public ShipTest {
protected:
    FleetCommands() {
        world.sector.sector_loaded = true;
        game.look_at(home_row);
    }

    /// Launches a patrol from the home planet and selects all of it with a drag round the planet.
    std::vector<Ship*> launch_and_select() {
        game.click(world.centre());
        game.run(3);
        game.drag({400, 200}, {1500, 900});
        game.run(25);  // A second release sooner would be a double tap, which lets the selection go.
        std::vector<Ship*> selected;
        for (Ship& ship : units.ships) {
            if (ship.selected) selected.push_back(&ship);
        }
        // These point at the live ships, so use them only until a frame may let a ship land or
        // leave.
        return selected;
    }
};

TEST_F(FleetCommands, ATapOnThePlanetLaunchesOneShipOfEachHullAndADragSelectsThem) {
    const std::vector<Ship*> selected = launch_and_select();
    EXPECT_EQ(selected.size(), 7u);
    EXPECT_EQ(sum_of(home.flight()), 7);
    for (const auto& picture : game.pictures_of(ship_image)) EXPECT_EQ(picture.look.tint, colors::red);

    game.click({1500, 300});
    for (const Ship* ship : selected) EXPECT_EQ(ship->sent_to, (Vec2{1500, 300}));
}

TEST_F(FleetCommands, CommandsWaitForTheGuardAfterASystemIsEnteredUntilItReadsBelow0) {
    // With the guard at 10, a release in the tenth frame reads 0 and is refused, while one in the
    // eleventh reads below 0 and launches. The refused case comes first, since launched ships
    // would stay in the list.
    for (const auto& [held, launches] : {std::pair{9, false}, std::pair{10, true}}) {
        // Keeps this tap more than 20 frames from the release of the case before.
        game.run(25);
        game.press(world.centre());
        world.timers.input_guard.set(10);  // As entering a system sets it.
        game.run(held);
        game.release();
        EXPECT_EQ(!units.ships.empty(), launches) << "released " << held + 1 << " frames after";
    }
}

TEST_F(FleetCommands, APointerThatMovesLessThan30PixelsTapsAndOneThatMoves30Drags) {
    for (const auto& [moved, launches] : {std::pair{30.0, false}, std::pair{29.0, true}}) {
        game.run(25);
        game.drag(world.centre(), world.centre() + Vec2{0, moved});
        EXPECT_EQ(!units.ships.empty(), launches) << moved << " pixels";
    }
}

TEST_F(FleetCommands, ASecondTapUpTo20FramesAfterTheFirstLetsTheSelectionGo) {
    launch_and_select();
    const struct {
        int frames_apart;
        bool lets_go;
    } cases[] = {{21, false}, {20, true}};
    for (const auto& [frames_apart, lets_go] : cases) {
        game.run(25);
        // Selects anew, so that each case starts with ships to let go.
        game.drag({400, 200}, {1500, 900});
        game.run(25);
        game.click({1500, 300});
        game.run(frames_apart - 2);  // The second click's release comes in its second frame.
        game.click({1500, 300});
        int selected = 0;
        for (const Ship& ship : units.ships) selected += ship.selected;
        EXPECT_EQ(selected == 0, lets_go) << frames_apart << " frames apart";
    }
}

TEST_F(FleetCommands, ShipsSentToAnotherOfThePlayersPlanetsArriveThereAndLandInItsCounts) {
    bare_planet(game, far_row, game.player(), {{1, 1, 1, 1, 1}});
    far.remoteness() = 100;
    const std::vector<Ship*> selected = launch_and_select();
    ASSERT_EQ(selected.size(), 7u);
    game.look_at(far_row);
    game.click(world.centre());
    for (const Ship* ship : selected) EXPECT_EQ(ship->order, TravelOrder::transfer);

    // A remoteness of 100 means 100 frames of travel, and one more lets the ships land.
    game.run(101);
    EXPECT_TRUE(units.ships.empty());
    // The planet had one ship of each of the first five types. One of each hull arrives, which
    // makes 2 of those and 1 of the last two.
    EXPECT_EQ(values_of(far.ships()), (std::array<double, 7>{2, 2, 2, 2, 2, 1, 1}));
    EXPECT_EQ(values_of(home.ships()), (std::array<double, 7>{9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(sum_of(home.flight()), 0);
    EXPECT_EQ(world.notifications.queue.back().mode, InfoKind::arrived);
}

TEST_F(FleetCommands, ShipsSentOntoAFactionsPlanetOpenTheAttackAndLeave) {
    far.remoteness() = 50;
    const std::vector<Ship*> selected = launch_and_select();
    game.look_at(far_row);
    game.click(world.centre());
    EXPECT_EQ(far.attacker(), game.player());
    EXPECT_EQ(far.attack_fleet_total(), 7);
    // The countdown starts at the planet's remoteness of 50.
    EXPECT_EQ(far.attack_countdown(), 50);
    game.run(60);
    EXPECT_TRUE(units.ships.empty());
    EXPECT_EQ(sum_of(home.flight()), 0);
    EXPECT_EQ(values_of(home.ships()), (std::array<double, 7>{10, 10, 10, 10, 10, 10, 10}))
        << "the ships that attack are counted at home until they are lost";
}

}  // namespace
}  // namespace suns
