/*
 * Runs advance_colonisations on a free planet and checks the three stages its countdown passes
 * through: the journey down to 5, the wait at 5 while the climate moves into its bands, and the
 * last passes to the founding. A pass works from the seconds it is given in the first two stages,
 * but takes one off the countdown in the last. The fixture marks the sector as loaded, since no
 * colony is founded before that. Each case begins with fresh_planet, which clears the news and
 * ships that an earlier case left behind.
 */
#include "economy/colonisation.h"

#include <gtest/gtest.h>

#include "protocol/wire_names.h"
#include "support/passes.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

using enum InfoKind;

constexpr Row free_row = 25;

class Colonisation : public testing::Test {
protected:
    Colonisation() { world.sector.sector_loaded = true; }

    /// A free planet on its way to being colonised, with a climate like home's.
    Planet fresh_planet(double colonisation_countdown) {
        // News and ships outlive a case unless removed, and the tests compare the whole queue and
        // count the whole pool.
        world.notifications.queue.clear();
        for (Ship& ship : game.units().ships) game.units().ships.remove(ship);
        const Planet planet = bare_planet(game, free_row, no_player, {{1, 1, 1}});
        planet.colonisation_countdown() = colonisation_countdown;
        // These values count as settled, so a test disturbs just the ones it is about.
        for (const auto& [column, value] : homelike) planet.cell(column) = value;
        return planet;
    }

    static constexpr std::array<std::pair<int, double>, 9> homelike{{{column::pressure, 1012.5},
                                                                     {column::radiative_power, 123398.5},
                                                                     {column::temperature, 11.5},
                                                                     {column::magnetic_field, 0.245},
                                                                     {column::magnetosphere, 3.95},
                                                                     {column::gas1, 77.5},
                                                                     {column::oxygen, 20.5},
                                                                     {column::gas2, 0.95},
                                                                     {column::carbon_dioxide, 0.0395}}};

    TestGame game;
    World& world = game.world();
    // Declared last, because its initialiser uses game and world. It refers to the planet's row,
    // so it shows what later calls of fresh_planet and the passes write there.
    Planet planet = fresh_planet(0);
};

TEST_F(Colonisation, TheJourneyEndsAtFiveThenTheClimateSettlesThenTheColonyIsFounded) {
    struct Case {
        double colonisation_countdown, seconds, temperature;
        double countdown_after, temperature_after;
        std::vector<InfoKind> news;
    };
    // In the second case 25 seconds would take 7 down to 4.5, but it is held at 5, while the
    // temperature falls by 25 x 0.1 to 27.5. In the third, 4.5 seconds count as five steps, from 9
    // to 9.5. In the last, one pass takes 2.5 to 1.5, which is low enough to found the colony and
    // end the countdown at 0.
    for (const Case& c : {
             Case{7, 10, 30, 6, 30, {}},                  // A tenth a second, and it is not there yet.
             Case{7, 25, 30, 5, 27.5, {terraformed}},     // It stops at 5; the climate has every second.
             Case{5, 4.5, 9, 5, 9.5, {terraformed}},      // A step for each started second.
             Case{5, 100, 13, 5, 12, {terraformed}},      // No further than the band's edge.
             Case{5, 100, 11.5, 4, 11.5, {terraformed}},  // Settled: one pass less to wait.
             Case{2.5, 100, 11.5, 0, 11.5, {terraformed, colonised}},
         }) {
        SCOPED_TRACE(testing::Message() << c.colonisation_countdown << " for " << c.seconds);
        fresh_planet(c.colonisation_countdown).temperature() = c.temperature;
        advance_colonisations(row_pass_context(world, game.units()), c.seconds);
        // Compared within a margin, since repeated steps of a tenth are not exact in binary.
        EXPECT_NEAR(planet.colonisation_countdown(), c.countdown_after, 1e-9);
        EXPECT_NEAR(planet.temperature(), c.temperature_after, 1e-9);
        std::vector<InfoKind> news;
        for (const Notification& notification : world.notifications.queue) news.push_back(notification.mode);
        EXPECT_EQ(news, c.news);
    }
}

TEST_F(Colonisation, EveryClimateValueMovesByItsOwnStep) {
    fresh_planet(5);
    planet.pressure() = 1000;
    planet.radiative_power() = 200'000;
    planet.magnetic_field() = 0.2;
    planet.carbon_dioxide() = 0.05;
    // Five seconds move the pressure up by 5 and the radiative power down by 5, so the size of a
    // step does not follow the size of the value, and the direction is towards the band.
    advance_colonisations(row_pass_context(world, game.units()), 5);
    EXPECT_DOUBLE_EQ(planet.pressure(), 1005);
    EXPECT_DOUBLE_EQ(planet.radiative_power(), 199'995);
    EXPECT_NEAR(planet.magnetic_field(), 0.24, 1e-9);
    EXPECT_NEAR(planet.carbon_dioxide(), 0.045, 1e-9);
    // The countdown stands still as long as the climate is not settled.
    EXPECT_EQ(planet.colonisation_countdown(), 5);
}

TEST_F(Colonisation, TheFoundedColonyIsThePlayersUnderANewAttackAndIsWritten) {
    fresh_planet(1.5);
    // One pass is enough from 1.5, as the climate is already settled.
    advance_colonisations(row_pass_context(world, game.units()), 1);
    EXPECT_EQ(planet.owner(), game.player());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(values_of(planet.ships()), (Fleet{{4, 3, 3}}.values));
    EXPECT_EQ(planet.resources(), 1000);
    EXPECT_EQ(planet.defence(), 1);
    EXPECT_TRUE(is_faction(planet.attacker()) && planet.attacker() != cehenyth);
    EXPECT_GE(planet.attack_countdown(), 500);
    EXPECT_LT(planet.attack_countdown(), 4000);
    // The fleet is sized by the countdown: one of 1234 passes gives a total of 617, of which 123
    // are type I.
    EXPECT_EQ(planet.attack_fleet_total(), std::floor(planet.attack_countdown() / 2));
    EXPECT_EQ(planet.attack_fleet(ShipType::type_i), std::floor(planet.attack_countdown() / 10));
    EXPECT_EQ(game.network.posted_to(update_planet_file).size(), 1u);
}

TEST_F(Colonisation, OneColonistShipForEachPlanetAndNoneForTheJourney) {
    fresh_planet(5);
    for (int pass = 0; pass < 3; ++pass) advance_colonisations(row_pass_context(world, game.units()), 1);
    // Above 5 this planet is still on its journey, so its pass must add no ship to the one already
    // there.
    bare_planet(game, free_row + 1, no_player, {}).colonisation_countdown() = 8;
    advance_colonisations(row_pass_context(world, game.units()), 1);
    ASSERT_EQ(game.units().ships.size(), 1u);
    const Ship& ship = *game.units().ships.begin();
    EXPECT_TRUE(ship.colonist);
    EXPECT_EQ(ship.planet_row, free_row);
    EXPECT_EQ(ship.type, ShipType::type_v);
    EXPECT_EQ(ship.side, game.player());
}

TEST_F(Colonisation, WaitsForTheSectorAndEndsWhenThePlanetHasAnOwner) {
    world.sector.sector_loaded = false;
    fresh_planet(2.5);
    for (int pass = 0; pass < 3; ++pass) advance_colonisations(row_pass_context(world, game.units()), 1);
    // Without the sector the countdown falls from 2.5 to 1.5 and is then held at 1, ready but not
    // founded.
    EXPECT_EQ(planet.colonisation_countdown(), 1);
    EXPECT_EQ(planet.owner(), no_player);

    // The sector is still not loaded here: giving up the colonisation does not wait for it.
    planet.set_owner(xahor);
    advance_colonisations(row_pass_context(world, game.units()), 1);
    EXPECT_EQ(planet.colonisation_countdown(), 0);
    EXPECT_EQ(planet.owner(), xahor);
    EXPECT_TRUE(game.network.posted_to(update_planet_file).empty());
}

}  // namespace
}  // namespace suns
