/*
 * Presses two menu buttons, one to colonise the planet on view and one to attack it, and checks
 * what each press changes on that planet and on the home planet. The fixture puts a remote planet
 * on view, already under attack, and release() fakes a pointer let go at or near a button. Each
 * call takes a fresh bundle of world state from buttons_of(), so whatever a test changes between
 * presses is seen by the next one.
 */
#include "economy/older_actions.h"

#include <gtest/gtest.h>

#include "protocol/wire_names.h"
#include "support/passes.h"

namespace suns {
namespace {

constexpr Row target_row = 25;

OldButtons buttons_of(World& world) {
    return {.touch = world.touch(),
            .room = world.camera.room,
            .viewed = world.viewed_planet(),
            .home = world.grid.home(),
            .second_color = world.view.second_color,
            .slide = world.menus.slide,
            .player = world.player.id,
            .random = world.random};
}

class OlderActions : public testing::Test {
protected:
    OlderActions() {
        world.view.planet_on_view = target_row;
        // Serves as the price in thousands and as the countdown, both for colonising and for a
        // player's attack.
        target.remoteness() = 40;
        set_attack(target, dominion, 900, {{50}});
        home.ship_total() = 12;
    }

    /// A release this far to the left of the button's point.
    void release(double offset, double slide = 0) {
        const Vec2 room = world.camera.room;
        // The offset is taken off last, so 0 is the button's exact point wherever the menu has
        // slid.
        world.pointer.held_at = {room.x - room.x / 20 + slide - offset, room.y / 6};
        world.input.pointer.released = true;
    }

    TestGame game;
    World& world = game.world();
    Planet home = game.home();
    Planet target = bare_planet(game, target_row, xahor, {{9}});
};

// With a remoteness of 40 the price is 40,000, and the planet must own more than that: 40,001
// leaves 1, but 40,000 is refused. A release 49 to the left still counts and one 50 away does not.
// Pressed while colonising is under way, the button calls it off and pays the price back, so 5
// becomes 40,005.
TEST_F(OlderActions, ColonisingCostsAThousandForEachUnitOfRemoteness) {
    struct Case {
        double resources, offset;
        bool is_under_way;
        double resources_after, countdown_after;
    };
    world.menus.slide = 30;  // The button slides with the menu.
    for (const Case& c :
         {Case{40'001, 0, false, 1, 40}, Case{40'000, 0, false, 40'000, 0}, Case{50'000, 49, false, 10'000, 40},
          Case{50'000, 50, false, 50'000, 0}, Case{5, 0, true, 40'005, 0}}) {
        SCOPED_TRACE(testing::Message() << c.resources << ' ' << c.offset);
        home.resources() = c.resources;
        target.colonisation_countdown() = c.is_under_way ? 40 : 0;
        release(c.offset, 30);
        old_colonise_button(buttons_of(world), c.is_under_way ? colors::red : world.view.second_color);
        EXPECT_EQ(home.resources(), c.resources_after);
        EXPECT_EQ(target.colonisation_countdown(), c.countdown_after);
    }
}

// The colour tells whose attack it was before the press: the first press returns the plain colour
// although it makes the player the attacker, and the second returns red although it hands the
// attack on. The third call, without a release, only shows the colour after the handover.
TEST_F(OlderActions, AnAttackIsOrderedThenHandedToAFaction) {
    release(0);
    EXPECT_EQ(old_attack_button(buttons_of(world)), world.view.second_color);
    EXPECT_EQ(target.attacker(), game.player());
    EXPECT_EQ(target.attack_countdown(), 40);
    // Taken from the ship total of the home planet, not from the 50 ships waiting at the target.
    EXPECT_EQ(target.attack_fleet_total(), 12);
    EXPECT_EQ(target.attack_fleet(ShipType::type_i), 50) << "the fleet is left as it was";

    release(0);
    EXPECT_EQ(old_attack_button(buttons_of(world)), colors::red);
    EXPECT_TRUE(target.attacker() == dominion || target.attacker() == xahor);
    EXPECT_GE(target.attack_countdown(), 100);
    EXPECT_LT(target.attack_countdown(), 500);
    EXPECT_EQ(target.attack_fleet_total(), target.attack_countdown());

    world.input.pointer.released = false;
    EXPECT_EQ(old_attack_button(buttons_of(world)), world.view.second_color);
    EXPECT_TRUE(game.network.posted_to(update_planet_file).empty());
}

}  // namespace
}  // namespace suns
