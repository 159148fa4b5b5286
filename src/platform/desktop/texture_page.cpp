/*
 * Finds room for many bitmaps in one texture and copies them there. `ShelfPacker` hands out places
 * one by one, in rows, while `pack_tightly` takes all sizes at once and can also fill gaps left
 * beside earlier ones. Neither limits the height, so that check falls to their callers.
 * `TexturePage` owns the texture and turns a place in pixels into texture coordinates.
 */
#include "platform/desktop/texture_page.h"

#include <algorithm>

namespace suns {

// Opens a new row below the tallest of the current one when the width runs out. In a width of 100,
// 60 x 20 and 30 x 30 stand side by side, and a further 20 x 10 goes to the left edge at y = 30.
SDL_Rect ShelfPacker::place(int width, int height) {
    if (left_ + width > width_) {
        // `height_used` reads the old row's height, so this must come before the reset.
        top_ = height_used();
        left_ = shelf_height_ = 0;
    }
    const SDL_Rect place{left_, top_, width, height};
    left_ += width;
    shelf_height_ = std::max(shelf_height_, height);
    return place;
}

std::vector<SDL_Rect> pack_tightly(std::span<const SDL_Point> sizes, int width) {
    // The free room is kept as every largest rectangle that fits in it; they overlap.
    constexpr int endless = 1 << 30;
    // Endless in practice, yet small enough that `y + h` fits in an int.
    std::vector<SDL_Rect> free{{0, 0, width, endless}};
    std::vector<SDL_Rect> places, kept, parts;
    places.reserve(sizes.size());
    const auto holds = [](const SDL_Rect& outer, const SDL_Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    };
    for (const SDL_Point size : sizes) {
        const SDL_Rect* best = nullptr;
        for (const SDL_Rect& room : free) {
            if (size.x > room.w || size.y > room.h) continue;
            if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) best = &room;
        }
        const SDL_Rect place = best ? SDL_Rect{best->x, best->y, size.x, size.y} : SDL_Rect{0, 0, size.x, size.y};
        places.push_back(place);
        if (!best) continue;

        // Each free rectangle that the place cuts into gives way to the parts of it on the place's four sides.
        kept.clear();
        parts.clear();
        for (const SDL_Rect& room : free) {
            // SDL lets an empty rectangle meet nothing, so a size without width or height uses up
            // no room.
            if (!SDL_HasIntersection(&room, &place)) {
                kept.push_back(room);
                continue;
            }
            // Each part keeps the room's full extent the other way. A 30 x 20 place in the corner
            // of a strip 100 wide leaves one part 70 wide from the top and one 100 wide from y =
            // 20.
            if (place.x > room.x) parts.push_back({room.x, room.y, place.x - room.x, room.h});
            if (place.x + place.w < room.x + room.w) {
                parts.push_back({place.x + place.w, room.y, room.x + room.w - place.x - place.w, room.h});
            }
            if (place.y > room.y) parts.push_back({room.x, room.y, room.w, place.y - room.y});
            if (place.y + place.h < room.y + room.h) {
                parts.push_back({room.x, place.y + place.h, room.w, room.y + room.h - place.y - place.h});
            }
        }
        // A part that lies inside another free rectangle adds nothing: first among the parts, then among the rest.
        const std::size_t untouched = kept.size();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            bool is_inside = false;
            for (std::size_t j = 0; j < parts.size() && !is_inside; ++j) {
                // Of equal parts the first stays. Without `j < i` they would rule each other out
                // and the room would be lost.
                is_inside = j != i && holds(parts[j], parts[i]) && (!holds(parts[i], parts[j]) || j < i);
            }
            const auto inside = [&](const SDL_Rect& other) { return holds(other, parts[i]); };
            // Only the untouched ones are compared, as the parts were already checked against each
            // other. The reverse test is not needed: a part is smaller than its old room, which
            // did not hold any untouched one.
            if (!is_inside && std::none_of(kept.begin(), kept.begin() + untouched, inside)) kept.push_back(parts[i]);
        }
        std::swap(free, kept);
    }
    return places;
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
    // The packer moves on even when the bitmap is then refused, so a refusal uses up room too.
    const SDL_Rect place = packer_.place(bitmap.width(), bitmap.height());
    if (place.y + place.h > height_) return std::nullopt;
    return add(bitmap, place);
}

TextureArea TexturePage::add(const Bitmap& bitmap, const SDL_Rect& place) {
    // SDL reads as many rows and columns as the place has, so it must be the bitmap's own size.
    SDL_UpdateTexture(texture_.get(), &place, bitmap.pixels(), bitmap.width() * static_cast<int>(sizeof(Rgba)));

    // Half a pixel in from each edge, so that filtering never reads the neighbour.
    const auto share = [](double pixels, int size) { return static_cast<float>(pixels / size); };
    return TextureArea{share(place.x + 0.5, width_), share(place.y + 0.5, height_),
                       share(place.x + place.w - 0.5, width_), share(place.y + place.h - 0.5, height_)};
}

}  // namespace suns
