/*
 * Checks what happens when ships under a travel order arrive. Most tests launch a ship with send()
 * and pass it straight to arrive(), then compare hangar counts, flight counts, notifications and
 * guild reports; the last one lets the travel timer do it. Transfers between the player's planets
 * are told by a notification, while guild transfers are gathered by destination and posted to the
 * server.
 */
#include "combat/ship_orders.h"

#include <gtest/gtest.h>

#include "protocol/wire_names.h"
#include "ship_test_support.h"

namespace suns {
namespace {

class ShipOrders : public ShipTest {
protected:
    static constexpr Row ally_row = 33;

    ShipOrders() {
        bare_planet(game, far_row, game.player(), {{10, 10, 10, 10, 10}});
        bare_planet(game, ally_row, PlayerId{77}, {{1, 1, 1, 1, 1}});
        // Guild transfers move nothing until the sector has loaded, so the tests start with it
        // loaded.
        world.sector.sector_loaded = true;
    }

    // The launch counts the ship out at the planet it leaves, as in play, and the order is put on
    // it afterwards. The travel timer is not set here, so a test either calls arrive() or sets the
    // timer.
    Ship& send(Row from, TravelOrder order, Row to, ShipType type = ShipType::type_ii) {
        Ship& ship = make_set_up(from, game.player(), type);
        ship.order = order;
        ship.transfer_to = to;
        return ship;
    }

    std::size_t arrivals() {
        return std::ranges::count(world.notifications.queue, InfoKind::arrived, &Notification::mode);
    }
};

TEST_F(ShipOrders, ATransferMovesOneShipOfItsTypeAndAFleetTellsOfItOnce) {
    for (int ship = 0; ship < 3; ++ship) arrive(world, units, send(home_row, TravelOrder::transfer, far_row));
    EXPECT_EQ(home.ships(ShipType::type_ii), 7);
    EXPECT_EQ(far.ships(ShipType::type_ii), 13);
    EXPECT_EQ(home.flight(ShipType::type_ii), 0);
    EXPECT_TRUE(units.ships.empty());
    EXPECT_EQ(arrivals(), 1u);
    EXPECT_EQ(world.notifications.queue.back().planet, far_row);

    game.run(20);
    arrive(world, units, send(home_row, TravelOrder::transfer, far_row));
    EXPECT_EQ(arrivals(), 1u) << "a second fleet within 30 frames tells nothing";
    game.run(10);
    arrive(world, units, send(home_row, TravelOrder::transfer, far_row));
    EXPECT_EQ(arrivals(), 1u) << "nor one 30 frames after, while the quiet reads 0 and so still runs";
    // The 31st frame after the first notice ends the quiet. The arrivals at frames 20 and 30 did
    // not prolong it, or this one would go untold as well.
    game.run();
    arrive(world, units, send(home_row, TravelOrder::transfer, far_row));
    EXPECT_EQ(arrivals(), 2u);
}

TEST_F(ShipOrders, ATransfersCargoGoesToThePlanetThatItLeft) {
    Ship& ship = send(home_row, TravelOrder::transfer, far_row);
    ship.cargo = 1;
    arrive(world, units, ship);
    // One unit of cargo is worth 800 resources, paid to home even though the ship itself joins the
    // far planet.
    EXPECT_EQ(home.resources(), 800);
    EXPECT_EQ(far.resources(), 0);
}

TEST_F(ShipOrders, GuildTransfersAreReportedEachUnderItsOwnDestination) {
    const Planet other = bare_planet(game, ally_row + 1, PlayerId{78}, {});
    arrive(world, units, send(home_row, TravelOrder::guild_transfer, ally_row));
    arrive(world, units, send(home_row, TravelOrder::guild_transfer, ally_row));
    arrive(world, units, send(home_row, TravelOrder::guild_transfer, ally_row, ShipType::type_v));
    arrive(world, units, send(far_row, TravelOrder::guild_transfer, other.row()));

    const std::vector<GuildTransfer>& arrived = world.sector.arrived_ships;
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].destination, ally_row);
    // Three arrivals at one destination share an entry: two of type ii and one of type v. The
    // fourth ship has another destination and so opens a second entry.
    EXPECT_EQ(arrived[0].ships, (Fleet{{0, 2, 0, 0, 1}}));
    EXPECT_EQ(arrived[1].destination, other.row());
    EXPECT_EQ(arrived[1].ships, (Fleet{{0, 1}}));
    EXPECT_EQ(game.planet(ally_row).ships(ShipType::type_ii), 3);
    EXPECT_EQ(other.ships(ShipType::type_ii), 1);
    EXPECT_EQ(far.ships(ShipType::type_ii), 9);
    EXPECT_EQ(world.timers.transfer_report.left(), 3);
    EXPECT_EQ(arrivals(), 0u);

    game.run(7);
    // Seven frames are enough for both entries to go out, in one request each.
    EXPECT_EQ(game.network.posted_to(send_ships_file).size(), 2u);
}

TEST_F(ShipOrders, AGuildTransferMovesNothingBeforeTheSectorHasLoaded) {
    world.sector.sector_loaded = false;
    arrive(world, units, send(home_row, TravelOrder::guild_transfer, ally_row));
    EXPECT_EQ(home.ships(ShipType::type_ii), 10);
    EXPECT_EQ(game.planet(ally_row).ships(ShipType::type_ii), 1);
    EXPECT_TRUE(world.sector.arrived_ships.empty());
    // The ship is counted back in even though it delivered nothing, so home still has its ten and
    // none in flight.
    EXPECT_EQ(home.flight(ShipType::type_ii), 0);
}

TEST_F(ShipOrders, AColonistsArrivalChangesNoCount) {
    Ship& ship = send(home_row, TravelOrder::colonise, far_row, ShipType::type_v);
    const Fleet before{{10, 10, 10, 10, 10, 10, 10}};
    home.flight(ShipType::type_v) = 0;  // The order wrote it off.
    arrive(world, units, ship);
    EXPECT_EQ(home.ships(ShipType::type_v), before[ShipType::type_v]);
    // Taking the ship off the flight count again on arrival would leave -1 here.
    EXPECT_EQ(home.flight(ShipType::type_v), 0);
    EXPECT_EQ(far.ships(ShipType::type_v), 10);
}

TEST_F(ShipOrders, TheTravelTimerBringsTheShipThereAndAnOrderLapsesUnderAComingAttack) {
    Ship& ship = send(home_row, TravelOrder::transfer, far_row);
    ship.travel.set(5);
    // With the timer at 5 the ship is still under way after four frames and arrives in the fifth.
    game.run(4);
    EXPECT_TRUE(units.ships.holds(ship));
    game.run();
    EXPECT_FALSE(units.ships.holds(ship));
    EXPECT_EQ(far.ships(ShipType::type_ii), 11);

    Ship& stopped = send(home_row, TravelOrder::transfer, far_row);
    // After the 11 frames below, 89 would still be left, so the ship cannot have gone by arriving.
    // The far planet keeps its 11, and home's flight count returns to 0.
    stopped.travel.set(100);
    home.attack_countdown() = 5;
    game.run(11);  // The ship learns of it when it next looks at its planet.
    EXPECT_FALSE(units.ships.holds(stopped));
    EXPECT_EQ(far.ships(ShipType::type_ii), 11);
    EXPECT_EQ(home.flight(ShipType::type_ii), 0);
}

}  // namespace
}  // namespace suns
