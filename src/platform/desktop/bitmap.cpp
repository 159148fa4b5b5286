#include "platform/desktop/bitmap.h"

#include <algorithm>
#include <cmath>

namespace suns {
namespace {

std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value); }

/// Each colour counts as much as it is opaque.
Rgba average(std::initializer_list<Rgba> four) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (const Rgba pixel : four) {
        red += pixel.red * pixel.alpha;
        green += pixel.green * pixel.alpha;
        blue += pixel.blue * pixel.alpha;
        alpha += pixel.alpha;
    }
    if (alpha == 0) return {};
    return {byte(red / alpha), byte(green / alpha), byte(blue / alpha), byte((alpha + 2) / 4)};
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
    SDL_ConvertPixels(width_, height_, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels_.data(), width_ * static_cast<int>(sizeof(Rgba)));
}

bool Bitmap::is_blank() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](Rgba pixel) { return pixel.alpha == 0; });
}

Bitmap Bitmap::halved() const {
    return made((width_ + 1) / 2, (height_ + 1) / 2, [this](int x, int y) {
        return average({at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)});
    });
}

Bitmap Bitmap::padded(int margin) const {
    return made(width_ + 2 * margin, height_ + 2 * margin, [this, margin](int x, int y) {
        x -= margin;
        y -= margin;
        if (at(x, y).alpha > 0) return at(x, y);
        const Rgba near = average({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
        return Rgba{near.red, near.green, near.blue, 0};
    });
}

Bitmap Bitmap::swollen(double radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    return made(width_, height_, [&](int x, int y) {
        double alpha = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const double share = std::clamp(radius + 1 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
                alpha = std::max(alpha, at(x + dx, y + dy).alpha * share);
            }
        }
        return Rgba{255, 255, 255, byte(static_cast<int>(alpha))};
    });
}

}  // namespace suns
