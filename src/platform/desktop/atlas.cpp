#include "platform/desktop/atlas.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <fmt/core.h>
#include <malloc.h>

#include "platform/desktop/svg.h"
#include "platform/particles.h"

namespace suns {
namespace {

constexpr int page_width = 2048;
constexpr int most_levels = 7;
constexpr int smallest_level = 4;  ///< Pixels across.
constexpr unsigned most_drawing_threads = 8;

/// A bitmap on its way into the texture, and where to note its place.
struct Cutout {
    Bitmap bitmap;
    TextureArea* area;
};

void rasterise_levels(const Svg& svg, double wanted_detail, std::vector<Atlas::Level>& levels,
                      std::vector<Cutout>& cutouts) {
    const int width = static_cast<int>(std::ceil(svg.view_box().width() * wanted_detail));
    Bitmap body = svg.rasterise(Svg::Layer::body, width);
    Bitmap trim = svg.rasterise(Svg::Layer::trim, width);
    const bool has_trim = !trim.is_blank();

    levels.reserve(most_levels);  // The cutouts point into it.
    for (double detail = width / svg.view_box().width();; detail /= 2) {
        // Only the drawn part of each layer goes into the texture. Both layers keep one rectangle, and the halving
        // below goes on from the whole bitmaps, so that every level keeps the pixels that it had.
        SDL_Rect drawn = body.drawn_area();
        if (has_trim) {
            const SDL_Rect trim_drawn = trim.drawn_area();
            SDL_UnionRect(&drawn, &trim_drawn, &drawn);
        }
        const Vec2 corner{svg.view_box().left, svg.view_box().top};
        const Vec2 size = Vec2{1.0 * body.width(), 1.0 * body.height()} / detail;
        const Vec2 drawn_corner = corner + Vec2{1.0 * drawn.x, 1.0 * drawn.y} / detail;
        const Vec2 drawn_size = Vec2{1.0 * drawn.w, 1.0 * drawn.h} / detail;
        Atlas::Level& level = levels.emplace_back();
        level = {detail, Rect::between(drawn_corner, drawn_corner + drawn_size).grown(0.5 / detail),
                 Rect::between(corner, corner + size).grown(0.5 / detail)};
        cutouts.push_back({body.cropped(drawn).padded(1), &level.body});
        if (has_trim) cutouts.push_back({trim.cropped(drawn).padded(1), &level.trim.emplace()});

        if (levels.size() == most_levels || std::max(body.width(), body.height()) <= smallest_level) return;
        body = body.halved();
        trim = trim.halved();
    }
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, const std::filesystem::path& folder, std::span<const Image* const> images) {
    std::vector<const Image*> all(images.begin(), images.end());
    for (const Image& shape : particle_images) all.push_back(&shape);

    // The frames are drawn apart from each other, so they share out over the processor's cores. The map's nodes stay
    // where they are while the drawings fill them.
    struct Drawing {
        std::filesystem::path file;
        double detail;
        std::vector<Level>* levels;
        std::vector<Cutout> cutouts;
    };
    std::vector<Drawing> drawings;
    for (const Image* image : all) {
        for (int frame = 0; frame < 64; ++frame) {
            if ((image->frames & frames(frame, frame)) == 0) continue;
            drawings.push_back(
                {folder / fmt::format("{}_{}.svg", image->name, frame), image->detail, &frames_[{image, frame}], {}});
        }
    }
    std::atomic<std::size_t> next_drawing = 0;
    const auto draw_next = [&] {
        const std::size_t at = next_drawing++;
        if (at >= drawings.size()) return false;
        Drawing& drawing = drawings[at];
        rasterise_levels(Svg(drawing.file), drawing.detail, *drawing.levels, drawing.cutouts);
        return true;
    };
    const auto draw_the_rest = [&] {
        while (draw_next()) continue;
    };
    // SDL works out what the processor can do the first time that it converts pixels, and not safely from two threads
    // at once: now and then the sound's converters went missing after that. So one drawing comes first, alone.
    draw_next();
    {
        std::vector<std::future<void>> helpers;
        for (unsigned helper = 1; helper < std::min(std::thread::hardware_concurrency(), most_drawing_threads);
             ++helper) {
            helpers.push_back(std::async(std::launch::async, draw_the_rest));
        }
        draw_the_rest();
        for (std::future<void>& helper : helpers) helper.get();  // Passes on a missing file.
    }
    std::vector<Cutout> cutouts;
    for (Drawing& drawing : drawings) std::ranges::move(drawing.cutouts, std::back_inserter(cutouts));

    std::sort(cutouts.begin(), cutouts.end(),
              [](const Cutout& a, const Cutout& b) { return a.bitmap.height() > b.bitmap.height(); });
    std::vector<SDL_Point> sizes;
    sizes.reserve(cutouts.size());
    for (const Cutout& cutout : cutouts) sizes.push_back({cutout.bitmap.width(), cutout.bitmap.height()});
    const std::vector<SDL_Rect> places = pack_tightly(sizes, page_width);
    int height = 1;
    for (const SDL_Rect& place : places) height = std::max(height, place.y + place.h);
    page_.emplace(renderer, page_width, height);
    for (std::size_t i = 0; i < cutouts.size(); ++i) *cutouts[i].area = page_->add(cutouts[i].bitmap, places[i]);

    // The cutouts are the most that the game ever holds at once, and the allocator would keep their room.
    cutouts.clear();
    sizes = {};
    malloc_trim(0);
}

const Atlas::Level* Atlas::find(const Image& image, int frame, double scale) const {
    const auto found = frames_.find({&image, frame});
    if (found == frames_.end()) return nullptr;
    const Level* best = &found->second.front();
    for (const Level& level : found->second) {
        if (level.detail >= scale) best = &level;
    }
    return best;
}

}  // namespace suns
