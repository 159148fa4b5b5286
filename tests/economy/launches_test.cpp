/*
 * Checks how ships enter space around a planet: battle waves, trade ships, refugees, colonist
 * ships and defence units, then the encounters a passing scout sets off. A test writes hangar,
 * totals and gauges straight into a test world, calls the launch function and counts what appears
 * in the unit pools or is booked back on the planet. The pools keep their ships between launches,
 * so repeated cases empty them first. Outcomes that hang on chance are drawn many times and judged
 * by their set, sum or extreme.
 */
#include "economy/launches.h"

#include <set>

#include <gtest/gtest.h>

#include "combat/spawn.h"
#include "economy/defence_units.h"
#include "economy/encounter.h"
#include "economy/waves.h"
#include "galaxy/images.h"
#include "galaxy/sounds.h"
#include "support/test_game.h"
#include "views/encounter_beacon.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

class Launches : public testing::Test {
protected:
    // Ships are removed while the pool is being walked, so the pools' iteration has to allow for
    // that.
    void clear_space() {
        for (Ship& ship : units.ships) units.ships.remove(ship);
        for (TradeShip& ship : units.trade_ships) units.trade_ships.remove(ship);
    }

    Fleet ships_of(PlayerId side) {
        Fleet fleet;
        // The comparison counts as 1 for a ship of this side and as 0 for another.
        for (const Ship& ship : units.ships) fleet[ship.type] += ship.side == side;
        return fleet;
    }

    struct Wave {
        Fleet defenders;
        Fleet attackers;
    };

    /// A wave on the home planet with these ships on its two sides.
    Wave wave(const Fleet& hangar, const Fleet& attacking, double defender_factor = 1) {
        // The result counts whatever is in space, so the ships of an earlier wave have to go
        // first.
        clear_space();
        std::ranges::copy(hangar.values, home.ships().begin());
        std::ranges::copy(attacking.values, home.attack_fleet().begin());
        // The row pass works these totals out in play. It does not run here, so they are set to
        // match the fleets.
        home.ship_total() = sum_of(hangar.values);
        home.attack_fleet_total() = sum_of(attacking.values);
        // Reset so that the count read afterwards belongs to this wave alone.
        home.defenders_launched() = 0;
        launch_wave(row_pass_context(world, units), home, defender_factor);
        return {ships_of(home.owner()), ships_of(home.attacker())};
    }

    // The members below are initialised from the game, so it has to be declared before them.
    TestGame game;
    World& world = game.world();
    Units& units = game.units();
    // A handle on a row of the world: what is written through it is what the launch functions
    // read, even when the handle itself is const.
    Planet home = game.home();
};

// Defenders and attackers are drawn as a pair. With a factor of 1.5, 200 draws have to show these
// seven pairs and no other, which also proves that the two numbers are not drawn apart. The
// defenders are booked as launched, while the attackers are taken off the waiting fleet: a wave of
// 12 leaves 88 of 100.
TEST_F(Launches, AWavesSizeSetsItsDefendersAndAttackersAndBothAreBooked) {
    std::set<std::pair<double, double>> sizes;
    for (int draw = 0; draw < 200; ++draw) {
        const auto [defenders, attackers] = wave({{100}}, {{100}}, 1.5);
        sizes.emplace(sum_of(defenders.values), sum_of(attackers.values));
        EXPECT_EQ(home.defenders_launched(), defenders[ShipType::type_i]);
        EXPECT_EQ(home.attack_fleet(ShipType::type_i), 100 - attackers[ShipType::type_i]);
    }
    EXPECT_EQ(sizes, (decltype(sizes){{2, 1}, {3, 3}, {5, 4}, {6, 6}, {8, 7}, {11, 10}, {12, 12}}));
    // The 200 waves above started the sound once. It is stopped before the next wave, so that a
    // count still at 1 cannot be put down to the sound already playing.
    EXPECT_EQ(game.audio.of(wave_warp_sound).plays, 1);

    // A wave over a planet of the system that is not on view comes in unheard.
    game.audio.stop(wave_warp_sound);
    world.view.planet_on_view = 3;
    wave({{100}}, {{100}});
    EXPECT_EQ(game.audio.of(wave_warp_sound).plays, 1);
}

// Of five type_i one is in flight and one stays home, which leaves three to rise. The single
// type_ii stays home, while both type_vii rise in each wave.
TEST_F(Launches, TheLargestDefendersRiseFirstAndOneOfEachSmallHullStaysHome) {
    Fleet most;
    home.flight(ShipType::type_i) = 1;
    for (int draw = 0; draw < 50; ++draw) {
        const Fleet defenders = wave({{5, 1, 0, 0, 0, 0, 2}}, {{100}}, 2).defenders;
        EXPECT_EQ(defenders[ShipType::type_vii], 2);
        // Compares whole fleets, the first hull type deciding first, so the wave with the most
        // type_i is kept.
        most.values = std::max(most.values, defenders.values);
    }
    EXPECT_EQ(most, (Fleet{{3, 0, 0, 0, 0, 0, 2}}));
}

// The attacking fleet holds nothing but nine each of the last two types, so a faction's waves come
// out empty. One wave may be small or empty for a player too, hence the sum over 50 draws.
TEST_F(Launches, OnlyAPlayersWavesFlyTheTwoLargestHulls) {
    for (const PlayerId attacker : {xahor, PlayerId{77}}) {
        home.set_attacker(attacker);
        double flown = 0;
        for (int draw = 0; draw < 50; ++draw) flown += sum_of(wave({}, {{0, 0, 0, 0, 0, 9, 9}}).attackers.values);
        EXPECT_EQ(flown > 0, attacker != xahor);
    }
}

TEST_F(Launches, NoWaveOrTradeLeavesOutsideTheSystemOnView) {
    world.view.system_on_view = 2;
    home.resource_gauge() = 10;
    wave({{100}}, {{100}});
    launch_trade_ships(row_pass_context(world, units), home);
    EXPECT_TRUE(units.ships.empty());
    EXPECT_TRUE(units.trade_ships.empty());
    // The trade launch returns before it touches the gauge, which it would otherwise have raised
    // to 20.
    EXPECT_EQ(home.resource_gauge(), 10);
}

// A gauge of 2 drops to 0 and sends nothing, while one of 10 is raised to 20. With 50 in flight
// row 2 is left alone, its gauge included, but row 0 still launches. Nine ships with nine in
// flight leave none in the hangar, yet the gauge has been raised by then, so the check on the sky
// comes before the raise and the one on the hangar after it.
TEST_F(Launches, TradeNeedsAGaugeAShipInTheHangarAndRoomInTheSky) {
    const struct {
        Row row;
        double gauge, ships, flying;
        double gauge_after;
        bool launches;
    } cases[] = {{2, 2, 90, 0, 0, false},
                 {2, 10, 90, 49, 20, true},
                 {2, 10, 9, 9, 20, false},
                 {2, 10, 90, 50, 10, false},
                 {0, 60, 90, 50, 60, true}};
    for (const auto& [row, gauge, ships, flying, gauge_after, launches] : cases) {
        clear_space();
        const Planet planet = game.planet(row);
        planet.set_owner(xahor);
        planet.resource_gauge() = gauge;
        planet.ship_total() = ships;
        planet.flight_total() = flying;
        launch_trade_ships(row_pass_context(world, units), planet);
        EXPECT_EQ(planet.resource_gauge(), gauge_after);
        EXPECT_EQ(!units.trade_ships.empty(), launches) << gauge << ' ' << ships << ' ' << flying;
        // Trade ships count as ships in flight: with 49 flying before, each one launched adds one
        // to the total.
        EXPECT_EQ(planet.flight_total(), flying + static_cast<double>(units.trade_ships.size()));
    }
}

TEST_F(Launches, TradeResearchShortensTheRunAndTheGaugeLengthensIt) {
    const struct {
        double speed_research, gauge;
        int run;
    } cases[] = {{0, 50, 6000}, {100, 10, 2100}, {50, 75, 5000}};  // The gauge is raised to 20 first.
    for (const auto& [speed_research, gauge, run] : cases) {
        clear_space();
        const Planet planet = game.planet(2);
        planet.set_owner(xahor);
        planet.speed_research() = speed_research;
        planet.resource_gauge() = gauge;
        planet.ship_total() = 90;
        planet.flight_total() = 0;
        launch_trade_ships(row_pass_context(world, units), planet);
        ASSERT_FALSE(units.trade_ships.empty());
        for (const TradeShip& ship : units.trade_ships) {
            EXPECT_EQ(ship.run.left(), run) << speed_research << ' ' << gauge;
            // Both timers start at launch, so a run of 2100 has 1050 left on its way out.
            EXPECT_EQ(ship.outbound.left(), run / 2) << "it turns home halfway";
        }
    }
}

// The cap shows in the last case, where 500 ships give 102 refugees. The pool is emptied for each
// case because its whole size is compared.
TEST_F(Launches, EachShipBecomesARefugeeUpTo102) {
    for (const auto& [ships, refugees] : {std::pair{0, 0u}, {101, 101u}, {500, 102u}}) {
        clear_space();
        home.ship_total() = ships;
        launch_refugees(world.random, units, home);
        EXPECT_EQ(units.trade_ships.size(), refugees);
    }
}

// The second call for planet 2 is refused while the first ship is still in the pool, so two ships
// remain after three calls.
TEST_F(Launches, EachColonisedPlanetGetsOneColonistShip) {
    EXPECT_TRUE(launch_colonist_ship(world.placing(), units, world.player.id, game.planet(2)));
    EXPECT_TRUE(launch_colonist_ship(world.placing(), units, world.player.id, game.planet(3)));
    EXPECT_FALSE(launch_colonist_ship(world.placing(), units, world.player.id, game.planet(2)));
    EXPECT_EQ(units.ships.size(), 2u);
}

// The second call for the same owner adds nothing, because zones 1 and 20 already have a unit of
// his side. A new owner gets units of his own and the old ones stay. Zone 5 holds 2 instead of 1
// and gets no unit.
TEST_F(Launches, EachBuiltZoneKeepsOneUnitOfThePresentOwner) {
    for (Defence& defence : units.defences) units.defences.remove(defence);
    for (int zone = 1; zone <= zone_count; ++zone) home.zone_built(zone) = zone == 1 || zone == 20;
    home.zone_built(5) = 2;
    for (const PlayerId owner : {game.player(), game.player(), xahor}) {
        home.set_owner(owner);
        keep_defence_units(world.random, units, world.viewed_planet());
    }
    std::vector<std::pair<int, PlayerId>> made;
    for (const Defence& defence : units.defences) made.emplace_back(defence.zone, defence.side);
    EXPECT_EQ(made, (decltype(made){{1, game.player()}, {20, game.player()}, {1, xahor}, {20, xahor}}));

    // A field of rocks keeps its zones in the grid but has nothing left to man them.
    home.set_owner(dominion);
    home.integrity() = 0;
    keep_defence_units(world.random, units, world.viewed_planet());
    EXPECT_EQ(units.defences.size(), made.size());
}

// Adds a colony with an encounter set at a known point, and a scout that is placed near it for a
// single run.
class Encounters : public Launches {
protected:
    /// On a colony of radius 200 at half scale, the point lies 600 to the right of the centre.
    void await(EncounterKind kind, double passes_left = 69) {
        world.view.planet_on_view = colony.row();
        world.view.planet_scale = 0.5;
        world.sector.sector_loaded = true;
        colony.set_owner(game.player());
        colony.set_attacker(xahor);
        colony.size() = 5000;
        // Half of 1000 and half of the radius 200 make the 600. With an angle of 0 the point is
        // level with the centre, at 960 + 600 = 1560.
        colony.encounter_distance() = 1000;
        colony.encounter_angle() = 0;
        // Yields twelve wrecks or ships; the fraction makes no thirteenth.
        colony.encounter_count() = 12.4;
        colony.encounter_timer() = passes_left;
        colony.set_encounter_kind(kind);
        colony.set_encounter_state(EncounterState::waiting);
    }

    /// Gives the number of beacons that show afterwards.
    std::size_t fly_by(PlayerId side, double distance) {
        Ship& scout = add_ship(world.placing(), units, colony, side, ShipType::type_i);
        scout.position = point + Vec2{0, distance};
        run_encounter(row_pass_context(world, units));
        // The scout goes before anything is counted, so that it is not taken for a ship of the
        // encounter.
        units.ships.remove(scout);
        // Beacons drawn by an earlier call would be counted again.
        game.game().canvas.clear();
        draw_encounter_beacon(world, game.game().canvas);
        return game.pictures_of(beacon_image).size();
    }

    Planet colony = game.planet(2);
    Vec2 point{1560, 540};
};

// The beacon shows with 69 passes left but not with 70, and while it is hidden even a ship on the
// spot finds nothing. A foreign ship at the point and an own one 151 away leave it waiting; an own
// one 149 away finds it. The last flight shows that a found encounter gives its twelve wrecks no
// second time.
TEST_F(Encounters, AreFoundOnceByAnOwnShipThatComesCloseWhileTheBeaconShows) {
    await(EncounterKind::wrecks, 70);
    EXPECT_EQ(fly_by(game.player(), 0), 0u);
    await(EncounterKind::wrecks);
    EXPECT_EQ(fly_by(xahor, 0), 1u);
    EXPECT_EQ(fly_by(game.player(), 151), 1u);
    EXPECT_TRUE(units.debris.empty());

    EXPECT_EQ(fly_by(game.player(), 149), 0u);
    fly_by(game.player(), 0);
    EXPECT_EQ(units.debris.size(), 12u);
}

TEST_F(Encounters, DerelictsJoinThePlanetAndRaidersDoNot) {
    const double ships_before = sum_of(colony.ships());
    for (const EncounterKind kind : {EncounterKind::ambush, EncounterKind::derelicts}) {
        await(kind);
        fly_by(game.player(), 0);
    }
    EXPECT_EQ(sum_of(colony.ships()), ships_before + 12);
    // One entry for two encounters: the ambush leaves the colony's own ships as they were and does
    // not mark its row as changed.
    EXPECT_EQ(world.sector.changed_rows, std::vector<Row>{colony.row()});
    // The raiders fly for the colony's attacker, which await() sets to xahor.
    EXPECT_EQ(sum_of(ships_of(xahor).values), 12);
    for (const Ship& ship : units.ships) {
        EXPECT_EQ(ship.encounter_raider, ship.side == xahor);
        EXPECT_TRUE(Rect::between(point, point).grown(110).contains(ship.position));
    }
}

}  // namespace
}  // namespace suns
