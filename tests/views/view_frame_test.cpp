/*
 * Checks which room and camera a frame works with and what it draws in them. Tests set the world
 * or use the pointer, run frames, and compare camera, zoom and the pictures on the canvas. The
 * zoom has a target and a factor that eases after it, so the camera has to settle before the eased
 * values are checked or a point in its view is clicked. A turn of the display costs one frame
 * without a view, which is why many checks run a second one.
 */
#include <gmock/gmock.h>

#include "galaxy/images.h"
#include "galaxy/sounds.h"
#include "support/test_game.h"
#include "views/navigation.h"

namespace suns {
namespace {

/// Lets the camera come to rest.
void settle(TestGame& game) { game.run(300); }

/// The zoom button, near the top right corner of what the camera shows.
Vec2 zoom_button(const World& world) {
    // The offsets of 220 and 40 are divided by the zoom: at zoom 2 the button is 850 right of the
    // camera's corner and 20 below it. This takes the target and not the eased factor, so the
    // point is right once the camera rests.
    const double zoom_target = world.zoom.target;
    return world.camera.corner + Vec2{1920 / zoom_target - 220 / zoom_target, 40 / zoom_target};
}

TEST(ViewFrame, TheZoomButtonCyclesThroughFourZoomsCentredOnThePlanet) {
    TestGame game;
    const World& world = game.world();
    // The corner is half of what the camera leaves out, which keeps the view centred. At 1.5 it
    // shows 1280 by 720, so the corner is (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
    const struct {
        double zoom_target;
        Vec2 corner_target;
    } steps[] = {{1.5, {320, 180}}, {2, {480, 270}}, {2.5, {576, 324}}};
    for (const auto& [zoom_target, corner_target] : steps) {
        game.click(zoom_button(world));
        EXPECT_EQ(world.zoom.target, zoom_target);
        EXPECT_EQ(world.zoom.corner_target, corner_target);
        settle(game);
        EXPECT_NEAR(world.zoom.factor, zoom_target, 1e-3);
        EXPECT_EQ(game.pictures_of(arrow_image).size(), 4u);
    }

    // Nothing settles after this click: the step back to 1 is a jump that takes the camera and the
    // arrows with it.
    game.click(zoom_button(world));
    EXPECT_EQ(world.zoom.target, 1);
    EXPECT_EQ(world.zoom.factor, 1) << "at once";
    EXPECT_EQ(world.camera.corner, (Vec2{0, 0}));
    EXPECT_EQ(world.camera.size, (Vec2{1920, 1080}));
    EXPECT_TRUE(game.pictures_of(arrow_image).empty());
}

TEST(ViewFrame, ThePanArrowsMoveTheCameraUpToTheRoomsEdge) {
    TestGame game;
    World& world = game.world();
    world.zoom.target = 2;
    settle(game);
    ASSERT_EQ(game.pictures_of(arrow_image).size(), 4u);

    // The left arrow stands 50 inside the camera's left edge, half way down.
    game.press(world.camera.corner + Vec2{50, 270});
    game.run(200);
    // The target has to stand exactly on the edge, while the camera that eases after it must
    // merely not pass it.
    EXPECT_EQ(world.zoom.corner_target.x, 0) << "it stops at the edge";
    EXPECT_EQ(world.zoom.corner_target.y, 0);
    EXPECT_GE(world.camera.corner.x, 0);
}

TEST(ViewFrame, AnOpenOverlayHoldsTheWholeRoomInView) {
    TestGame game;
    World& world = game.world();
    world.zoom.target = 2.5;
    settle(game);
    world.menus.overlay = Overlay::settings;
    game.run();
    EXPECT_EQ(world.camera.corner, (Vec2{0, 0}));
    EXPECT_EQ(world.camera.size, (Vec2{1920, 1080}));
    // The overlay overrides the camera but keeps the zoom that was asked for.
    EXPECT_EQ(world.zoom.target, 2.5);
}

TEST(ViewFrame, TheMapsShowTheWholeRoomWhateverTheZoom) {
    TestGame game;
    World& world = game.world();
    world.zoom.target = 2;
    for (const ViewLevel level : {ViewLevel::galaxy, ViewLevel::system}) {
        world.view.level = level;
        settle(game);
        EXPECT_EQ(world.camera.size, (Vec2{1920, 1080}));
        // A tenth of the way from 1 to 2 is 1.1, which passes. A factor left to ease for all 300
        // frames would come close to 2 and fail.
        EXPECT_LT(world.zoom.factor, 1.2) << "reset at each step, eased a tenth of the way after";
    }
}

TEST(ViewFrame, TheScreenModeSizesEveryRoomButTheMapsAndTheDisplaySetsItsOrientation) {
    TestGame game;
    World& world = game.world();
    world.settings.screen_mode_number = 4;
    game.run();
    EXPECT_EQ(world.camera.room, (Vec2{1280, 800}));
    open_galaxy_map(world);
    game.run();
    // The galaxy map ignores mode 4 and its 1280 by 800.
    EXPECT_EQ(world.camera.room, (Vec2{1920, 1080}));

    game.window.pixels = {1080, 1920};
    game.run();
    // The height stays 1080 and the width follows the display: 1080 * 1080 / 1920 = 607.5.
    EXPECT_EQ(world.camera.room, (Vec2{607.5, 1080}));
    EXPECT_TRUE(world.view.portrait);
    open_system(world, 1);
    game.run();
    // Mode 4 counts again here. Its height of 800 in the display's proportions would give a width
    // of 450, but the room is 500 wide.
    EXPECT_EQ(world.camera.room, (Vec2{500, 800}));
}

// The back button stands at the top centre and the zoom button 220 px from the right edge; in the narrowest portrait
// rooms these fall together. Each tap, even on the rim of either one's zone toward the other, works one of them alone.
TEST(ViewFrame, InEveryRoomATapWorksTheZoomButtonOrTheBackButtonNeverBoth) {
    for (int mode = 1; mode <= 10; ++mode) {
        for (const bool portrait : {false, true}) {
            const std::string room = std::to_string(mode) + (portrait ? " portrait" : " landscape");
            // Gives the centres of the zoom and the back button. The first is read from the drawn
            // picture, because a narrow room moves it away from its usual place.
            const auto start = [&](TestGame& game) {
                game.world().settings.screen_mode_number = mode;
                if (portrait) game.window.pixels = {1080, 1920};
                game.run(2);
                const double width = game.world().camera.room.x;
                const Vec2 zoom = game.pictures_of(magnifier_image).at(0).at;
                // True for rooms wider than 620. At 607.5 the sides are 393.75 and 387.5, so the
                // usual place is not demanded there.
                if (width / 2 + 90 < width - 220) {
                    EXPECT_EQ(zoom, (Vec2{width - 220, 40})) << room;
                }
                return std::pair{zoom, Vec2{width / 2, 50}};
            };

            TestGame back_game;
            const auto [zoom, back] = start(back_game);
            // The difference divided by its length is a step of 1 px toward the other button, so
            // the tap lands 49.5 px from this one's centre. The centres must not coincide, or this
            // divides by zero.
            back_game.click(back + (zoom - back) / distance(zoom, back) * 49.5);
            back_game.run();
            EXPECT_EQ(back_game.world().view.level, ViewLevel::system) << room;
            EXPECT_EQ(back_game.world().zoom.target, 1) << room;

            // A second game is needed because the first tap has already left the planet. Mode and
            // orientation are the same, so the places found above still hold.
            TestGame zoom_game;
            start(zoom_game);
            zoom_game.click(zoom + (back - zoom) / distance(zoom, back) * 39.5);
            zoom_game.run();
            EXPECT_EQ(zoom_game.world().view.level, ViewLevel::planet) << room;
            EXPECT_EQ(zoom_game.world().zoom.target, 1.5) << room;
        }
    }
}

TEST(ViewFrame, TurningTheDisplayRepaintsTheBackdropAndDrawsNoViewInThatFrame) {
    TestGame game;
    const auto before = game.world().scenery.backdrop;
    game.window.pixels = {1080, 1920};
    game.run();
    EXPECT_NE(game.world().scenery.backdrop, before);
    EXPECT_EQ(game.world().scenery.backdrop->size, (Vec2{607.5, 1080}));
    // The frame that renews the backdrop leaves the view out, so the planet's tiles come back one
    // frame later.
    EXPECT_TRUE(game.pictures_of(tile_images).empty());
    game.run();
    EXPECT_FALSE(game.pictures_of(tile_images).empty());
    const auto portrait = game.world().scenery.backdrop;
    game.run(5);
    EXPECT_EQ(game.world().scenery.backdrop, portrait) << "painted once";
}

TEST(ViewFrame, TheLoadingIconTurnsUntilTheSectorIsLoaded) {
    TestGame game;
    World& world = game.world();
    game.run(60);
    const double angle = world.view.loading_angle;
    game.run(60);
    // Three steps of 30 degrees fit into 60 frames. Once the sector is loaded at most one more may
    // follow, which gives the 120 below.
    EXPECT_EQ(world.view.loading_angle - angle, 90) << "30 degrees in 20 frames";
    ASSERT_EQ(game.pictures_of(loading_image).size(), 1u);
    EXPECT_EQ(game.pictures_of(loading_image)[0].at, (Vec2{1820, 980}));
    EXPECT_EQ(game.pictures_of(loading_image)[0].look.scale, 0.4);

    world.sector.sector_loaded = true;
    game.run(60);
    EXPECT_TRUE(game.pictures_of(loading_image).empty());
    EXPECT_LE(world.view.loading_angle - angle, 120) << "it finishes the turn it had begun";
}

TEST(ViewFrame, ADragOnThePlanetDrawsItsRectangleAndOnTheMapsNothing) {
    TestGame game;
    World& world = game.world();
    const auto boxes_in_planet_color = [&] {
        int count = 0;
        for (const Mark& mark : game.game().canvas.marks()) {
            const auto* box = std::get_if<marks::Box>(&mark);
            // The box is tested before its colour is read, since any other kind of mark gives null
            // here. The result counts as 0 or 1.
            count += box && box->paint.color == world.view.first_color;
        }
        return count;
    };
    game.press({100, 200});
    game.move_to({300, 400});
    EXPECT_EQ(boxes_in_planet_color(), 4) << "the four sides";
    EXPECT_EQ(world.pointer.released_at, (Vec2{300, 400}));
    EXPECT_FALSE(world.pointer.aiming) << "no ship is selected";
    // The pointer stays down through the turn, so the rectangle has to come back without a new
    // press.
    game.window.pixels = {1080, 1920};
    game.run();
    EXPECT_EQ(boxes_in_planet_color(), 0) << "a frame without a backdrop tracks nothing, so draws no rectangle";
    game.run();
    EXPECT_EQ(boxes_in_planet_color(), 4);
    game.release();
    game.window.pixels = {1920, 1080};
    game.run();

    open_system(world, 1);
    game.run(2);
    game.press({100, 200});
    game.move_to({300, 400});
    EXPECT_EQ(boxes_in_planet_color(), 0);
    // On a map the drag is still followed and only its rectangle is missing.
    EXPECT_EQ(world.pointer.held_at, (Vec2{300, 400}));
    EXPECT_EQ(world.timers.labels.left(), 500);
}

TEST(ViewFrame, TheMapsSilenceBothWarps) {
    TestGame game;
    const Sound* const warps[] = {&wave_warp_sound, &trade_warp_sound};
    for (const Sound* warp : warps) game.audio.play(*warp, 3, Looping::once);
    game.run();
    // Both have to be heard first, or their silence on the map would prove nothing.
    for (const Sound* warp : warps) EXPECT_TRUE(game.audio.is_playing(*warp)) << "heard over the planet";
    open_system(game.world(), 1);
    game.run();
    for (const Sound* warp : warps) EXPECT_FALSE(game.audio.is_playing(*warp)) << warp->name;
}

TEST(ViewFrame, WhileANewGalaxyIsMadeNoViewIsDrawn) {
    TestGame game;
    // While this timer runs the planet's tiles are left out, but the zoom button and the loading
    // icon are still drawn.
    game.world().timers.generator.set(5);
    game.run();
    EXPECT_TRUE(game.pictures_of(tile_images).empty());
    EXPECT_EQ(game.pictures_of(magnifier_image).size(), 1u);
    EXPECT_EQ(game.pictures_of(loading_image).size(), 1u);
}

}  // namespace
}  // namespace suns
