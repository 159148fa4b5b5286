#pragma once

#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/vertex.h"

namespace suns {

/// Pixels in memory, with straight alpha. Everything outside reads as transparent.
class Bitmap {
public:
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
    explicit Bitmap(SDL_Surface& surface);

    int width() const { return width_; }
    int height() const { return height_; }
    const Rgba* pixels() const { return pixels_.data(); }
    bool is_blank() const;

    /// The smallest rectangle round every pixel that is not wholly clear; empty, at the corner, for a blank bitmap.
    SDL_Rect drawn_area() const;

    /// This part of it, which must lie inside.
    Bitmap cropped(const SDL_Rect& area) const;

    /// Half the size, rounded up.
    Bitmap halved() const;

    /// With a transparent margin. Clear pixels take a neighbour's colour, or filtering would darken every edge.
    Bitmap padded(int margin) const;

    /// A white silhouette, grown by `radius` with a soft edge.
    Bitmap swollen(double radius) const;

private:
    Rgba at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[y * width_ + x] : Rgba{};
    }

    template <class PixelAt>
    static Bitmap made(int width, int height, PixelAt pixel_at);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace suns
