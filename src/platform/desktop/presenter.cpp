/*
 * Paints a canvas of marks as batched triangles: shapes, atlas pictures, texts, particles and
 * offscreen surfaces, in the order of the marks, then black bars round the picture. An offscreen
 * surface is painted once into textures, cached in surfaces_, and drawn from there in later
 * frames. To make one, its marks are split at inner surfaces, each run is painted strip by strip
 * into a render target and read back, and the result is kept whole or as tiles. paint_frame sets
 * window_scale_ and drops stale surfaces first, because both steps decide what painted() returns.
 * The batch is flushed before each change of render target, so pending triangles land where they
 * belong.
 */
#include "platform/desktop/presenter.h"

#include <algorithm>

#include <malloc.h>

#include "platform/desktop/shapes.h"
#include "platform/particles.h"

namespace suns {
namespace {

/// Painting onto a clear texture leaves its colours multiplied by their alpha.
SDL_BlendMode premultiplied_blend() {
    // The source colour is added unscaled, since its alpha is already in it. Half-transparent
    // white is stored as 0.5 with alpha 0.5; over a background of 0.2 it gives 0.5 + 0.2 * 0.5 =
    // 0.6, where ordinary blending would halve it again and give 0.35.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

constexpr int tile_size = 16;
constexpr int rimmed_tile = tile_size + 2;  ///< With a pixel all round it.

}  // namespace

// The text painter is handed batch_ while it is constructed, so batch_ has to stay declared ahead
// of it.
Presenter::Presenter(SDL_Renderer& renderer, const TtfTypeface& typeface, const std::filesystem::path& image_folder,
                     std::span<const Image* const> images)
    : renderer_(renderer),
      batch_(renderer),
      atlas_(renderer, image_folder, images),
      text_painter_(renderer, batch_, typeface) {}

void Presenter::paint_frame(const Canvas& canvas, const Camera& camera, Vec2 window) {
    // The smaller ratio makes the whole room fit: a room of 160 by 90 in a window of 1920 by 1200
    // gives min(12, 13.3) = 12.
    window_scale_ = std::min(window.x / camera.room.x, window.y / camera.room.y);
    // A surface is stretched while the window is being resized, and painted again only once that shows.
    std::erase_if(surfaces_, [this](const PaintedSurface& painted) {
        // painted() matches by surface and not by scale, so a wrongly sized picture must go here,
        // before painting starts. Painted at 12 and shown at 13, it is off by 0.08 and stays;
        // shown at 15, it is off by 0.2 and goes.
        return painted.source.expired() || std::abs(painted.window_scale / window_scale_ - 1) > 0.15;
    });
    const Viewport viewport(camera, window);
    clear(SDL_ALPHA_OPAQUE);
    paint(canvas, viewport);
    // Last, so that the bars cover whatever the marks painted outside the picture.
    paint_bars(viewport.picture(), window);
    batch_.flush();
}

// Takes the mark kinds without an overload of their own, as a plain overload wins over this
// template for an equal match.
void Presenter::paint(const Canvas&, const Viewport& viewport, const auto& shape) {
    add_shape(batch_, viewport, shape);
}

void Presenter::paint(const Canvas& canvas, const Viewport& viewport) {
    for (const Mark& mark : canvas.marks()) std::visit([&](const auto& kind) { paint(canvas, viewport, kind); }, mark);
}

void Presenter::paint(const Canvas&, const Viewport& viewport, const marks::Picture& picture) {
    const Look& look = picture.look;
    const double scale = look.scale * viewport.scale();
    const Atlas::Level* level = atlas_.find(*picture.image, picture.frame, scale);
    // A share of zero or less hides the picture altogether, and a missing level is passed over.
    if (!level || scale <= 0 || look.top_share <= 0) return;

    // The share is of the whole frame's height, of which only the drawn part is in the texture.
    const double cut = std::lerp(level->whole.top, level->whole.bottom, std::min(look.top_share, 1.0));
    // The cut lies above the drawn part. With a frame from -10 to 10 and a share of 0.5 the cut is
    // at 0; art from 2 to 8 shows nothing, while art from -4 to 8 shows its top third.
    if (cut <= level->bounds.top) return;
    const double share = std::min((cut - level->bounds.top) / level->bounds.height(), 1.0);
    Rect bounds = level->bounds;
    bounds.bottom = std::lerp(bounds.top, bounds.bottom, share);
    // One vector carries both the size and the turn of the picture.
    const Vec2 axis = polar(scale, look.angle);
    // The texture area is cut by the same share as the bounds, or the picture would be squeezed
    // instead of cut. It is taken by value, so the trim's area is cut on its own.
    const auto add_layer = [&](TextureArea area, Color color) {
        area.bottom = std::lerp(area.top, area.bottom, static_cast<float>(share));
        batch_.add_rectangle(viewport.to_window(picture.at), axis, bounds, area, rgba(color, look.alpha));
    };
    // Body and trim lie in the same texture, so one call serves both; the trim goes on top,
    // untinted.
    batch_.use(atlas_.texture(), SDL_BLENDMODE_BLEND);
    add_layer(level->body, look.tint);
    if (level->trim) add_layer(*level->trim, colors::white);
}

void Presenter::paint(const Canvas& canvas, const Viewport& viewport, const marks::Text& text) {
    text_painter_.paint(viewport, text.at, canvas.text_of(text), text.style);
}

// Painting an inner surface can add to surfaces_ while this loop still walks a reference into it,
// which is why that container has to keep its elements in place.
void Presenter::paint(const Canvas& canvas, const Viewport& viewport, const marks::Offscreen& offscreen) {
    for (const Layer& layer : painted(offscreen.surface).layers) {
        if (layer.inner) {
            paint(canvas, viewport, marks::Offscreen{layer.inner});
            continue;
        }
        // A run that showed nothing has no tiles and no texture to use.
        if (layer.tiles.empty()) continue;
        batch_.use(layer.texture.get(), premultiplied_blend());
        for (const Tile& tile : layer.tiles) {
            // The tiles are in the surface's room units, so the room's origin and the scale are
            // enough to place them.
            batch_.add_rectangle(viewport.to_window({}), {viewport.scale(), 0}, tile.bounds, tile.area,
                                 rgba(colors::white, 1));
        }
    }
}

void Presenter::paint(const Canvas&, const Viewport& viewport, const marks::Particles& particles) {
    if (particles.system->size() == 0) return;
    std::array<TextureArea, particle_images.size()> shapes;
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        shapes[shape] = atlas_.find(particle_images[shape], 0, 1)->body;
    }
    // Added light sums to the same whatever the order, so the particles need no sorting.
    batch_.use(atlas_.texture(), SDL_BLENDMODE_ADD);
    particles.system->build_vertices(viewport, shapes, batch_.add_quads(particles.system->size()));
}

// Where the picture spans the window's full width the side bars have no width, and likewise for
// the others. Blending is off, so black replaces what is there.
void Presenter::paint_bars(const Rect& picture, Vec2 window) {
    batch_.use(nullptr, SDL_BLENDMODE_NONE);
    for (const Rect& bar : {Rect{0, 0, window.x, picture.top}, Rect{0, picture.bottom, window.x, window.y},
                            Rect{0, 0, picture.left, window.y}, Rect{picture.right, 0, window.x, window.y}}) {
        batch_.add_rectangle({}, {1, 0}, bar, {}, rgba(colors::black, 1));
    }
}

// Finds the surface's cached picture, or paints and caches it. The surface object itself is the
// key, so a change to its marks after this would not show until the entry is dropped.
const Presenter::PaintedSurface& Presenter::painted(const std::shared_ptr<const Surface>& surface) {
    for (const PaintedSurface& painted : surfaces_) {
        if (painted.source.lock() == surface) return painted;
    }
    // Rounded to whole pixels and held to the range: 160 by 90 units at a scale of 12 and a detail
    // of 0.5 make 960 by 540 pixels.
    const Vec2 wanted = surface->size * window_scale_ * surface->detail;
    const int width = whole_within(wanted.x + 0.5, 1, 8192);
    const int height = whole_within(wanted.y + 0.5, 1, 8192);

    // The surfaces within are layers of their own, so that what lies between them can keep only what it covers.
    PaintedSurface painted{surface, window_scale_, {}};
    const std::span<const Mark> marks = surface->content.marks();
    // Marks A, B, an inner surface, then C become three layers: A and B painted together, the
    // inner surface by reference, and C. Their order is the order in which they are drawn.
    for (auto run = marks.begin(); run != marks.end();) {
        if (const auto* inner = std::get_if<marks::Offscreen>(&*run)) {
            painted.layers.push_back({nullptr, {}, inner->surface});
            ++run;
            continue;
        }
        const auto end = std::find_if(run, marks.end(),
                                      [](const Mark& mark) { return std::holds_alternative<marks::Offscreen>(mark); });
        painted.layers.push_back(painted_run(*surface, {run, end}, width, height));
        run = end;
    }
    // Added only when finished, so an exception on the way leaves no half-painted entry behind.
    surfaces_.push_back(std::move(painted));
    return surfaces_.back();
}

Presenter::Layer Presenter::painted_run(const Surface& surface, std::span<const Mark> run, int width, int height) {
    // Painted a strip at a time and read back: a texture that the renderer has drawn into stays in its keeping, at
    // its size, for as long as the renderer lives.
    constexpr int most_strip_pixels = 1 << 19;
    // A width of 1024 allows strips of 512 rows; a lower picture gets one strip of its own height.
    const int strip_height = std::clamp(most_strip_pixels / width, 1, height);
    SdlPointer<SDL_Texture> strip =
        own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, strip_height),
            "Cannot make an offscreen surface");
    SDL_SetTextureScaleMode(strip.get(), SDL_ScaleModeLinear);
    Pixels picture = read_back(surface, run, *strip, width, height, strip_height);

    // Stars on the dark hold a small share of the picture.
    const std::vector<SDL_Point> shown = shown_tiles(picture);
    Layer layer;
    // Tiles must take less than half of the picture's pixels to be worth it. A picture of 960 by
    // 540 has 518400 pixels and 2040 tiles, at 324 pixels each with the rim: from 800 shown tiles
    // on it is kept whole. After several strips the target holds just the last one, hence the
    // upload from the pixels read back.
    if (2 * shown.size() * rimmed_tile * rimmed_tile >= picture.values.size()) {
        // Kept whole; a picture painted in one strip is already a texture.
        layer = {strip_height == height ? std::move(strip) : uploaded(picture.values, width, height),
                 {{Rect::between({}, surface.size), {0, 0, 1, 1}}},
                 nullptr};
    } else if (!shown.empty()) {
        layer = tiled(surface, picture, shown, std::move(strip), strip_height);
    }
    // Emptied first, so that its memory is already free when the heap is trimmed.
    picture = {};
    malloc_trim(0);  // The whole picture was the largest thing that the game held for a moment.
    return layer;
}

std::vector<SDL_Point> Presenter::shown_tiles(const Pixels& picture) {
    std::vector<SDL_Point> shown;
    for (int top = 0; top < picture.height; top += tile_size) {
        for (int left = 0; left < picture.width; left += tile_size) {
            bool shows = false;
            // The search covers the rim too: a lone pixel at (16, 0) keeps the tile at 0 as well
            // as the one at 16, because filtering blends it across their border.
            for (int y = top - 1; y <= std::min(top + tile_size, picture.height) && !shows; ++y) {
                for (int x = left - 1; x <= std::min(left + tile_size, picture.width) && !shows; ++x) {
                    // The whole value is tested and not its alpha, as additive paint leaves colour
                    // behind without raising alpha.
                    shows = picture.at(x, y) != 0;
                }
            }
            if (shows) shown.push_back({left, top});
        }
    }
    return shown;
}

// Paints the run once for each strip, with the view moved up by the rows already done, and gathers
// the strips into one picture.
Presenter::Pixels Presenter::read_back(const Surface& surface, std::span<const Mark> run, SDL_Texture& strip, int width,
                                       int height, int strip_height) {
    const Viewport whole_picture({.room = surface.size, .size = surface.size}, {1.0 * width, 1.0 * height});
    Pixels picture{std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), width, height};
    // Triangles waiting for the outer target would otherwise be drawn into the strip.
    batch_.flush();
    SDL_Texture* const outer_target = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, &strip);
    for (int top = 0; top < height; top += strip_height) {
        clear(SDL_ALPHA_TRANSPARENT);
        // With strips of 256 rows, the second pass puts the picture's row 300 on the strip's row
        // 44.
        const Viewport strip_picture = whole_picture.moved({0, -1.0 * top});
        for (const Mark& mark : run) {
            if (!may_reach(mark, strip_picture, strip_height)) continue;
            std::visit([&](const auto& kind) { paint(surface.content, strip_picture, kind); }, mark);
        }
        batch_.flush();
        // The last strip may be shorter: 540 rows in strips of 256 are read as 256, 256 and 28.
        const SDL_Rect rows{0, 0, width, std::min(strip_height, height - top)};
        if (SDL_RenderReadPixels(&renderer_, &rows, SDL_PIXELFORMAT_ARGB8888,
                                 &picture.values[static_cast<std::size_t>(top) * width],
                                 width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
            // Copied before the next SDL call, which could replace the message. The outer target
            // is put back before throwing, too.
            const std::string reason = SDL_GetError();
            SDL_SetRenderTarget(&renderer_, outer_target);
            throw std::runtime_error("Cannot read an offscreen surface back: " + reason);
        }
    }
    SDL_SetRenderTarget(&renderer_, outer_target);
    return picture;
}

// Packs the shown tiles side by side into one page and records for each where it belongs in the
// room and where it lies in the texture.
Presenter::Layer Presenter::tiled(const Surface& surface, const Pixels& picture, const std::vector<SDL_Point>& shown,
                                  SdlPointer<SDL_Texture> strip, int strip_height) {
    // Each tile keeps a rim of its neighbours' pixels, or of the edge's beyond the picture, so that filtering reads
    // what it would read in the whole. They go into the strip's texture where they fit, which the renderer keeps
    // anyway.
    const int across = std::max(picture.width / rimmed_tile, 1);
    // Rounded up to full rows of tiles: 100 tiles at 53 across need 2 rows, or 36 pixels.
    const int rows = static_cast<int>((shown.size() + across - 1) / across) * rimmed_tile;
    // A picture narrower than one rimmed tile fails the first test and gets a page of its own.
    const bool fit_the_strip = across * rimmed_tile <= picture.width && rows <= strip_height;
    const int page_width = fit_the_strip ? picture.width : across * rimmed_tile;
    const int page_height = fit_the_strip ? strip_height : rows;
    const Vec2 room_per_pixel{surface.size.x / picture.width, surface.size.y / picture.height};
    const auto share = [](int count, int size) { return static_cast<float>(1.0 * count / size); };
    // Holds just the rows in use, while the texture shares below divide by the full height of the
    // texture.
    std::vector<std::uint32_t> page(static_cast<std::size_t>(page_width) * rows);
    Layer layer;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const SDL_Point from = shown[i];
        const int page_left = static_cast<int>(i % across) * rimmed_tile;
        const int page_top = static_cast<int>(i / across) * rimmed_tile;
        for (int y = 0; y < rimmed_tile; ++y) {
            for (int x = 0; x < rimmed_tile; ++x) {
                // The shift by one puts the pixel up and left of the tile into the cell's corner;
                // at() repeats the edge where there is no neighbour.
                page[static_cast<std::size_t>(page_top + y) * page_width + page_left + x] =
                    picture.at(from.x + x - 1, from.y + y - 1);
            }
        }
        // The last tiles stop at the picture's edge: in 540 rows the tile at 528 is 12 high.
        const int right = std::min(from.x + tile_size, picture.width);
        const int bottom = std::min(from.y + tile_size, picture.height);
        // The area starts one pixel into the cell, so the rim is there for filtering but is not
        // drawn as part of the tile.
        layer.tiles.push_back(
            {Rect::between({from.x * room_per_pixel.x, from.y * room_per_pixel.y},
                           {right * room_per_pixel.x, bottom * room_per_pixel.y}),
             {share(page_left + 1, page_width), share(page_top + 1, page_height),
              share(page_left + 1 + right - from.x, page_width), share(page_top + 1 + bottom - from.y, page_height)}});
    }
    if (fit_the_strip) {
        // Rows below these keep what the strip last held; no tile's area reaches them.
        const SDL_Rect used{0, 0, page_width, rows};
        SDL_UpdateTexture(strip.get(), &used, page.data(), page_width * static_cast<int>(sizeof(std::uint32_t)));
        layer.texture = std::move(strip);
    } else {
        layer.texture = uploaded(page, page_width, rows);
    }
    return layer;
}

// Copies the pixels into a texture of its own, so the caller may free them at once. It is filtered
// linearly, as the window's scale can drift from the one it was painted at.
SdlPointer<SDL_Texture> Presenter::uploaded(const std::vector<std::uint32_t>& pixels, int width, int height) {
    SdlPointer<SDL_Texture> texture =
        own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
            "Cannot make an offscreen surface");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(std::uint32_t)));
    return texture;
}

// Lets read_back skip marks that miss a strip. It may say yes too often, but a wrong no would cut
// a mark off at a strip's border.
bool Presenter::may_reach(const Mark& mark, const Viewport& viewport, int rows) const {
    // Only heights matter, as a strip is as wide as the picture. A mark ending at row -1 still
    // counts, one ending at row -3 does not.
    const auto between = [&](double top, double bottom) {
        constexpr double edge = 2;  // Pixels of the soft edges round shapes and art.
        return viewport.to_window({0, bottom}).y + edge >= 0 && viewport.to_window({0, top}).y - edge <= rows;
    };
    if (const auto* disc = std::get_if<marks::Disc>(&mark)) {
        return between(disc->centre.y - disc->radius, disc->centre.y + disc->radius);
    }
    if (const auto* box = std::get_if<marks::Box>(&mark)) return between(box->area.top, box->area.bottom);
    if (const auto* line = std::get_if<marks::Line>(&mark)) {
        return between(std::min(line->from.y, line->to.y) - line->width,
                       std::max(line->from.y, line->to.y) + line->width);
    }
    if (const auto* picture = std::get_if<marks::Picture>(&mark)) {
        // Looked up at the same scale as in painting, so that the bounds are those of the level
        // that will be drawn.
        const Atlas::Level* level =
            atlas_.find(*picture->image, picture->frame, picture->look.scale * viewport.scale());
        if (!level) return false;
        const Rect& art = level->bounds;
        // The farthest that a corner can lie from the drawing point, whatever the angle: art from
        // -3 to 4 across and -3 to 2 down reaches hypot(4, 3) = 5.
        const double reach =
            picture->look.scale * std::hypot(std::max(-art.left, art.right), std::max(-art.top, art.bottom));
        return between(picture->at.y - reach, picture->at.y + reach);
    }
    return true;  // Texts and particles are painted whatever they reach.
}

// Acts at once and not through the batch, so nothing for this target may be waiting there.
void Presenter::clear(std::uint8_t alpha) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, alpha);
    SDL_RenderClear(&renderer_);
}

}  // namespace suns
