/*
 * Drives fire_weapons tick by tick against hand-placed enemies, and play_shot by itself, then
 * checks the bolts, rockets, timer counts and sounds that result. The fixture views the home
 * planet and starts without bolts, so the size of units.lasers can be read as a count of shots. A
 * target is either handed to the ship with a handle, as for the nose gun and rockets, or found by
 * the turrets' own scan into turret_targets.
 */
#include "combat/ship_weapons.h"

#include <gtest/gtest.h>

#include "combat/battle_effects.h"
#include "galaxy/sounds.h"
#include "ship_test_support.h"

namespace suns {
namespace {

class ShipWeapons : public ShipTest {
protected:
    ShipWeapons() {
        game.look_at(home_row);
        for (Laser& bolt : units.lasers) units.lasers.remove(bolt);
    }

    Ship& enemy_at(Vec2 at) {
        Ship& ship = make_set_up(home_row, dominion, ShipType::type_i);
        // Written after the set-up, because make leaves a new ship on the rim.
        ship.position = at;
        return ship;
    }

    /// Ticks the weapons as their timer would, `ticks` times.
    void tick(Ship& ship, int ticks = 1) {
        for (; ticks > 0; --ticks) fire_weapons(world, units, ship);
    }
};

TEST_F(ShipWeapons, TheNoseGunFiresOnlyAtATargetInReachWhileTheShipIsNearlyTurnedToIt) {
    Ship& ship = make_set_up(home_row, game.player(), ShipType::type_i);
    ship.body.angle = 0;
    tick(ship);
    EXPECT_TRUE(units.lasers.empty()) << "no target yet";
    EXPECT_EQ(ship.weapons.left(), 15);

    const struct {
        Vec2 offset;
        double wanted_angle;
        bool fires;
    } cases[] = {{{300, 0}, 24, true}, {{300, 0}, 26, false}, {{360, 0}, 0, false}, {{0, 300}, 0, true}};
    // The reach lies between 300 and 360, and the turn still to make may be 24 degrees but not 26.
    // The last target stands at right angles to the heading and is still fired at: the turn is
    // judged by wanted_angle against body.angle, not by where the target stands.
    for (const auto& [offset, wanted_angle, fires] : cases) {
        for (Laser& bolt : units.lasers) units.lasers.remove(bolt);
        ship.target = units.ships.handle_of(enemy_at(ship.position + offset));
        ship.wanted_angle = wanted_angle;
        tick(ship);
        ASSERT_EQ(units.lasers.size(), fires ? 1u : 0u) << offset.x << ' ' << wanted_angle;
        if (fires) {
            EXPECT_EQ((*units.lasers.begin()).body.angle, 0) << "along its heading";
        }
    }
}

TEST_F(ShipWeapons, AnOwnersShipBackFromPatrolAndAShipOfNobodyNeverFire) {
    Ship& back = make_set_up(home_row, game.player(), ShipType::type_iv);
    back.patrol.cancel();
    Ship& nobodys_bolt = make_set_up(home_row, no_player, ShipType::type_iv);
    Ship& attacker = make_set_up(home_row, dominion, ShipType::type_iv);
    attacker.patrol.cancel();
    // A known count on each timer shows whether a tick touched it; the attacker is judged by its
    // turret slot moving on instead.
    for (Ship* ship : {&back, &nobodys_bolt, &attacker}) ship->weapons.set(3);
    tick(back);
    tick(nobodys_bolt);
    tick(attacker);
    EXPECT_EQ(back.weapons.left(), 3) << "not armed again";
    EXPECT_EQ(nobodys_bolt.weapons.left(), 3);
    EXPECT_EQ(attacker.turret_slot, 1) << "an attacker fights on";
}

TEST_F(ShipWeapons, TurretsFireInTurnAtTheFirstElevenUnitsOfTheirLastScan) {
    Ship& ship = make_set_up(home_row, game.player(), ShipType::type_vii);
    // Here `side` is just a counter that spaces fourteen enemies one unit apart, three more than
    // the sights can hold.
    for (int side = 0; side < 14; ++side) enemy_at(ship.position + Vec2{10.0 + side, 0});
    enemy_at(ship.position + Vec2{351, 0});
    tick(ship, 11);
    EXPECT_TRUE(units.lasers.empty()) << "the sights are empty until the first scan";
    tick(ship);
    EXPECT_EQ(units.lasers.size(), 1u);
    EXPECT_EQ(ship.weapons.left(), 3);
    int filled = 0;
    for (const Target& slot : ship.turret_targets) filled += !std::holds_alternative<std::monostate>(slot);
    EXPECT_EQ(filled, 11);
    // The twelfth tick scanned and fired the first bolt; ten more ticks at one bolt each make
    // eleven.
    tick(ship, 10);
    EXPECT_EQ(units.lasers.size(), 11u);
}

TEST_F(ShipWeapons, ARocketSalvoNeedsAnAimAndStartsTheCooldownEitherWay) {
    Ship& ship = make_set_up(home_row, game.player(), ShipType::type_iii);
    tick(ship);
    EXPECT_TRUE(units.rockets.empty());
    EXPECT_EQ(ship.rocket_cooldown.left(), 150);

    // The empty salvo has started the cooldown, which must not hold back the aimed one.
    ship.rocket_cooldown.cancel();
    ship.target = units.ships.handle_of(enemy_at(ship.position + polar(200, ship.body.angle)));
    ship.wanted_angle = ship.body.angle;
    tick(ship);
    EXPECT_EQ(units.rockets.size(), 1u) << "a type III salvo is one rocket";
}

TEST_F(ShipWeapons, MoonTurretsAreInSightOnlyOnTheViewedPlanet) {
    add_moon_turrets(units);
    Ship& ship = make_set_up(far_row, dominion, ShipType::type_iii);
    const auto stand_by_the_ship = [&] {
        for (MoonTurret& turret : units.moon_turrets) {
            turret.planet_row = far_row;
            turret.side = game.player();
            turret.position = ship.position;
        }
    };
    stand_by_the_ship();
    tick(ship, 4);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ship.turret_targets[0]));
    game.look_at(far_row);
    // Placed again after the view changes, so that the outcome rests on the view and not on where
    // the turrets stand by then.
    stand_by_the_ship();
    tick(ship, 3);
    EXPECT_TRUE(std::holds_alternative<Handle<MoonTurret>>(ship.turret_targets[0]));
}

TEST_F(ShipWeapons, EachShotOnViewSoundsSofterThanTheOneBeforeAndOneOutOfViewIsNotHeard) {
    world.effects.shot_crowding = 0;
    const Row seen = world.view.planet_on_view;
    play_shot(world, seen);
    EXPECT_DOUBLE_EQ(game.audio.of(shot_sound).gain, 1 / 1.1);
    play_shot(world, next_row(seen));
    EXPECT_EQ(game.audio.of(shot_sound).plays, 1);
    // The gain is 1 / (1 + 0.1 for each shot heard). Had the shot out of view added to the
    // crowding, this one would sound at 1 / 1.3.
    play_shot(world, seen);
    EXPECT_DOUBLE_EQ(game.audio.of(shot_sound).gain, 1 / 1.2);
    EXPECT_EQ(game.audio.of(shot_sound).plays, 2);
}

}  // namespace
}  // namespace suns
