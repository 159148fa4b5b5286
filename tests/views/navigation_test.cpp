/*
 * Clicks through the planet, system and galaxy views and checks where each click leads and what is
 * drawn there. The helpers collect discs and text boxes from the canvas, and go() adds the frames
 * that a new view needs before its marks are complete. Later tests cover the labels, which show
 * while the pointer is down and fade afterwards, and the lines that chain neighbouring systems.
 * Portrait cases set the window's pixels and let the room follow, 607.5 wide at a height of 1080.
 */
#include "views/navigation.h"

#include <gmock/gmock.h>

#include "galaxy/images.h"
#include "galaxy/star_systems.h"
#include "support/test_game.h"

namespace suns {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr Vec2 room_centre{960, 540};
constexpr Vec2 back_button{960, 50};
constexpr Vec2 back_button_portrait{303.75, 50};

std::vector<marks::Disc> discs(const Canvas& canvas) {
    std::vector<marks::Disc> found;
    for (const Mark& mark : canvas.marks()) {
        if (const auto* disc = std::get_if<marks::Disc>(&mark)) found.push_back(*disc);
    }
    return found;
}

/// The filled discs of this colour and radius.
std::vector<Vec2> discs_of(const Canvas& canvas, Color color, double radius) {
    std::vector<Vec2> found;
    for (const marks::Disc& disc : discs(canvas)) {
        // The colour must match exactly, while the radius gets a small tolerance because it is a
        // computed value.
        if (disc.paint.color == color && std::abs(disc.radius - radius) < 1e-6) found.push_back(disc.centre);
    }
    return found;
}

/// Clicks, then lets the next view draw its first whole frame: the one after the release paints its backdrop.
void go(TestGame& game, Vec2 at) {
    game.click(at);
    game.run(2);
}

/// Where the planet in an orbit slot of the landscape system view stands now.
Vec2 orbit_place(TestGame& game, int slot) {
    // One pixel stands for 750,000 km, so a planet 150 million km out is 200 px from the centre.
    // The angle is read at the time of the call, so ask for the place just before clicking on it.
    const Row row = game.world().orbits.slot_rows.at(slot);
    return room_centre + polar(game.planet(row).star_distance() / 750'000, game.world().orbits.slot_angles[slot]);
}

TEST(Navigation, FromTheHomePlanetOutToTheMapAndIntoAnotherSystemsPlanetAndStar) {
    TestGame game;
    const World& world = game.world();
    ASSERT_TRUE(world.view.shows(home_row));

    go(game, back_button);
    EXPECT_EQ(world.view.level, ViewLevel::system);
    EXPECT_THAT(world.orbits.slot_rows, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    const Vec2 home_on_its_orbit = room_centre + polar(200, world.orbits.slot_angles[0]);
    EXPECT_EQ(discs_of(game.game().canvas, {83, 41, 0}, 6).size(), 1u) << "150 million km from its star, size 6000";
    // A pixel of tolerance, as the disc and the angle need not agree to the last digit.
    EXPECT_LT(distance(discs_of(game.game().canvas, {83, 41, 0}, 6).at(0), home_on_its_orbit), 1);

    go(game, back_button);
    EXPECT_EQ(world.view.level, ViewLevel::galaxy);
    // The system that the player comes from is red and the other 49 are white, 50 in total.
    EXPECT_THAT(discs_of(game.game().canvas, colors::red, 6), ElementsAre(Vec2{1516, 264}));
    EXPECT_EQ(discs_of(game.game().canvas, colors::white, 6).size(), 49u);

    go(game, {1704, 120});
    EXPECT_EQ(world.view.system_on_view, 2);
    EXPECT_THAT(world.orbits.slot_rows, ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18)) << "never its tenth";

    // At 300 px from the centre, the click can hit neither the star nor the back button by
    // accident.
    game.planet(12).star_distance() = 300 * 750'000;  // Away from the star and the back button.
    go(game, orbit_place(game, 2));
    EXPECT_TRUE(world.view.shows(12));
    EXPECT_FALSE(world.view.shows_star);
    EXPECT_EQ(world.view.first_color, game.planet(12).first_color());

    go(game, back_button);
    EXPECT_EQ(world.view.level, ViewLevel::system);
    // planet_on_view holds a system's number here and in the star's view, so shows(2) below means
    // system 2. shows_star tells the two meanings apart.
    EXPECT_EQ(world.view.planet_on_view, 2) << "the system's number";

    go(game, room_centre);
    EXPECT_TRUE(world.view.shows(2));
    EXPECT_TRUE(world.view.shows_star);
    go(game, back_button);
    EXPECT_EQ(world.view.level, ViewLevel::system);
    EXPECT_FALSE(world.view.shows_star);
}

TEST(Navigation, EachSystemShowsItsFirstNineRows) {
    TestGame game;
    World& world = game.world();
    const struct {
        int system;
        Row first;
        int count;
    } cases[] = {{1, 0, 7}, {2, 10, 9}, {49, 480, 9}, {50, 490, 9}};
    for (const auto& [system, first, count] : cases) {
        // A system's rows start at ten times its number less one: system 49 starts at row 480.
        // Nine of them are shown, but seven for system 1.
        std::vector<Row> rows(count);
        std::iota(rows.begin(), rows.end(), first);
        // The second round calls ready_system on a list that is already filled, so rows that were
        // appended instead of replaced would show up.
        for (int twice = 0; twice < 2; ++twice) {
            world.view.system_on_view = system;
            ready_system(world);
            EXPECT_THAT(world.orbits.slot_rows, ElementsAreArray(rows)) << system;
        }
    }
    EXPECT_TRUE(world.timers.input_guard.is_running());
    EXPECT_FALSE(world.scenery.backdrop);
}

TEST(Navigation, OfTwoSystemsUnderOneReleaseTheLaterIsEntered) {
    TestGame game;
    game.window.pixels = {1080, 1920};
    open_galaxy_map(game.world());
    game.run(2);
    ASSERT_EQ(game.world().camera.room, (Vec2{607.5, 1080}));

    // In portrait, systems 47 and 49 lie 33.5 apart, at (256.6, 457.5) and (288.7, 448.0).
    go(game, {272.6, 452.7});
    EXPECT_EQ(game.world().view.system_on_view, 49);
}

TEST(Navigation, APlanetPickedTogetherWithTheStarIsShownAsAPlanet) {
    TestGame game;
    // Ten pixels from the centre puts the planet under the same click as the star.
    game.planet(1).star_distance() = 10 * 750'000;
    go(game, back_button);
    go(game, room_centre);
    // This would hold for the star of system 1 as well, so the check of shows_star after it is the
    // one that decides.
    EXPECT_TRUE(game.world().view.shows(1));
    EXPECT_FALSE(game.world().view.shows_star);
}

TEST(Navigation, BackButtonsWaitForTheOverlayButPlanetsAndStarsDoNot) {
    TestGame game;
    World& world = game.world();
    go(game, back_button);
    // Set directly, without a click on the gear. The back button must then do nothing, while the
    // star in the next step still reacts.
    world.menus.overlay = Overlay::settings;
    go(game, back_button);
    EXPECT_EQ(world.view.level, ViewLevel::system);

    go(game, room_centre);
    EXPECT_TRUE(world.view.shows_star);
    world.menus.overlay = Overlay::settings;  // The new backdrop has closed it.
    go(game, back_button);
    EXPECT_TRUE(world.view.shows_star);
}

TEST(Navigation, OrbitsTightenAndPlanetsGrowInPortrait) {
    TestGame game;
    game.window.pixels = {1080, 1920};
    game.run(2);
    const Vec2 centre{607.5 / 2, 540};
    go(game, {centre.x, 50});
    // The portrait factor of 1.5 works both ways: the orbit shrinks from 200 to 133.3 and the disc
    // grows from a radius of 6 to 9.
    const Vec2 home = centre + polar(200 / 1.5, game.world().orbits.slot_angles[0]);
    const std::vector<Vec2> shown = discs_of(game.game().canvas, {83, 41, 0}, 9);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LT(distance(shown[0], home), 1);
}

TEST(Navigation, OwnersAreNamedWhileThePointerIsDownAndFadeAfterwards) {
    TestGame game;
    game.world().player.name = "Zoë";
    game.planet(3).set_owner(PlayerId{777});
    game.planet(3).owner_name() = "Other";
    go(game, back_button);
    game.run(500);
    EXPECT_FALSE(game.shows_text("Xahor")) << "the screen was last touched 500 frames ago";

    // An empty place near the corner, so that the touch brings up the labels without picking a
    // planet.
    game.press({100, 1000});
    game.run(3);
    // Gathers the drawn texts with their colours. Looking up a missing name yields a default
    // Color, which is why the other names are checked with contains.
    std::map<std::string, Color> labels;
    for (const Mark& mark : game.game().canvas.marks()) {
        if (const auto* text = std::get_if<marks::Text>(&mark)) {
            labels[std::string(game.game().canvas.text_of(*text))] = text->style.color;
        }
    }
    EXPECT_EQ(labels["Xahor"], game.planet(5).second_color());
    EXPECT_EQ(labels["Dominion"], game.planet(4).second_color());
    EXPECT_TRUE(labels.contains("Céhènyth"));
    EXPECT_TRUE(labels.contains("Zoë"));
    EXPECT_TRUE(labels.contains("Other"));

    // Gives 0 both for a label that has faded out and for one that is not drawn; shows_text at the
    // end tells these apart.
    const auto alpha_of_xahor = [&] {
        for (const Mark& mark : game.game().canvas.marks()) {
            const auto* text = std::get_if<marks::Text>(&mark);
            if (text && game.game().canvas.text_of(*text) == "Xahor") return text->style.alpha;
        }
        return 0.0;
    };
    game.release();
    // The release runs a frame of its own, so this is frame 400 and the label is still opaque. It
    // fades over the next 100: half at 450, nothing at 500, and one frame later it is no longer
    // drawn.
    game.run(399);
    EXPECT_EQ(alpha_of_xahor(), 1);
    game.run(50);
    EXPECT_NEAR(alpha_of_xahor(), 0.5, 0.02);
    game.run(50);
    EXPECT_EQ(alpha_of_xahor(), 0) << "the timer runs out";
    game.run();
    EXPECT_FALSE(game.shows_text("Xahor"));
}

/// The boxes of the texts drawn in this frame, in the default font.
std::vector<std::pair<std::string, Rect>> text_boxes(TestGame& game) {
    const Canvas& canvas = game.game().canvas;
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const Mark& mark : canvas.marks()) {
        const auto* text = std::get_if<marks::Text>(&mark);
        if (!text) continue;
        const std::string name(canvas.text_of(*text));
        // Measures with the game's typeface and takes the anchor as the top left corner, so it
        // suits texts aligned that way.
        const double width = game.world().platform.typeface.width(name, text->style.font);
        boxes.emplace_back(
            name, Rect{text->at.x, text->at.y, text->at.x + width, text->at.y + text->style.font.line_height()});
    }
    return boxes;
}

/// Inside the room and clear of its edges.
void expect_clear_of_the_edges(const std::string& name, const Rect& box, Vec2 room) {
    constexpr double clearance = 2;
    EXPECT_GE(box.left, clearance) << name;
    EXPECT_GE(box.top, clearance) << name;
    EXPECT_LE(box.right, room.x - clearance) << name;
    EXPECT_LE(box.bottom, room.y - clearance) << name;
}

TEST(Navigation, NamesOnTheMapStayWithinTheRoomAndApart) {
    for (const auto& [pixels, room] : {std::pair{Vec2{1920, 1080}, Vec2{1920, 1080}}, {{1080, 1920}, {607.5, 1080}}}) {
        SCOPED_TRACE(room.x);
        TestGame game;
        game.window.pixels = pixels;
        open_galaxy_map(game.world());
        game.press({10, 10});
        game.run(2);
        const auto boxes = text_boxes(game);
        // One name for each of the 50 systems and no other text, so an extra text on the map would
        // fail here too.
        ASSERT_EQ(boxes.size(), 50u);
        for (std::size_t one = 0; one < boxes.size(); ++one) {
            expect_clear_of_the_edges(boxes[one].first, boxes[one].second, room);
            for (std::size_t other = one + 1; other < boxes.size(); ++other) {
                const Rect& a = boxes[one].second;
                const Rect& b = boxes[other].second;
                const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(overlap) << boxes[one].first << " and " << boxes[other].first;
            }
        }
    }
}

TEST(Navigation, NamesOnTheMapStandBelowRightOfTheirDotWhereThereIsRoom) {
    TestGame game;
    open_galaxy_map(game.world());
    game.press({10, 10});
    game.run(2);
    int at_their_dot = 0;
    for (const auto& [name, box] : text_boxes(game)) {
        for (int system = 1; system <= system_count; ++system) {
            // The name's top left corner lies on the dot's own centre when it has not been moved.
            // The second argument selects the landscape map.
            if (star_name(system) == name && distance({box.left, box.top}, constellation(system, false)) < 1e-9)
                ++at_their_dot;
        }
    }
    EXPECT_GE(at_their_dot, 40) << "only a crowded or edge name moves";
}

TEST(Navigation, AnOwnerNearTheRightEdgeOfThePortraitSystemViewStaysInside) {
    TestGame game;
    game.window.pixels = {1080, 1920};
    game.run(2);
    game.planet(4).star_distance() = 240'000'000;  // 213 from the centre, and "Dominion" is 92 wide
    // Angle 0 points right. The planet then stands at 303.75 + 213.3 = 517, and a name 92 wide
    // starting there would end at 609, past the room's 607.5.
    game.world().orbits.slot_angles[4] = 0;
    go(game, back_button_portrait);
    ASSERT_EQ(game.world().view.level, ViewLevel::system);
    game.press({10, 1000});
    game.run(2);
    bool seen = false;
    for (const auto& [name, box] : text_boxes(game)) {
        if (name != "Dominion") continue;
        seen = true;
        expect_clear_of_the_edges(name, box, {607.5, 1080});
    }
    // Without this, a label that was not drawn at all would pass.
    EXPECT_TRUE(seen);
}

TEST(Navigation, TheMapChainsNeighboursOnly) {
    // Apart on the landscape map; the portrait map is the same turned a quarter and shrunk 1.777 times.
    struct Case {
        int system;  ///< Linked, or not, to the one before it.
        double apart;
        bool in_landscape, in_portrait;  ///< Under 350 apart, and under 200 apart.
    };
    // System 36 is the telling case: 353.8 is over the landscape limit of 350, but 353.8 / 1.777 =
    // 199.1 is just under the portrait limit of 200. System 5 comes to 224.8 in portrait and stays
    // unlinked in both.
    constexpr std::array<Case, 6> cases{{{2, 237, true, true},
                                         {11, 165, true, true},
                                         {8, 285, true, true},
                                         {36, 353.8, false, true},
                                         {5, 399.5, false, false},
                                         {14, 620, false, false}}};
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        TestGame game;
        if (portrait) game.window.pixels = {1080, 1920};
        open_galaxy_map(game.world());
        game.run(2);
        std::vector<marks::Line> links;
        for (const Mark& mark : game.game().canvas.marks()) {
            if (const auto* line = std::get_if<marks::Line>(&mark)) links.push_back(*line);
        }
        // Looks for a line in one direction, from the lower number to the higher. The exact
        // comparison needs the lines to end on the very points that constellation gives. The
        // result points into links, which must not change while it is in use.
        const auto link_to = [&](int system) {
            const Vec2 from = constellation(system - 1, portrait);
            const Vec2 to = constellation(system, portrait);
            return std::find_if(links.begin(), links.end(),
                                [&](const auto& l) { return l.from == from && l.to == to; });
        };
        for (const Case& c : cases) {
            const auto link = link_to(c.system);
            EXPECT_EQ(link != links.end(), portrait ? c.in_portrait : c.in_landscape) << c.apart << " apart";
            if (link != links.end()) {
                EXPECT_EQ(link->width, portrait ? 1 : 3);
            }
        }
    }
}

}  // namespace
}  // namespace suns
