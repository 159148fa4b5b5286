/*
 * Checks how Bitmap pads, crops and halves small pictures whose pixels are written out by hand.
 * Each test builds its art with bitmap_of and compares whole rows of the result, colour of
 * transparent pixels included, since that colour shows once a texture is filtered. Colours are
 * mixed in proportion to their alpha throughout.
 */
#include "platform/desktop/bitmap.h"

#include <gmock/gmock.h>

namespace suns {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba faint_blue{0, 0, 255, 128};
constexpr Rgba clear{};

// The surface borrows the vector's memory, so the Bitmap is built while both are still alive. The
// vector must hold width * height pixels, row after row with no gap, at four bytes each.
Bitmap bitmap_of(int width, int height, std::vector<Rgba> pixels) {
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return Bitmap(*surface);
}

using Channels = std::array<int, 4>;

// As ints the channels compare with ElementsAre and print as numbers when a match fails.
Channels channels(Rgba pixel) { return {pixel.red, pixel.green, pixel.blue, pixel.alpha}; }

std::vector<Channels> row_of(const Bitmap& bitmap, int y) {
    std::vector<Channels> row;
    row.reserve(bitmap.width());
    for (int x = 0; x < bitmap.width(); ++x) row.push_back(channels(bitmap.pixels()[y * bitmap.width() + x]));
    return row;
}

std::vector<Channels> channels(const std::vector<Rgba>& pixels) {
    std::vector<Channels> all;
    all.reserve(pixels.size());
    for (const Rgba pixel : pixels) all.push_back(channels(pixel));
    return all;
}

// 169 and 85 are red's 255 and blue's 255 weighed by alphas of 255 and 128: 255 * 255 / 383 and 255 * 128 / 383.
TEST(Bitmap, PaddingLendsTheArtsColoursToTheClearPixelsBesideItAndNoFurther) {
    // The middle pixel's own 9s must vanish: at alpha 0 they weigh nothing, and the mix of its two
    // neighbours replaces them.
    const Bitmap art = bitmap_of(3, 1, {red, {9, 9, 9, 0}, faint_blue});
    const Bitmap padded = art.padded(2);
    ASSERT_EQ(padded.width(), 7);
    ASSERT_EQ(padded.height(), 5);

    // Colour passes sideways, up and down but not diagonally: the pixel above the gap stays clear
    // although red and blue both touch its corners.
    const std::vector<Rgba> beside{clear, clear, {255, 0, 0, 0}, clear, {0, 0, 255, 0}, clear, clear};
    const std::vector<Rgba> through{clear, {255, 0, 0, 0}, red, {169, 0, 85, 0}, faint_blue, {0, 0, 255, 0}, clear};
    EXPECT_THAT(row_of(padded, 0), ElementsAreArray(channels(std::vector<Rgba>(7))));
    EXPECT_THAT(row_of(padded, 1), ElementsAreArray(channels(beside)));
    EXPECT_THAT(row_of(padded, 2), ElementsAreArray(channels(through)));
    EXPECT_THAT(row_of(padded, 3), ElementsAreArray(channels(beside)));
    EXPECT_THAT(row_of(padded, 4), ElementsAreArray(channels(std::vector<Rgba>(7))));

    // With a margin of one, the outermost pixels are beside the art too.
    EXPECT_THAT(row_of(art.padded(1), 1), ElementsAreArray(channels({through.begin() + 1, through.end() - 1})));
}

// Only the drawn part of the art goes into the texture: once padded, it must hold what the whole had round it.
TEST(Bitmap, CroppingToTheDrawnAreaKeepsThePaddedPixelsRoundTheArt) {
    const Bitmap art =
        bitmap_of(5, 4, {clear, clear, clear, clear,        clear,                                        //
                         clear, clear, red,   {7, 7, 7, 0}, clear, clear, faint_blue, clear, red, clear,  //
                         clear, clear, clear, clear,        clear});
    const SDL_Rect drawn = art.drawn_area();
    // The 7s have alpha 0 and do not count as drawn; column 3 is inside because of the red pixel
    // in the row below.
    EXPECT_THAT((std::array{drawn.x, drawn.y, drawn.w, drawn.h}), ElementsAre(1, 1, 3, 2));

    const Bitmap cropped = art.cropped(drawn).padded(1);
    const Bitmap whole = art.padded(1);
    ASSERT_EQ(cropped.width(), 5);
    ASSERT_EQ(cropped.height(), 4);
    for (int y = 0; y < cropped.height(); ++y) {
        // Both pictures have the same margin, so a pixel of the cropped one lies at drawn.x and
        // drawn.y further on in the whole.
        const std::vector<Channels> row = row_of(whole, y + drawn.y);
        EXPECT_THAT(row_of(cropped, y), ElementsAreArray(row.begin() + drawn.x, row.begin() + drawn.x + 5)) << y;
    }

    const SDL_Rect blank = bitmap_of(2, 2, std::vector<Rgba>(4, {9, 9, 9, 0})).drawn_area();
    EXPECT_THAT((std::array{blank.x, blank.y, blank.w, blank.h}), ElementsAre(0, 0, 0, 0));
}

TEST(Bitmap, HalvingWeighsEachColourByItsAlphaAndRoundsTheSizeUp) {
    const Bitmap halved = bitmap_of(3, 2, {red, clear, red, faint_blue, clear, clear}).halved();
    ASSERT_EQ(halved.width(), 2);
    ASSERT_EQ(halved.height(), 1);
    // The first alpha is (255 + 128) / 4, rounded to 96. The second block lacks a column, whose
    // pixels count as clear: 255 / 4 gives 64.
    EXPECT_THAT(row_of(halved, 0), ElementsAre(Channels{169, 0, 85, 96}, Channels{255, 0, 0, 64}));
}

}  // namespace
}  // namespace suns
