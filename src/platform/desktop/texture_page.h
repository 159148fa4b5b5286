#pragma once

#include <optional>
#include <span>
#include <vector>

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

/// Places rectangles of these sizes, in this order, in a strip `width` wide: each as high up as it fits among those
/// placed before it, and then as far left. It wastes least when the tallest come first. A rectangle wider than the
/// strip is placed at its left edge, beyond it.
std::vector<SDL_Rect> pack_tightly(std::span<const SDL_Point> sizes, int width);

/// One texture that holds many bitmaps, so that they draw in one batch.
class TexturePage {
public:
    TexturePage(SDL_Renderer& renderer, int width, int height);

    /// The bitmap's outermost pixels must be transparent. Nothing when the page is full.
    std::optional<TextureArea> add(const Bitmap& bitmap);

    /// The same, at a place of the caller's choosing, which must lie inside the page.
    TextureArea add(const Bitmap& bitmap, const SDL_Rect& place);

    int height() const { return height_; }

    SDL_Texture* texture() const { return texture_.get(); }

private:
    int width_;
    int height_;
    ShelfPacker packer_;
    SdlPointer<SDL_Texture> texture_;
};

}  // namespace suns
