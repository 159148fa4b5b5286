/*
 * Checks how rectangles are packed into a strip of fixed width and open height. Small layouts are
 * compared place by place, and a large random one is held to the general rules: sizes kept,
 * nothing outside the sides, no overlap, little waste.
 */
#include "platform/desktop/texture_page.h"

#include <gmock/gmock.h>

#include "platform/random.h"

namespace suns {
namespace {

// Pointwise hands over a pair of a packed and an expected rectangle; SDL_Rect has no comparison of
// its own.
MATCHER(IsSameRect, "") {
    const auto& [a, b] = arg;
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(TightPacking, EachGoesAsHighAsItFitsAndThenAsFarLeft) {
    struct Case {
        const char* what;
        std::vector<SDL_Point> sizes;
        std::vector<SDL_Rect> places;
    };
    // In the last case the third piece goes back up to the first row, where 70 + 30 exactly fills
    // the width of 100.
    const std::vector<Case> cases{
        {"four squares fill the strip",
         {{50, 50}, {50, 50}, {50, 50}, {50, 50}},
         {{0, 0, 50, 50}, {50, 0, 50, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}}},
        {"a short one fits under a taller one's neighbour",
         {{60, 40}, {40, 20}, {40, 20}},
         {{0, 0, 60, 40}, {60, 0, 40, 20}, {60, 20, 40, 20}}},
        {"a narrow one fills the gap that a wide one leaves",
         {{70, 30}, {50, 20}, {30, 25}},
         {{0, 0, 70, 30}, {0, 30, 50, 20}, {70, 0, 30, 25}}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(pack_tightly(each.sizes, 100), testing::Pointwise(IsSameRect(), each.places)) << each.what;
    }
}

TEST(TightPacking, PlacesThreeHundredOddSizesInsideTheStripWithoutOverlapAndWithLittleWaste) {
    // The fixed seed gives the same sizes on every run.
    Random random(3);
    std::vector<SDL_Point> sizes;
    long area = 0;
    for (int i = 0; i < 300; ++i) {
        sizes.push_back({static_cast<int>(random.uniform(2, 120)), static_cast<int>(random.uniform(2, 120))});
        area += static_cast<long>(sizes.back().x) * sizes.back().y;
    }
    // Sorted before packing, since places[i] is compared with sizes[i] below.
    std::ranges::sort(sizes, [](SDL_Point a, SDL_Point b) { return a.y > b.y; });
    const std::vector<SDL_Rect> places = pack_tightly(sizes, 512);

    int height = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].w, sizes[i].x);
        EXPECT_EQ(places[i].h, sizes[i].y);
        EXPECT_GE(places[i].x, 0);
        EXPECT_LE(places[i].x + places[i].w, 512);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(SDL_HasIntersection(&places[i], &places[j])) << i << ", " << j;
        height = std::max(height, places[i].y + places[i].h);
    }
    // The share of the used strip that the pieces cover.
    EXPECT_GT(static_cast<double>(area) / (512.0 * height), 0.85);
}

}  // namespace
}  // namespace suns
