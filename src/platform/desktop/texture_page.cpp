#include "platform/desktop/texture_page.h"

#include <algorithm>

namespace suns {

SDL_Rect ShelfPacker::place(int width, int height) {
    if (left_ + width > width_) {
        top_ = height_used();
        left_ = shelf_height_ = 0;
    }
    const SDL_Rect place{left_, top_, width, height};
    left_ += width;
    shelf_height_ = std::max(shelf_height_, height);
    return place;
}

TexturePage::TexturePage(SDL_Renderer& renderer, int width, int height)
    : width_(width),
      height_(height),
      packer_(width),
      texture_(own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                   "Cannot make a texture")) {
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

std::optional<TextureArea> TexturePage::add(const Bitmap& bitmap) {
    const SDL_Rect place = packer_.place(bitmap.width(), bitmap.height());
    if (place.y + place.h > height_) return std::nullopt;
    SDL_UpdateTexture(texture_.get(), &place, bitmap.pixels(), bitmap.width() * static_cast<int>(sizeof(Rgba)));

    // Half a pixel in from each edge, so that filtering never reads the neighbour.
    const auto share = [](double pixels, int size) { return static_cast<float>(pixels / size); };
    return TextureArea{share(place.x + 0.5, width_), share(place.y + 0.5, height_),
                       share(place.x + place.w - 0.5, width_), share(place.y + place.h - 0.5, height_)};
}

}  // namespace suns
