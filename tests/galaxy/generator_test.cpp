#include "galaxy/generator.h"

#include <gmock/gmock.h>

namespace suns {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

constexpr PlayerId player{4711};

Grid galaxy(std::uint64_t seed) {
    Random random(seed);
    Grid grid;
    generate_galaxy(grid, random, player, 123.5);
    return grid;
}

auto in(double from, double below) { return AllOf(Ge(from), Lt(below)); }

TEST(Generator, OneSeedGivesOneGalaxy) {
    EXPECT_TRUE(galaxy(1) == galaxy(1));
    EXPECT_FALSE(galaxy(1) == galaxy(2));
}

TEST(Generator, TheHomeSystemIsThePlayersThreeFreePlanetsAndThreeFactions) {
    Grid grid = galaxy(1);
    std::vector<PlayerId> owners;
    for (Row row = 0; row < 7; ++row) owners.push_back(grid[row].idnow());
    EXPECT_THAT(owners, ElementsAre(player, noplayer, noplayer, noplayer, dominion, xahor, cehenyth));

    const Planet home = grid.home();
    EXPECT_EQ(home.planetname(), "Egaeys.I");
    EXPECT_EQ(home.date(), 123.5);
    EXPECT_EQ(home.cell(30), 10579) << "red 83, green 41";
    EXPECT_EQ(home.ringcount(), 500);
    EXPECT_EQ(home.ringouter(), 900);
    EXPECT_EQ(sum_of(home.ships()), 10);
    for (const double stock : home.stocks()) EXPECT_THAT(stock, in(150, 250));
    EXPECT_THAT(home.alarmatk(), in(50, 10000));
    EXPECT_THAT(grid[5].ringinner() - grid[5].lunedist(), in(200, 600));
}

TEST(Generator, OnlyTheEmptyRowsAndEightPlanetsAreNotIntact) {
    Grid grid = galaxy(2);
    std::vector<Row> rows;
    for (Row row = 0; row < row_count; ++row) {
        if (!grid[row].is_intact()) rows.push_back(row);
    }
    EXPECT_THAT(rows, ElementsAre(7, 8, 9, 35, 77, 135, 144, 242, 354, 422, 468, 499));
    EXPECT_EQ(grid[7].planetname(), "0.VIII");
    EXPECT_EQ(grid[19].planetname(), "Vray.X");
    EXPECT_EQ(grid[498].planetname(), "Ujeezza.IX");
    EXPECT_THAT(grid[8].starsize(), in(2000, 5000));
    EXPECT_TRUE(grid.cells(499) == RowCells{});
}

TEST(Generator, GeneratedPlanetsFitTheirSystemOwnerAndAir) {
    Grid grid = galaxy(3);
    int owned = 0;
    for (Row row = 10; row < last_row; ++row) {
        SCOPED_TRACE(row);
        const Planet planet = grid[row];
        const bool is_owned = is_faction(planet.idnow());
        owned += is_owned;
        EXPECT_THAT(planet.remoteness() / (row / 10 + 1), in(100, 150));
        EXPECT_EQ(sum_of(planet.gauges()), is_owned ? 100 : 0);
        EXPECT_EQ(sum_of(planet.ships()), is_owned ? 10 : 0);
        EXPECT_TRUE(planet.ringcount() == 0 || planet.ringinner() >= planet.lunedist() + 100);
        const int lowest_tile = is_owned ? 0 : planet.atmovalable() == 1 ? 10 : 20;
        for (int tile = 0; tile < tile_count; ++tile) ASSERT_THAT(planet.cell(100 + tile), in(lowest_tile, 30));
    }
    EXPECT_THAT(owned, in(35, 85)) << "3 in 25";
}

}  // namespace
}  // namespace suns
