/*
 * Plays the action and guild buttons of the planet menu through simulated clicks and checks their
 * effect on the world, the requests posted and the icons and labels drawn. Each case builds its
 * own TestGame, sets up the home fleet and the planet's owner, opens the menu over that planet,
 * then clicks. The owner decides what the action button means: attack for a planet of somebody
 * else, colonise for an unowned one, give up for the player's own. Labels are read between press
 * and release, since the release is what acts.
 */
#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "platform/text.h"
#include "protocol/wire_names.h"
#include "views/menu_fixture.h"

namespace suns {
namespace {

constexpr PlayerId other_player{777};
// Works out to {1824, 180} in the 1920 by 1080 room. Conquer, Colonize and Decolonize all answer
// at this spot, so the owner set up beforehand picks the action under test.
constexpr Vec2 action{1920 - 1920 / 20.0, 1080 / 6.0};
// Works out to {1680, 180}, 144 px left of the action button at the same height. The narrow
// portrait room lays the two out differently, so its test reads their places from the drawn icons
// instead.
constexpr Vec2 guild_button{1920 - 1920 / 8.0, 1080 / 6.0};

// Writes the seven counts by ship type and then their sum, so that the stored total agrees with
// the counts; the attack test compares that total with the fleet sent.
void give_home_fleet(TestGame& game, const std::array<double, 7>& fleet) {
    std::copy(fleet.begin(), fleet.end(), game.home().ships().begin());
    game.home().ship_total() = sum_of(game.home().ships());
}

/// A planet of another owner, with the sector loaded and the menu open over it.
Planet open_menu_on(TestGame& game, PlayerId owner) {
    // Set before the menu opens. Tests of the unloaded state either clear the flag again
    // afterwards or avoid this helper.
    game.world().sector.sector_loaded = true;
    // A Planet is a handle onto the game's own data: tests write through the const copy returned
    // here, and the game acts on what they wrote.
    const Planet planet = look_at_planet_of(game, owner);
    open_planet_menu(game);
    return planet;
}

// Follows one attack through three clicks: the first launches the player's own attack, the second
// passes it on to a faction, and the third does nothing because the second cleared the loaded
// sector.
TEST(Conquer, SendsTheHomeFleetAgainstAPlanetAndHandsTheAttackOver) {
    TestGame game;
    give_home_fleet(game, {3, 2, 1, 0, 0, 0, 0});
    // The fraction shows how research is written: 37.6 goes out as 37, the last part of the posted
    // fleet after the seven ship counts.
    game.home().research() = 37.6;
    const Planet target = open_menu_on(game, dominion);
    target.remoteness() = 250;
    // A faction already attacking does not block the player; the first click replaces it as the
    // attacker.
    target.set_attacker(xahor);

    game.click(action);
    ASSERT_EQ(game.network.posted_to(update_planet_file).size(), 1u);
    // Held by value, so the fields checked below are those of the first post whatever is posted
    // later.
    const PostedRequest attack = game.network.posted_to(update_planet_file).back();
    EXPECT_EQ(attack.field(attack_fleet_field), "3$2$1$0$0$0$0$37");
    // With the home planet's remoteness left as the game starts it, the countdown equals the
    // target's remoteness of 250.
    EXPECT_EQ(attack.field(attack_countdown_field), "250");
    EXPECT_EQ(attack.field(attacker_field), number_text(to_number(game.player())));
    EXPECT_EQ(target.attack_fleet_total(), 6);
    EXPECT_EQ(game.home().ship_total(), 6) << "the fleet is a copy";
    // The red tint needs one more frame, as the frame drawn during the release still shows the
    // state before the attack.
    game.run();
    EXPECT_EQ(frames_of(game, action_icons, 1).at(0).look.tint, colors::red) << "from the frame after the release";

    game.click(action);
    EXPECT_EQ(game.network.posted_to(update_planet_file).size(), 2u);
    // Which of the two factions takes over is left open, so the test accepts either.
    EXPECT_TRUE(target.attacker() == dominion || target.attacker() == xahor);
    // The new countdown is not fixed either, so only its range is checked: from 100 up to, but not
    // including, 500.
    EXPECT_GE(target.attack_countdown(), 100);
    EXPECT_LT(target.attack_countdown(), 500);
    // The handover sets the total to the countdown, so a countdown of 320 comes with 320 ships.
    // The count of the first type stays at 3, so the total is no longer the sum of the player's
    // counts.
    EXPECT_EQ(target.attack_fleet_total(), target.attack_countdown());
    EXPECT_EQ(target.attack_fleet(ShipType::type_i), 3) << "the faction attacks with the player's fleet";
    EXPECT_FALSE(game.world().sector.sector_loaded);

    game.click(action);
    EXPECT_EQ(game.network.posted_to(update_planet_file).size(), 2u) << "closed until the sector is swept again";
}

// Each refused case breaks one condition and keeps the others: 5 ships instead of 6, another
// player attacking, or the sector not loaded. The two accepted cases show that a faction as
// attacker is no obstacle and that the home planet's remoteness counts too: raising it from 0 to
// 10 brings the countdown from 250 to 125.
TEST(Conquer, WaitsForTheSectorAFleetOfSixAndNoOtherPlayerAttacking) {
    const struct {
        double home_ships;
        PlayerId attacker;
        bool sector_loaded;
        double home_remoteness;
        double countdown;  ///< 0: no attack set.
    } cases[] = {{6, no_player, true, 0, 250},
                 {6, xahor, true, 10, 125},
                 {5, no_player, true, 0, 0},
                 {6, other_player, true, 0, 0},
                 {6, no_player, false, 0, 0}};
    for (const auto& [home_ships, attacker, sector_loaded, home_remoteness, countdown] : cases) {
        TestGame game;
        give_home_fleet(game, {home_ships, 0, 0, 0, 0, 0, 0});
        game.home().remoteness() = home_remoteness;
        const Planet target = open_menu_on(game, other_player);
        target.remoteness() = 250;
        target.set_attacker(attacker);
        // A marker no accepted case produces, so finding it again after the click proves that no
        // attack was written.
        target.attack_countdown() = 9999;
        // Comes after open_menu_on, which has just set the flag to true; set earlier, the unloaded
        // case would be overwritten.
        game.world().sector.sector_loaded = sector_loaded;
        game.click(action);
        EXPECT_EQ(target.attack_countdown(), countdown == 0 ? 9999 : countdown) << home_ships << " " << sector_loaded;
        // A refused click must also post nothing, so the server is not told of an attack that did
        // not start.
        EXPECT_EQ(game.network.posted_to(update_planet_file).size(), countdown == 0 ? 0u : 1u);
    }
}

TEST(ColonisationGauge, ShowsWhatIsLeftOfAColonisationInRed) {
    TestGame game;
    const Planet planet = open_menu_on(game, no_player);
    planet.remoteness() = 200;
    game.run();
    // Reads the canvas afresh on each call, since every frame run in between redraws it. The gauge
    // is two pictures of the same icon: a coloured one first, then a black one over it, cut to its
    // top share.
    const auto pictures = [&game] { return frames_of(game, action_icons, 2); };
    ASSERT_EQ(pictures().size(), 2u);
    EXPECT_EQ(pictures()[1].look.tint, colors::black);
    EXPECT_EQ(pictures()[1].look.top_share, 1) << "all black while none runs";

    // 100 left of a remoteness of 200 makes the black part cover half the icon, hence a share of
    // 0.5.
    planet.colonisation_countdown() = 100;
    // Pressed but not released, so the label can be read without ordering anything.
    game.press(action);
    EXPECT_EQ(pictures()[0].look.tint, colors::red);
    EXPECT_EQ(pictures()[1].look.top_share, 0.5);
    EXPECT_TRUE(game.shows_text("Colonize with ship Type-V"));
}

// The count rises on release, not on press: during the third press the label still says 2 of 3,
// and letting go sends one request and returns the count to 0.
TEST(GuildButton, ThreeReleasesInviteOrBanishTheOwner) {
    const struct {
        bool is_member;
        std::string_view file;
        std::string label;
    } cases[] = {{false, invite_to_guild_file, "Click 3 time to invit in alliance (2/3)"},
                 {true, banish_file, "Click 3 time to banish (2/3)"}};
    for (const auto& [is_member, file, label] : cases) {
        TestGame game;
        game.world().player.guild_name = "Suns";
        // Uses look_at_planet_of directly because open_menu_on would mark the sector as loaded,
        // and the button has to work without that.
        const Planet planet = look_at_planet_of(game, other_player);
        // Membership is told by the planet's guild: equal to the player's own id it offers
        // banishing, any other value here offers inviting.
        planet.set_guild(is_member ? game.player() : other_player);
        open_planet_menu(game);
        game.click(guild_button);
        game.click(guild_button);
        game.press(guild_button);
        EXPECT_TRUE(game.shows_text(label)) << label;
        game.release();
        ASSERT_EQ(game.network.posted_to(file).size(), 1u) << "without waiting for the sector";
        EXPECT_EQ(game.network.posted_to(file).back().field(id_field), "777");
        EXPECT_EQ(game.world().menus.guild_clicks, 0);
        if (!is_member) {
            // The invitation joins the guild's name and the player's number with a dollar sign;
            // banishing has no such field to check.
            const std::string invitation = "Suns$" + number_text(to_number(game.player()));
            EXPECT_EQ(game.network.posted_to(file).back().field(invitation_field), invitation);
        }
    }
}

TEST(GuildButton, ClosingTheMenuForgetsTheCountAndOnlyPlayersPlanetsHaveIt) {
    TestGame game;
    look_at_planet_of(game, other_player);
    open_planet_menu(game);
    game.click(guild_button);
    game.click(guild_button);
    // The button that opens the menu also closes it. Two releases are pending at this point, and
    // one more on a later visit must not complete them.
    game.click(planet_menu_button_place(landscape_room));
    EXPECT_EQ(game.world().menus.guild_clicks, 0);

    // A faction's planet has an owner too, but there is no player behind it to invite.
    look_at_planet_of(game, xahor);
    open_planet_menu(game);
    EXPECT_TRUE(frames_of(game, leave_icons, 1).empty());
}

// In the narrowest portrait rooms the guild button stands under Conquer, and their touch circles overlap.
TEST(GuildButton, InANarrowRoomOnlyTheNearerOfItAndConquerActsAndShowsItsLabel) {
    TestGame game;
    game.world().settings.screen_mode_number = 5;
    game.window.pixels = {1080, 1920};
    // One frame lets the room take its new shape before the menu is laid out in it.
    game.run();
    // Six ships meet the condition for Conquer, so when no attack starts below, the reason is the
    // nearer guild button and not a small fleet.
    give_home_fleet(game, {6, 0, 0, 0, 0, 0, 0});
    const Planet target = open_menu_on(game, other_player);
    const Vec2 guild = frames_of(game, leave_icons, 1).at(0).at;
    const Vec2 conquer = frames_of(game, action_icons, 1).at(0).at + Vec2{1, 1};
    // Checks the premise: were the two further apart, their circles would not overlap and the
    // presses below would prove nothing.
    ASSERT_LT(distance(guild, conquer), 110);
    const Vec2 between = (guild + conquer) / 2;
    // A step of 5 px along the line between the centres. Were they 100 px apart, a press at the
    // midpoint minus this step would be 45 px from the guild button and 55 px from Conquer.
    const Vec2 toward_conquer = (conquer - guild) / distance(guild, conquer) * 5;

    game.press(between - toward_conquer);
    EXPECT_TRUE(game.shows_text("Click 3 time to invit in alliance (0/3)"));
    EXPECT_FALSE(game.shows_text("Conquer"));
    game.release();
    EXPECT_EQ(game.world().menus.guild_clicks, 1);
    EXPECT_NE(target.attacker(), game.player());

    game.press(between + toward_conquer);
    EXPECT_TRUE(game.shows_text("Conquer"));
    EXPECT_FALSE(game.shows_text("Click 3 time to invit in alliance (1/3)"));
    game.release();
    // The count keeps the 1 from the first release, which shows that Conquer took the second one
    // alone.
    EXPECT_EQ(game.world().menus.guild_clicks, 1);
    EXPECT_EQ(target.attacker(), game.player());
}

// Giving a planet up moves its fleet home, halves what stays behind and hands the planet to the
// attacking faction, all on the third release and with a single post.
TEST(Decolonize, TheThirdReleaseGivesThePlanetUp) {
    TestGame game;
    give_home_fleet(game, {1, 1, 1, 1, 1, 1, 1});
    const Planet planet = open_menu_on(game, game.player());
    const std::array<double, 7> fleet{4, 3, 2, 1, 0, 0, 0};
    std::copy(fleet.begin(), fleet.end(), planet.ships().begin());
    planet.ship_total() = 10;
    const std::array<double, 4> tracks{20, 10, 8, 6};
    std::copy(tracks.begin(), tracks.end(), planet.research_tracks().begin());
    planet.attack_countdown() = 0;
    planet.set_attacker(xahor);
    // Both ends of the attacking fleet start at 7, so the checks below can tell that the first
    // type survives the change of owner while the seventh is reset to 0.
    planet.attack_fleet(ShipType::type_i) = planet.attack_fleet(ShipType::type_vii) = 7;
    // Counted before the clicks, as the game may already have trade ships; the test looks at the
    // increase of 10, one for each ship in the planet's total.
    const std::size_t trade_ships = game.units().trade_ships.size();

    game.click(action);
    game.press(action);
    EXPECT_TRUE(game.shows_text("Click 3 time to decolonize (1/3)"));
    game.release();
    game.click(action);

    EXPECT_EQ(game.units().trade_ships.size(), trade_ships + 10);
    EXPECT_EQ(planet.owner(), xahor);
    // The planet's counts are added to the home fleet type by type: 1 + 4, 1 + 3, 1 + 2, 1 + 1,
    // and three times 1 + 0.
    const std::array<double, 7> home_fleet{5, 4, 3, 2, 1, 1, 1};
    EXPECT_TRUE(std::equal(home_fleet.begin(), home_fleet.end(), game.home().ships().begin()));
    // Half of 4, 3, 2 and 1, with halves going to the even number: 1.5 becomes 2 and 0.5 becomes
    // 0.
    const std::array<double, 7> garrison{2, 2, 1, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(garrison.begin(), garrison.end(), planet.ships().begin()));
    const std::array<double, 4> halved{10, 5, 4, 3};
    EXPECT_TRUE(std::equal(halved.begin(), halved.end(), planet.research_tracks().begin()));
    EXPECT_EQ(planet.attack_fleet(ShipType::type_i), 7);
    EXPECT_EQ(planet.attack_fleet(ShipType::type_vii), 0);

    ASSERT_EQ(game.network.posted_to(update_planet_file).size(), 1u);
    const PostedRequest written = game.network.posted_to(update_planet_file).back();
    EXPECT_EQ(written.field(owner_field), "3");
    EXPECT_EQ(written.field(ship_fields[0]), "2");
    EXPECT_EQ(written.field(research_field), "0");
    EXPECT_EQ(written.field(defence_field), "2");
    game.run();
    EXPECT_TRUE(frames_of(game, leave_icons, 0).empty()) << "no longer the player's";
}

// The attacker inherits only if it is a faction and its countdown has reached 0. Another player at
// 0, or a faction with 40 still to go, leaves the planet unowned. Refugees follow the ship total
// up to a limit: 101 ships give 101, but 250 give 102.
TEST(Decolonize, TheFactionWhoseBattleIsOnTakesThePlanetElseNobody) {
    const struct {
        double countdown;
        PlayerId attacker;
        PlayerId owner;
        double ships;
        std::size_t refugees;
    } cases[] = {{0, xahor, xahor, 250, 102}, {0, other_player, no_player, 101, 101}, {40, dominion, no_player, 0, 0}};
    for (const auto& [countdown, attacker, owner, ships, refugees] : cases) {
        TestGame game;
        const Planet planet = open_menu_on(game, game.player());
        planet.attack_countdown() = countdown;
        planet.set_attacker(attacker);
        planet.ship_total() = ships;
        const std::size_t trade_ships = game.units().trade_ships.size();
        for (int click = 0; click < 3; ++click) game.click(action);
        EXPECT_EQ(planet.owner(), owner) << countdown;
        EXPECT_EQ(game.units().trade_ships.size(), trade_ships + refugees) << ships;
    }
}

// Three clicks would be enough to give the planet up, so an unchanged owner shows that the hidden
// button does not act either.
TEST(Decolonize, IsHiddenUntilTheSectorHasLoadedAndNeverAtHome) {
    TestGame game;
    const Planet planet = look_at_planet_of(game, game.player());
    open_planet_menu(game);
    for (int click = 0; click < 3; ++click) game.click(action);
    EXPECT_EQ(planet.owner(), game.player());
    EXPECT_TRUE(frames_of(game, leave_icons, 0).empty());

    // With the sector now loaded, the missing icon on the home planet can no longer be put down to
    // the first condition.
    game.world().sector.sector_loaded = true;
    game.look_at(home_row);
    game.run();
    EXPECT_TRUE(frames_of(game, leave_icons, 0).empty());
}

}  // namespace
}  // namespace suns
