/*
 * Opens the planet menu over planets of different owners and checks its pages: which icons answer,
 * which words and numbers are shown, and how the controls change the game. Most tests write planet
 * values and the page number straight into the world, run a frame and search the canvas for the
 * expected text. The page and scroll position live in the world's menus, while the engine switch
 * lives in its economy, so it does not depend on the planet on view. Panels slide in, so clicks on
 * page icons need the menu to have settled first.
 */
#include <gtest/gtest.h>

#include "galaxy/images.h"
#include "platform/text.h"
#include "views/menu_fixture.h"

namespace suns {
namespace {

constexpr PlayerId other_player{777};
// The page icons stand in one column 45 px left of the gauges, so the icon tests vary only the
// height.
constexpr double icon_x = gauge_column - 45;

// Gives the tint of the first hull drawn, or nothing when no hull is on the canvas; the one caller
// relies on that empty result to show that the hulls are hidden.
std::optional<Color> tint_of_hull_picture(const TestGame& game) {
    const std::vector<marks::Picture> pictures = game.pictures_of(hangar_hulls);
    if (pictures.empty()) return std::nullopt;
    return pictures.front().look.tint;
}

// The same click opens different pages because the icons are placed according to the owner: at
// height 154 it reaches research on the player's own planet and the hangar on another player's.
TEST(PlanetMenu, PageIconsAnswerBelowWhereTheyAreDrawnOnceThePanelHasSettled) {
    const struct {
        PlayerId owner;
        PlanetPage page;
    } cases[] = {{PlayerId{}, PlanetPage::research}, {other_player, PlanetPage::hangar}};
    for (const auto& [owner, page] : cases) {
        TestGame game;
        // The default PlayerId marks the case that stays on the home planet, which is on view when
        // a game starts.
        if (owner != PlayerId{}) look_at_planet_of(game, owner);
        open_planet_menu(game);
        // 20 px from page 3's hit centre on the own planet; on another owner's, 35 px from it and 15 px from page 2's.
        game.click({icon_x, 169 - 15});
        EXPECT_EQ(game.world().menus.page, page);
    }

    TestGame game;
    // Clicks the menu button directly and goes on without letting the panel settle. The next click
    // is at an icon's hit centre, 20 px below the height used above, and still must not turn the
    // page.
    game.click(planet_menu_button_place(landscape_room));
    game.click({icon_x, 174});
    EXPECT_EQ(game.world().menus.page, PlanetPage::statistics) << "while it slides in";
}

// The click that would turn the page on the player's own planet must leave the statistics page in
// place, and the unknown owner is shown as a question mark.
TEST(PlanetMenu, AnUnownedPlanetOffersNoPageIcons) {
    TestGame game;
    look_at_planet_of(game, no_player);
    open_planet_menu(game);
    game.click({icon_x, 174});
    EXPECT_EQ(game.world().menus.page, PlanetPage::statistics);
    EXPECT_TRUE(game.pictures_of(stat_icons).empty());
    EXPECT_TRUE(game.shows_text("Colonial faction : ?"));
}

TEST(PlanetMenu, ThePanelTakesTheRightHalfInLandscapeAndAllOfPortrait) {
    for (const bool portrait : {false, true}) {
        TestGame game;
        // The window has to change before the frame below, so that the menu opens in a room that
        // already has the new shape.
        if (portrait) game.window.pixels = {1080, 1920};
        game.run();
        open_planet_menu(game);
        const double left = portrait ? 0 : panel_left;
        // The first icon stands 105 px from the panel's left edge, which makes it a measure of
        // where the panel begins: 0 in portrait, panel_left in landscape.
        EXPECT_NEAR(frames_of(game, stat_icons, 4).at(0).at.x, left + 105, 0.1) << portrait;
    }
}

// Gives the home planet known values and checks each page's wording against them. Thousands are
// parted by spaces, fractions of raw material are dropped (1 234 567.8 becomes 1 234 567), and the
// star's distance is shown in millions, so 149 600 000 000 becomes 149 600M.
TEST(PlanetPages, ShowEveryLineWithItsWordsAndUnits) {
    TestGame game;
    World& world = game.world();
    open_planet_menu(game);
    world.player.name = "Ada";
    const Planet home = game.home();
    const std::pair<int, double> cells[] = {
        {column::star_distance, 149'600'000'000},
        {column::velocity, 29.78},
        {column::diameter, 12'742},
        {column::temperature, -15},
        {column::magnetic_field, 0.25},
        {column::pressure, 101'325},
        {column::age, 4},
        {column::radiative_power, 1361},
        {column::magnetosphere, 70'000},
        {column::oxygen, 21},
        {column::carbon_dioxide, 3},
        {column::resources, 1'234'567.8},
        {column::antimatter, 4321},
        {column::ship_total, 1200},
        {column::flight_total, 7},
        {column::attack_countdown, 1234},
        {column::attack_fleet_total, 5000},
        {column::attacker_research, 42},
        {column::defence, 35},
    };
    for (const auto& [column, value] : cells) home.cell(column) = value;
    home.name() = "Terra";
    home.set_attacker(dominion);
    // Puts a share of 25 on defence, the last of the four gauges, which is what the price of 250
    // 000 on the defence page comes from.
    std::ranges::copy(std::array{0.0, 0.0, 0.0, 25.0}, home.gauges().begin());
    // Clears the starting fleet so that each type but the first reads (0 / 0); the first then gets
    // 1200, matching the ship total above.
    fill(home.ships(), 0);
    home.ships(ShipType::type_i) = 1200;
    world.economy.pass_row = 250;  // No pass of the home planet recounts it meanwhile.

    const struct {
        PlanetPage page;
        std::vector<std::string> lines;
    } pages[] = {
        {PlanetPage::statistics,
         {"Statistics's body", "Star's Distant : 149 600M/Km", "Colonial faction : Ada", "Name : Terra",
          "Velocity : 29.78 Km/s", "Diameter : 12 742 Km", "Temperature : -15 °C", "Magnetic fields : 0.25 G",
          "Surface Pressure : 101 325 M/s2", "Age : 4 G-Année", "Radiative power : 1 361", "Magnetosphere : 70 000",
          "Air oxygen : 21", "Air Carbon dioxide : 3"}},
        {PlanetPage::resources,
         {"Resources", "Raw material : 1 234 567", "Anti-matter : 4 321",
          "Start the anti-matter engine \r\n(doubled yields)"}},
        {PlanetPage::hangar,
         {"Ship hangar",           "Total ships : 1 200",    "Ships in flight : 7",    "I.Horus  (0 / 1 200)",
          "Speed : 17 m/s",        "fire power : 1 dmg/s",   "Hull strength : 300 N",  "Price : 50 000",
          "II.Eagle  (0 / 0)",     "Speed : 19 m/s",         "fire power : 2 dmg/s",   "Hull strength : 550 N",
          "Price : 200 000",       "III.Terhen  (0 / 0)",    "Speed : 22 m/s",         "fire power : 3 dmg/s",
          "Hull strength : 850 N", "Price : 450 000",        "IV.Baltyor  (0 / 0)",    "Speed : 6 m/s",
          "fire power : 4 dmg/s",  "Hull strength : 1200 N", "Price : 800 000",        "V.Emperor  (0 / 0)",
          "Speed : 5 m/s",         "fire power : 5 dmg/s",   "Hull strength : 2450 N", "Price : 1 250 000",
          "VI.Crusader  (0 / 0)",  "Speed : 4 m/s",          "fire power : 7 dmg/s",   "Hull strength : 20200 N",
          "Price : 10 800 000",    "VII.Imperator  (0 / 0)", "fire power : 9 dmg/s",   "Hull strength : 45000 N",
          "Price : 17 150 000"}},
        {PlanetPage::defence,
         {"Military defence", "THREAT : ", "DEFENCE : ", "Enemy fleet's distance : 1 234M km",
          "Faction attack : Dominion", "Importance of the threat : 5 000 Ships", "Technology of the threat : 42 %",
          "Defence of the planet : 35 %", "Price : 250 000"}},
    };
    for (const auto& [page, lines] : pages) {
        // Turns the page by writing it directly, so this test does not depend on the icons; the
        // frame after it redraws the panel.
        world.menus.page = page;
        game.run();
        for (const std::string& line : lines) EXPECT_TRUE(game.shows_text(line)) << line;
    }
}

// Holding the pointer on a hull puts 62 on the ship gauge, empties the other three and leaves 38
// free, which together make 100.
TEST(HangarPage, HoldingAHullGivesAllTheWorkToBuildingIt) {
    TestGame game;
    Menus& menus = game.world().menus;
    menus.page = PlanetPage::hangar;
    open_planet_menu(game);
    EXPECT_EQ(menus.scroll, 1);
    // The count is read from the game, as the starting fleet is not set by this test.
    EXPECT_TRUE(game.shows_text("II.Eagle  (0 / " + number_text(game.home().ships(ShipType::type_ii)) + ")"));
    EXPECT_TRUE(game.shows_text("Price : 10 800 000"));

    // Horizontal centre of the hull pictures, about 549 px right of the text column.
    const double picture_x = text_column + 1920 - 1920 / 1.4;
    menus.scroll = 200;  // Type IV's picture, 517 + 900 + 170, comes up by 800.
    // The pointer is level with the picture but 101 px to its side. Together with the hold at 99
    // px it pins the reach to about 100 px.
    hold_at(game, {picture_x + 101, 787}, 3);
    EXPECT_NE(game.home().ship_gauge(), 62) << "beyond the picture's reach";
    hold_at(game, {picture_x + 99, 787}, 3);
    const std::array<double, 4> chosen{0, 62, 0, 0};
    EXPECT_TRUE(std::equal(chosen.begin(), chosen.end(), game.home().gauges().begin()));
    EXPECT_EQ(menus.free_share, 38);
}

// One unit of scroll moves the page by 4 px. Holding the bar at height 600 gives 200 units, so the
// page rises by 800 px.
TEST(HangarPage, TheScrollBarMovesThePageFourPixelsForEachOfItsOwn) {
    TestGame game;
    game.world().menus.page = PlanetPage::hangar;
    open_planet_menu(game);
    hold_at(game, {1920 - 60, 600});
    EXPECT_EQ(game.world().menus.scroll, 200);
    const std::vector<marks::Picture> pictures = game.pictures_of(hangar_hulls);
    // Index 3 is the fourth hull: 1587 px down the page without scrolling, 787 px after it.
    EXPECT_EQ(pictures.at(3).at.y, 517 + 900 + 170 - 800);
}

TEST(HangarPage, AnotherOwnersHangarShowsItsTotalsOnly) {
    TestGame game;
    const Planet planet = look_at_planet_of(game, other_player);
    fill(planet.ships(), 0);
    // Count and total are set together, so the single line expected below cannot come from a
    // leftover total.
    planet.ships(ShipType::type_i) = planet.ship_total() = 1234;
    game.world().menus.page = PlanetPage::hangar;
    open_planet_menu(game);
    EXPECT_TRUE(game.shows_text("Total ships : 1 234"));
    // An empty optional counts as false, so this passes when no hull picture was drawn at all.
    EXPECT_FALSE(tint_of_hull_picture(game));
}

// Runs the research page at four levels and checks texts that must and must not appear. Bonuses
// follow the level: 37.52 gives a resistance of 112.56 %, three times as much, and 100 gives a
// damage of 700 %.
TEST(ResearchPage, EntriesTurnToThePlanetsColourAsTheLevelReachesThem) {
    const struct {
        double level;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    } cases[] = {
        {0, {"Level required : (0/10)", "Other planets and their statistics"}, {"(Damage : +0 %)"}},
        {10, {"(Damage : +10 %)", "Level required : (10/20)"}, {"(Shield : +20 %)"}},
        {37.52, {"Level required : (37.52/40)", "ship's hulls (Resistance : +112.56 %)", "spaceships"}, {}},
        {100, {"Able to bring down fleets (damage : +700 %)", "All technologies"}, {}},
    };
    for (const auto& [level, shown, hidden] : cases) {
        TestGame game;
        game.home().research() = level;
        // Each track gets a quarter, so the four add up to the level: 9.38 apiece for 37.52.
        fill(game.home().research_tracks(), level / 4);
        game.world().menus.page = PlanetPage::research;
        open_planet_menu(game);
        for (const std::string& text : shown) EXPECT_TRUE(game.shows_text(text)) << level << ": " << text;
        for (const std::string& text : hidden) EXPECT_FALSE(game.shows_text(text)) << level << ": " << text;

        std::size_t red = 0;
        for (const Mark& mark : game.game().canvas.marks()) {
            // The canvas holds marks of several kinds; get_if gives null for those that are not
            // text, and the test below skips them.
            const auto* text = std::get_if<marks::Text>(&mark);
            if (text && text->style.color == colors::red) ++red;
        }
        // Red marks entries not reached yet, so their number falls as the level rises: 38 at 0, 35
        // at 10, 28 at 37.52 and none at 100.
        EXPECT_EQ(red, level == 0 ? 38u : level == 10 ? 35u : level == 100 ? 0u : 28u) << level;
    }
}

// Factions are shown by name and other players by number, and the mail picture appears for players
// alone. The second half presses that picture and follows it into the private chat.
TEST(StatisticsPage, NamesTheOwnerAndMailsAnotherPlayer) {
    const struct {
        PlayerId owner;
        std::string line;
    } cases[] = {{xahor, "Colonial faction : Xahor"}, {other_player, "Colonial faction :        Player id : 777"}};
    for (const auto& [owner, line] : cases) {
        TestGame game;
        look_at_planet_of(game, owner);
        open_planet_menu(game);
        EXPECT_TRUE(game.shows_text(line)) << line;
        EXPECT_EQ(game.pictures_of(mail_image).size(), owner == other_player ? 1u : 0u);
    }

    TestGame game;
    // The comma operator opens the menu before the text is looked up, so both fit in one
    // expectation.
    EXPECT_TRUE((open_planet_menu(game), game.shows_text("Colonial faction : " + game.world().player.name)));
    look_at_planet_of(game, other_player);
    // Noted before the press, because the proof of a new carrier is that it awaits a different
    // request.
    const RequestId awaited = game.game().carrier->awaited_request;
    game.press({text_column + 320, 437});
    // A reference, so the checks below see the menus as the press left them.
    const Menus& menus = game.world().menus;
    EXPECT_EQ(menus.overlay, Overlay::players_menu) << "at once, without a release";
    EXPECT_EQ(menus.tab, OnlineTab::private_chat);
    EXPECT_EQ(menus.private_recipient, other_player);
    game.run();
    // Stops the test here if there is no carrier, as the next line reads through the pointer.
    ASSERT_TRUE(game.game().carrier);
    EXPECT_NE(game.game().carrier->awaited_request, awaited) << "a carrier for the private messages";
}

// The engine belongs to the player's economy, so the switch works even with a faction's planet on
// view.
TEST(ResourcesPage, TheSwitchTurnsTheAntiMatterEngineOnAndOffFromAnyPlanet) {
    TestGame game;
    look_at_planet_of(game, dominion);
    game.world().menus.page = PlanetPage::resources;
    open_planet_menu(game);
    const Vec2 engine_switch{text_column + 20, 687};
    EXPECT_TRUE(game.shows_text("Start the anti-matter engine \r\n(doubled yields)"));
    game.press(engine_switch);
    // Five frames with the button held: a switch that acted on every frame would flip several
    // times, while this one must flip once.
    game.run(5);
    game.release();
    EXPECT_TRUE(game.world().economy.engine_on) << "once for a long press";
    EXPECT_TRUE(game.shows_text("Stop the anti-matter engine"));
    EXPECT_EQ(frames_of(game, stat_icons, 5).at(1).look.tint, colors::green);
    game.click(engine_switch);
    EXPECT_FALSE(game.world().economy.engine_on);
}

// The attacker's line has three forms: a question mark for nobody, a number for a player, a name
// for a faction. The price must stay the same in all of them.
TEST(DefencePage, ShowsTheThreatAndThePriceOfDefence) {
    const struct {
        PlayerId attacker;
        std::string line;
    } cases[] = {{no_player, "Faction attack : ?"},
                 {other_player, "Faction attack : Player id : 777"},
                 {dominion, "Faction attack : Dominion"}};
    for (const auto& [attacker, line] : cases) {
        TestGame game;
        game.home().set_attacker(attacker);
        game.home().defence_gauge() = 25;
        // With the other three gauges at 0, the defence share of 25 stands alone and the gauges
        // cannot add up to more than the whole.
        game.home().resource_gauge() = game.home().ship_gauge() = game.home().research_gauge() = 0;
        // A countdown below zero is shown as it is, with its sign, and not raised to 0.
        game.home().attack_countdown() = -3;
        game.world().menus.page = PlanetPage::defence;
        open_planet_menu(game);
        EXPECT_TRUE(game.shows_text(line)) << line;
        EXPECT_TRUE(game.shows_text("Price : 250 000"));
        EXPECT_TRUE(game.shows_text("Enemy fleet's distance : -3M km"));
    }
}

}  // namespace
}  // namespace suns
