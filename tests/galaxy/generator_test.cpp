/*
 * Generates whole galaxies from fixed seeds and reads the finished grid back, so a failure repeats
 * exactly. Rows 0 to 6 are hand-made and must hold their numbers whatever the seed; rows 7 to 9
 * are free places after them; rows 10 to 498 are drawn and can only be checked by range, sum or
 * share. Each test builds its own grid through one helper, so no state passes between them.
 */
#include "galaxy/generator.h"

#include <set>

#include <gmock/gmock.h>

namespace suns {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

constexpr PlayerId player{4711};

// The random source is made anew from the seed, and the player and date are fixed, so two calls
// differ only by their seed.
Grid galaxy(std::uint64_t seed) {
    Random random(seed);
    Grid grid;
    generate_galaxy(grid, random, player, 123.5);
    return grid;
}

// Half open: in(150, 250) accepts 150 and refuses 250.
auto in(double from, double below) { return AllOf(Ge(from), Lt(below)); }

TEST(Generator, OneSeedGivesOneGalaxy) {
    EXPECT_TRUE(galaxy(1) == galaxy(1));
    EXPECT_FALSE(galaxy(1) == galaxy(2));
}

TEST(Generator, TheHomeSystemIsThePlayersThreeFreePlanetsAndThreeFactions) {
    Grid grid = galaxy(1);
    std::vector<PlayerId> owners;
    owners.reserve(7);
    for (Row row = 0; row < 7; ++row) owners.push_back(grid[row].owner());
    EXPECT_THAT(owners, ElementsAre(player, no_player, no_player, no_player, dominion, xahor, cehenyth));

    const Planet home = grid.home();
    EXPECT_EQ(home.name(), "Egaeys.I");
    EXPECT_EQ(home.date(), 123.5);
    // The colour is packed into one cell, red in the lowest byte and green in the next: 83 + 41 *
    // 256 = 10579. Blue is 0 and adds nothing.
    EXPECT_EQ(home.cell(30), 10579) << "red 83, green 41";
    EXPECT_EQ(home.ring_count(), 500);
    EXPECT_EQ(home.ring_outer(), 900);
    EXPECT_EQ(sum_of(home.ships()), 10);
    for (const double stock : home.stocks()) EXPECT_THAT(stock, in(150, 250));
    EXPECT_THAT(home.attack_countdown(), in(50, 10000));
    EXPECT_THAT(grid[5].ring_inner() - grid[5].moon_distance(), in(200, 600));
}

TEST(Generator, TheHandMadeRowsKeepTheirOwnNumbers) {
    const struct {
        double star_distance;
        double size;
        Color light;
        double remoteness;
        double asteroid_pause;
        bool has_moon;
        int ring_count;
        std::set<int> tiles;  ///< Empty: any of the thirty frames.
    } rows[] = {
        {150e6, 6000, {83, 41, 0}, 0, 3000, true, 500, {}},
        {73e6, 4500, {0, 172, 230}, 155, 1500, false, 0, {19, 20, 21, 22, 23}},
        {320e6, 7500, {128, 255, 128}, 165, 150, false, 300, {10, 11, 12, 13, 14, 19, 20, 21, 22, 23}},
        {180e6, 5000, {153, 153, 102}, 187, 500, false, 0, {9, 19, 20, 21, 22, 23}},
        {350e6, 6000, {153, 122, 87}, 192, 4500, false, 0, {}},
        {230e6, 6000, {153, 51, 255}, 221, 2200, true, 1000, {}},
        {250e6, 6000, {179, 230, 255}, 185, 3000, false, 300, {}},
    };
    Grid grid = galaxy(4);
    for (Row row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const Planet planet = grid[row];
        EXPECT_EQ(planet.star_distance(), rows[row].star_distance);
        EXPECT_EQ(planet.size(), rows[row].size);
        EXPECT_EQ(planet.first_color(), rows[row].light);
        EXPECT_EQ(planet.remoteness(), rows[row].remoteness);
        EXPECT_EQ(planet.asteroid_pause(), rows[row].asteroid_pause);
        EXPECT_EQ(planet.has_moon(), rows[row].has_moon);
        EXPECT_EQ(planet.ring_count(), rows[row].ring_count);
        EXPECT_EQ(planet.integrity(), 100) << "the home system's free planets start intact";
        EXPECT_EQ(planet.star_system(), 1);
        for (int tile = 0; tile < tile_count && !rows[row].tiles.empty(); ++tile) {
            EXPECT_TRUE(rows[row].tiles.contains(planet.tile(tile))) << planet.tile(tile);
        }
    }
    for (Row row = 4; row < 7; ++row) {
        EXPECT_EQ(grid[row].resources(), 10000);
        EXPECT_EQ(grid[row].ship_total(), 30);
        EXPECT_THAT(std::vector(grid[row].gauges().begin(), grid[row].gauges().end()), ElementsAre(40, 20, 30, 10));
    }
    // Free rows have no size, yet their countdown, fleet and stocks are already drawn, so zeros in
    // those would be a failure.
    for (Row row = 7; row < 10; ++row) {
        EXPECT_EQ(grid[row].size(), 0);
        EXPECT_THAT(grid[row].attack_countdown(), in(500, 200000)) << "a free row";
        EXPECT_THAT(grid[row].attack_fleet(ShipType::type_i), in(100, 500));
        for (const double stock : grid[row].stocks()) EXPECT_THAT(stock, in(50, 150));
    }
}

TEST(Generator, OnlyTheEmptyRowsAndEightPlanetsAreNotIntact) {
    Grid grid = galaxy(2);
    std::vector<Row> rows;
    for (Row row = 0; row < row_count; ++row) {
        if (!grid[row].is_intact()) rows.push_back(row);
    }
    EXPECT_THAT(rows, ElementsAre(7, 8, 9, 35, 77, 135, 144, 242, 354, 422, 468, 499));
    // The numeral is the place within ten rows, counted from I: row 7 is VIII, row 19 is X and row
    // 498 is IX.
    EXPECT_EQ(grid[7].name(), "0.VIII");
    EXPECT_EQ(grid[19].name(), "Vray.X");
    EXPECT_EQ(grid[498].name(), "Ujeezza.IX");
    EXPECT_THAT(grid[8].star_size(), in(2000, 5000));
    EXPECT_TRUE(grid.cells(499) == RowCells{});
}

TEST(Generator, GeneratedPlanetsFitTheirSystemOwnerAndAir) {
    Grid grid = galaxy(3);
    int owned = 0;
    for (Row row = 10; row < last_row; ++row) {
        SCOPED_TRACE(row);
        const Planet planet = grid[row];
        const bool is_owned = is_faction(planet.owner());
        owned += is_owned;
        const int ten_rows = row / 10;
        // Distance grows with every ten rows through whole-number division: row 57 gives 5, so its
        // remoteness lies from 600 to below 900.
        EXPECT_THAT(planet.remoteness() / (ten_rows + 1), in(100, 150));
        EXPECT_EQ(sum_of(planet.gauges()), is_owned ? 100 : 0);
        EXPECT_EQ(sum_of(planet.ships()), is_owned ? 10 : 0);
        EXPECT_TRUE(planet.ring_count() == 0 || planet.ring_inner() >= planet.moon_distance() + 100);
        // Owned planets may show all thirty frames, free ones with breathable air only 10 to 29
        // and the rest only 20 to 29.
        const int lowest_tile = is_owned ? 0 : planet.breathable() == 1 ? 10 : 20;
        for (int tile = 0; tile < tile_count; ++tile) ASSERT_THAT(planet.cell(100 + tile), in(lowest_tile, 30));
    }
    // 489 rows at 3 in 25 give about 59 owned planets.
    EXPECT_THAT(owned, in(35, 85)) << "3 in 25";
}

TEST(Generator, GeneratedPlanetsDrawTheirSizeGaugesAndMoonsOverTheWholeRange) {
    Grid grid = galaxy(4);
    std::vector<double> sizes;
    std::vector<double> ship_gauges;
    std::vector<double> research_gauges;
    int moons = 0;
    for (Row row = 10; row < last_row; ++row) {
        const Planet planet = grid[row];
        sizes.push_back(planet.size());
        moons += planet.has_moon();
        // Free planets have gauges that sum to 0, which would drag the lowest draw under 10.
        if (!is_faction(planet.owner())) continue;
        ship_gauges.push_back(planet.ship_gauge());
        research_gauges.push_back(planet.research_gauge());
    }
    // Checks that no draw leaves the range and that the draws come within the slack of each end,
    // which draws bunched in the middle would fail. With a slack of 0 both ends must turn up
    // exactly. The list must not be empty, as the iterators are read unchecked.
    const auto spans = [](const std::vector<double>& draws, double lowest, double highest, double slack) {
        const auto [least, most] = std::minmax_element(draws.begin(), draws.end());
        EXPECT_GE(*least, lowest);
        EXPECT_LE(*least, lowest + slack);
        EXPECT_LE(*most, highest);
        EXPECT_GE(*most, highest - slack);
    };
    spans(sizes, 2500, 9000, 100);
    spans(ship_gauges, 10, 24, 0);  // Whole parts of a draw from 10 to 25.
    spans(research_gauges, 10, 24, 0);
    // Rows 10 to 498 are 489 planets, so 2 in 5 means about 196; the bounds allow 162 to 229.
    EXPECT_THAT(moons, in(0.33 * 489, 0.47 * 489)) << "2 in 5";
}

}  // namespace
}  // namespace suns
