/*
 * Works on RGBA pixels stored row by row without gaps. Cropping, halving, padding and swelling
 * leave their source alone and return a new bitmap, so they can be chained. Halving and padding
 * share one average that weighs colour by opacity, so that clear pixels do not tint the result.
 */
#include "platform/desktop/bitmap.h"

#include <algorithm>
#include <cmath>

namespace suns {
namespace {

std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value); }

/// Each colour counts as much as it is opaque.
inline Rgba average(Rgba a, Rgba b, Rgba c, Rgba d) {
    const int alpha = a.alpha + b.alpha + c.alpha + d.alpha;
    // Four clear pixels give a clear one, without a division by zero.
    if (alpha == 0) return {};
    const auto mean = [&](std::uint8_t Rgba::*channel) {
        return byte((a.*channel * a.alpha + b.*channel * b.alpha + c.*channel * c.alpha + d.*channel * d.alpha) /
                    alpha);
    };
    // One opaque red among three clear pixels stays full red, with alpha (255 + 2) / 4 = 64.
    return {mean(&Rgba::red), mean(&Rgba::green), mean(&Rgba::blue), byte((alpha + 2) / 4)};
}

}  // namespace

template <class PixelAt>
Bitmap Bitmap::made(int width, int height, PixelAt pixel_at) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.pixels_[y * width + x] = pixel_at(x, y);
    }
    return bitmap;
}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    // The surface's rows may have gaps between them, hence its own pitch; the rows written here
    // are packed.
    SDL_ConvertPixels(width_, height_, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels_.data(), width_ * static_cast<int>(sizeof(Rgba)));
}

bool Bitmap::is_blank() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](Rgba pixel) { return pixel.alpha == 0; });
}

SDL_Rect Bitmap::drawn_area() const {
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        const Rgba* const row = &pixels_[y * width_];
        for (int x = 0; x < width_; ++x) {
            if (row[x].alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Any drawn pixel sets `right` to 1 or more, so 0 means that there was none.
    if (right == 0) return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}

// The area must lie inside the bitmap, as rows are copied unchecked.
Bitmap Bitmap::cropped(const SDL_Rect& area) const {
    Bitmap bitmap(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
        std::copy_n(&pixels_[(area.y + y) * width_ + area.x], area.w, &bitmap.pixels_[y * area.w]);
    }
    return bitmap;
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up: a width of 5 gives 3, whose last column also asks `at` for column 5,
    // past the edge.
    return made((width_ + 1) / 2, (height_ + 1) / 2, [this](int x, int y) {
        return average(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1));
    });
}

Bitmap Bitmap::padded(int margin) const {
    const int width = width_ + 2 * margin;
    Bitmap bitmap(width, height_ + 2 * margin);
    for (int y = 0; y < height_; ++y) {
        std::copy_n(&pixels_[y * width_], width_, &bitmap.pixels_[(y + margin) * width + margin]);
    }
    // This can be done in place: a clear pixel stays clear, so the colour that it takes counts for nothing in its
    // neighbours' averages. Beyond one pixel from the art there is no colour to take.
    const int reach = std::min(margin, 1);
    for (int y = margin - reach; y < margin + height_ + reach; ++y) {
        // Away from the bitmap's edges the neighbours are read directly; on them, `at` has to
        // answer for places outside.
        const bool inner_row = y > 0 && y + 1 < bitmap.height_;
        for (int x = margin - reach; x < margin + width_ + reach; ++x) {
            Rgba* const pixel = &bitmap.pixels_[y * width + x];
            // Clear pixels inside the art take colour too, not just the margin.
            if (pixel->alpha > 0) continue;
            const Rgba near =
                inner_row && x > 0 && x + 1 < width
                    ? average(pixel[-1], pixel[1], pixel[-width], pixel[width])
                    : average(bitmap.at(x - 1, y), bitmap.at(x + 1, y), bitmap.at(x, y - 1), bitmap.at(x, y + 1));
            *pixel = {near.red, near.green, near.blue, 0};
        }
    }
    return bitmap;
}

// The size stays the same, so swelling past the edges is lost unless the bitmap was padded first.
Bitmap Bitmap::swollen(double radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    return made(width_, height_, [&](int x, int y) {
        double alpha = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // Full within the radius, then fading to nothing one pixel beyond: at radius 1 a
                // diagonal neighbour, 1.41 away, counts 0.59.
                const double share = std::clamp(radius + 1 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
                alpha = std::max(alpha, at(x + dx, y + dy).alpha * share);
            }
        }
        return Rgba{255, 255, 255, byte(static_cast<int>(alpha))};
    });
}

}  // namespace suns
