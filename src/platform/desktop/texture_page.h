#pragma once

#include <optional>

#include "platform/desktop/bitmap.h"

namespace suns {

/// Finds places for rectangles, left to right in rows. It wastes least when the tallest come first.
class ShelfPacker {
public:
    explicit ShelfPacker(int width) : width_(width) {}

    SDL_Rect place(int width, int height);
    int height_used() const { return top_ + shelf_height_; }

private:
    int width_;
    int left_ = 0;
    int top_ = 0;
    int shelf_height_ = 0;
};

/// One texture that holds many bitmaps, so that they draw in one batch.
class TexturePage {
public:
    TexturePage(SDL_Renderer& renderer, int width, int height);

    /// The bitmap's outermost pixels must be transparent. Nothing when the page is full.
    std::optional<TextureArea> add(const Bitmap& bitmap);

    int height() const { return height_; }

    SDL_Texture* texture() const { return texture_.get(); }

private:
    int width_;
    int height_;
    ShelfPacker packer_;
    SdlPointer<SDL_Texture> texture_;
};

}  // namespace suns
