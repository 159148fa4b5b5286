/*
 * Checks how a planet or a star is drawn: its tiles, halo, moon, ring, rubble, sparks and gate,
 * and the hints shown while ships are being aimed. A test shapes the planet's data first, then
 * opens the body and measures the marks left on the canvas from the centre of the room. The order
 * matters, because the ring is laid out when the body is opened and later changes to the data do
 * not rebuild it. The hint test calls the drawing functions directly on a canvas of its own.
 */
#include <gmock/gmock.h>

#include "galaxy/images.h"
#include "support/test_game.h"
#include "views/aiming_hints.h"
#include "views/navigation.h"

namespace suns {
namespace {

// The middle of the 1920 by 1080 room, where the body on view stands.
constexpr Vec2 centre{960, 540};

/// Opens a body the way the system view does, and lets its first whole frame be drawn.
void open(TestGame& game, Row row, bool as_star = false) {
    World& world = game.world();
    if (as_star) {
        // Must come before open_star, which gets no row of its own and finds the star through the
        // view.
        world.view.system_on_view = row;
        open_star(world);
    } else {
        open_planet(world, row);
    }
    game.run(2);
}

// Picks halos out by their alpha, compared exactly; that works because the tests ask for the same
// literal the drawing uses. Discs with another blend mode are left out, and the results are
// copies, so they outlast the next frame.
std::vector<marks::Disc> discs_of_alpha(const Canvas& canvas, double alpha) {
    std::vector<marks::Disc> found;
    for (const Mark& mark : canvas.marks()) {
        const auto* disc = std::get_if<marks::Disc>(&mark);
        if (disc && disc->paint.blend == Blend::normal && disc->paint.alpha == alpha) found.push_back(*disc);
    }
    return found;
}

/// A planet of size 6000 with no moon and no ring, whose tile K is frame K % 30.
Planet bare_globe(TestGame& game, Row row) {
    const Planet planet = game.planet(row);
    // A size of 6000 gives a radius of 240, the figure behind the expected distances and halos.
    planet.size() = 6000;
    planet.moon_size() = planet.moon_distance() = 0;
    planet.cell(column::ring_count) = 0;
    for (int tile = 0; tile < tile_count; ++tile) planet.set_tile(tile, tile % 30);
    return planet;
}

// Works back from where each tile was drawn to its number and checks that frame, scale and colour
// fit it. The 72 tiles stand 5 degrees apart, just inside the rim at 235 px, and scale with the
// planet.
TEST(PlanetView, TilesStandRoundTheRimInTheirOrderAndTurnWithThePlanet) {
    for (const double scale : {1.0, 0.5}) {
        TestGame game;
        game.world().view.planet_scale = scale;
        bare_globe(game, 2);
        open(game, 2);

        const std::vector<marks::Picture> tiles = game.pictures_of(tile_images);
        ASSERT_EQ(tiles.size(), 72u) << "no moon, no moon tiles";
        // Read after the last frame, so it is the turn those tiles were drawn with.
        const double spin = game.world().view.planet_turn;
        for (const marks::Picture& tile : tiles) {
            const double bearing = direction(centre, tile.at) - spin;
            // Brings the bearing into -180 to 180, counts steps of 5 degrees and wraps the
            // negative ones: -10 gives -2, then 70, while 365 gives 5 and so tile 1.
            const int entry = static_cast<int>(std::round(std::remainder(bearing, 360) / 5 + 72)) % 72;
            SCOPED_TRACE(entry);
            EXPECT_NEAR(distance(centre, tile.at), 235 * scale, 1e-6);
            EXPECT_EQ(tile.frame, entry % 30);
            EXPECT_DOUBLE_EQ(tile.look.scale, (entry % 2 == 0 ? 0.7 : 0.5) * scale);
            EXPECT_EQ(tile.look.tint, entry % 2 == 0 ? game.planet(2).second_color() : game.planet(2).first_color());
        }
    }
}

// A new game starts with the home planet on view, so nothing has to be opened. The moon adds 24
// tiles to the planet's 72.
TEST(PlanetView, TheHomePlanetHasItsHaloMoonAndRing) {
    TestGame game;
    const Planet home = game.home();
    const std::vector<marks::Disc> halos = discs_of_alpha(game.game().canvas, 0.2);
    ASSERT_EQ(halos.size(), 1u);
    EXPECT_EQ(halos[0].radius, 240 + 400) << "magnetosphere 4";
    EXPECT_EQ(game.pictures_of(tile_images).size(), 72u + 24u);
    EXPECT_EQ(game.pictures_of(asteroid_image).size(), 500u);

    // A reference, so moon_angle moves on with the game, while the copy taken below keeps the
    // earlier angle.
    const View& view = game.world().view;
    EXPECT_NEAR(distance(view.moon_centre, centre), 240 + 400, 1e-6);
    const double spin_per_frame = 1100.0 / 110000;
    const double angle = view.moon_angle;
    game.run(10);
    EXPECT_NEAR(view.moon_angle - angle, 10 * spin_per_frame, 1e-9) << "at the planet's own spin";
    for (const marks::Picture& rock : game.pictures_of(asteroid_image)) {
        // The ring's bounds count from the rim, not the centre: 550 to 900 beyond a radius of 240
        // gives 790 to 1140.
        EXPECT_THAT(distance(rock.at, centre), testing::AllOf(testing::Ge(240 + 550), testing::Lt(240 + 900)));
        EXPECT_EQ(rock.look.tint, home.first_color());
    }
}

TEST(PlanetView, MoonTurretsComeWithTheFirstMoonOnView) {
    TestGame game;
    auto& turrets = game.units().moon_turrets;
    // The game begins at the home planet, which has a moon, so turrets may exist already and are
    // removed first.
    for (MoonTurret& turret : turrets) turrets.remove(turret);
    bare_globe(game, 2);
    open(game, 2);
    EXPECT_TRUE(turrets.empty());
    open(game, home_row);
    EXPECT_EQ(turrets.size(), 4u);
}

TEST(PlanetView, ADestroyedPlanetIsAFieldOfRocksInItsTwoColours) {
    TestGame game;
    const Planet wreck = bare_globe(game, 35);
    // Checks the premise that this row is a destroyed planet; otherwise the rocks below would mean
    // nothing.
    ASSERT_FALSE(wreck.is_intact());
    open(game, 35);

    EXPECT_TRUE(game.pictures_of(tile_images).empty());
    const std::vector<marks::Picture> rocks = game.pictures_of(asteroid_image);
    // The ring count was set to 0 above, so all 120 rocks are rubble.
    EXPECT_EQ(rocks.size(), 120u);
    for (const marks::Picture& rock : rocks) {
        EXPECT_TRUE(rock.look.tint == wreck.first_color() || rock.look.tint == wreck.second_color());
    }
    const std::vector<marks::Disc> halos = discs_of_alpha(game.game().canvas, 0.2);
    ASSERT_EQ(halos.size(), 1u);
    // Three times the halo of an intact planet of this size: a magnetosphere of 4 would give 1920
    // instead of 640.
    EXPECT_NEAR(halos[0].radius, 3 * (240 + wreck.magnetosphere() * 100), 1e-9);
    EXPECT_TRUE(game.world().view.rubble_on_view);
}

TEST(PlanetView, ABodyWithoutARingClearsTheRingOfTheLastOne) {
    TestGame game;
    bare_globe(game, 3);
    open(game, 3);
    // Raised only after opening, so ten rocks are drawn from a ring that was never laid out for
    // this planet. Their scale of 0 shows that the home planet's rocks were cleared; otherwise the
    // first ten of them would appear here.
    game.planet(3).cell(column::ring_count) = 10;
    game.run();
    EXPECT_EQ(game.pictures_of(asteroid_image).size(), 10u);
    for (const marks::Picture& rock : game.pictures_of(asteroid_image)) EXPECT_EQ(rock.look.scale, 0);
}

// The hint depends on the planet's owner and guild: unowned offers colonising, a faction attack, a
// guild member's planet sending ships, and a stranger outside the guild nothing.
TEST(PlanetView, AimedShipsAreToldWhatAReleaseWouldOrder) {
    const PlayerId stranger{777};
    const struct {
        PlayerId owner;
        PlayerId guild;
        std::string_view hint;
    } cases[] = {{no_player, no_player, "Colonize with Ship Type-V"},
                 {xahor, no_player, "Attack !"},
                 {stranger, no_player, ""},
                 {stranger, PlayerId{55}, "Send spaceships"}};
    TestGame game;
    World& world = game.world();
    world.player.guild = PlayerId{55};
    world.view.planet_on_view = 20;
    world.pointer.aiming = true;
    world.pointer.selected_rows = {home_row};
    world.pointer.held_at = centre + Vec2{10, 0};
    for (const auto& [owner, guild, hint] : cases) {
        game.planet(20).set_owner(owner);
        game.planet(20).set_guild(guild);
        Canvas canvas;
        draw_aiming_hint(world, canvas);
        std::vector<std::string_view> texts;
        // std::get throws if a mark is not a text, so this also checks that the hint draws nothing
        // else.
        for (const Mark& mark : canvas.marks()) texts.push_back(canvas.text_of(std::get<marks::Text>(mark)));
        EXPECT_EQ(texts, hint.empty() ? std::vector<std::string_view>{} : std::vector{hint});
    }

    // Ships chosen from the planet on view have nowhere to go, so neither hint nor target mark may
    // appear.
    world.pointer.selected_rows = {20};
    Canvas canvas;
    draw_aiming_hint(world, canvas);
    draw_target_mark(world, canvas);
    EXPECT_TRUE(canvas.marks().empty()) << "the ships are this planet's own";
}

TEST(StarView, TheStarBurnsInSparksWithinAThirdOfItsRadiusAndAJetOnTheRim) {
    TestGame game;
    game.planet(2).star_size() = 2500;
    open(game, 2, true);
    // Longer than the 15 frames a spark can live, so the number of sparks has levelled out before
    // it is counted.
    game.run(20);
    const Effects& effects = game.world().effects;
    EXPECT_THAT(effects.star_surface.size(), testing::AllOf(testing::Gt(72u * 14), testing::Lt(180u * 16)))
        << "about a hundred sparks a frame, each for 14 or 15 frames";
    EXPECT_GT(effects.star_jet.size(), 0u);
    EXPECT_EQ(game.world().view.first_color, game.planet(2).first_color());
    const std::vector<marks::Disc> halos = discs_of_alpha(game.game().canvas, 0.3);
    ASSERT_EQ(halos.size(), 1u);
    // A star size of 2500 gives a radius of 100, by the same ratio as a planet's 6000 gives 240;
    // the halo is twice radius plus magnetosphere.
    EXPECT_NEAR(halos[0].radius, 2 * (100 + game.planet(2).magnetosphere() * 100), 1e-9);
    EXPECT_TRUE(game.pictures_of(gate_image).empty());
}

TEST(StarView, AStarWithoutSizeShowsOnlyItsHalo) {
    TestGame game;
    open(game, 8, true);
    game.planet(8).star_size() = 0;
    // Sparks lit while the star was opening would live on for some frames, so they are dropped and
    // any found later must be new.
    game.world().effects.star_surface.clear();
    game.run(2);
    EXPECT_EQ(game.world().effects.star_surface.size(), 0u);
    EXPECT_TRUE(game.pictures_of(asteroid_image).empty());
}

TEST(StarView, ItsRingRocksAreAThirdOfAPlanetsAndLieBeyondItsRadius) {
    TestGame game;
    const Planet star = game.planet(6);
    // Size and ring bounds are set before opening, when the ring is laid out. With a radius of
    // 100, bounds of 100 and 200 put the rocks 200 to 300 px from the centre.
    star.star_size() = 2500;
    star.ring_inner() = 100;
    star.ring_outer() = 200;
    open(game, 6, true);
    const std::vector<marks::Picture> rocks = game.pictures_of(asteroid_image);
    ASSERT_EQ(static_cast<int>(rocks.size()), star.ring_count());
    for (const marks::Picture& rock : rocks) {
        EXPECT_THAT(distance(rock.at, centre), testing::AllOf(testing::Ge(200), testing::Lt(300)));
        EXPECT_LT(rock.look.scale, star.ring_scale() / 3);
    }
}

// Each segment takes five stages before the next begins, so level 7 shows a full segment and one
// at stage 2. Five segments are the limit: level 40 looks the same as 25.
TEST(StarView, AGateShowsItsSegmentsStageByStage) {
    const struct {
        int level;
        std::vector<int> frames;
    } cases[] = {{3, {3}}, {7, {5, 2}}, {25, {5, 5, 5, 5, 5}}, {40, {5, 5, 5, 5, 5}}};
    for (const auto& [level, frames] : cases) {
        TestGame game;
        game.planet(2).cell(column::gate_built) = level;
        open(game, 2, true);
        std::vector<int> shown;
        for (const marks::Picture& segment : game.pictures_of(gate_image)) shown.push_back(segment.frame);
        EXPECT_EQ(shown, frames) << level;
    }

    TestGame game;
    game.planet(2).cell(column::gate_built) = 7;
    open(game, 2, true);
    // Dropping the level to 0 with the star still on view leaves one segment at frame 0, whereas a
    // star opened without a gate shows none.
    game.planet(2).cell(column::gate_built) = 0;
    game.run();
    ASSERT_EQ(game.pictures_of(gate_image).size(), 1u) << "once built, the first segment stays";
    EXPECT_EQ(game.pictures_of(gate_image)[0].frame, 0);
}

}  // namespace
}  // namespace suns
