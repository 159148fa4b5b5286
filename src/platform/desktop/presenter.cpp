#include "platform/desktop/presenter.h"

#include "platform/desktop/shapes.h"
#include "platform/particles.h"

namespace suns {
namespace {

/// Painting onto a clear texture leaves its colours multiplied by their alpha.
SDL_BlendMode premultiplied_blend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Presenter::Presenter(SDL_Renderer& renderer, const TtfTypeface& typeface, const std::filesystem::path& image_folder,
                     std::span<const Image* const> images)
    : renderer_(renderer),
      batch_(renderer),
      atlas_(renderer, image_folder, images),
      text_painter_(renderer, batch_, typeface) {}

void Presenter::paint_frame(const Canvas& canvas, const Camera& camera, Vec2 window) {
    window_scale_ = std::min(window.x / camera.room.x, window.y / camera.room.y);
    // A surface is stretched while the window is being resized, and painted again only once that shows.
    std::erase_if(surfaces_, [this](const PaintedSurface& painted) {
        return painted.source.expired() || std::abs(painted.window_scale / window_scale_ - 1) > 0.15;
    });
    const Viewport viewport(camera, window);
    clear(SDL_ALPHA_OPAQUE);
    paint(canvas, viewport);
    paint_bars(viewport.picture(), window);
    batch_.flush();
}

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
    if (!level || scale <= 0 || look.top_share <= 0) return;

    // The share is of the whole frame's height, of which only the drawn part is in the texture.
    const double cut = std::lerp(level->whole.top, level->whole.bottom, std::min(look.top_share, 1.0));
    if (cut <= level->bounds.top) return;
    const double share = std::min((cut - level->bounds.top) / level->bounds.height(), 1.0);
    Rect bounds = level->bounds;
    bounds.bottom = std::lerp(bounds.top, bounds.bottom, share);
    const Vec2 axis = polar(scale, look.angle);
    const auto add_layer = [&](TextureArea area, Color color) {
        area.bottom = std::lerp(area.top, area.bottom, static_cast<float>(share));
        batch_.add_rectangle(viewport.to_window(picture.at), axis, bounds, area, rgba(color, look.alpha));
    };
    batch_.use(atlas_.texture(), SDL_BLENDMODE_BLEND);
    add_layer(level->body, look.tint);
    if (level->trim) add_layer(*level->trim, colors::white);
}

void Presenter::paint(const Canvas& canvas, const Viewport& viewport, const marks::Text& text) {
    text_painter_.paint(viewport, text.at, canvas.text_of(text), text.style);
}

void Presenter::paint(const Canvas&, const Viewport& viewport, const marks::Offscreen& offscreen) {
    batch_.use(texture_of(offscreen.surface), premultiplied_blend());
    batch_.add_rectangle(viewport.to_window({}), {viewport.scale(), 0}, Rect::between({}, offscreen.surface->size),
                         {0, 0, 1, 1}, rgba(colors::white, 1));
}

void Presenter::paint(const Canvas&, const Viewport& viewport, const marks::Particles& particles) {
    if (particles.system->size() == 0) return;
    std::array<TextureArea, particle_images.size()> shapes;
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        shapes[shape] = atlas_.find(particle_images[shape], 0, 1)->body;
    }
    batch_.use(atlas_.texture(), SDL_BLENDMODE_ADD);
    particles.system->build_vertices(viewport, shapes, batch_.add_quads(particles.system->size()));
}

void Presenter::paint_bars(const Rect& picture, Vec2 window) {
    batch_.use(nullptr, SDL_BLENDMODE_NONE);
    for (const Rect& bar : {Rect{0, 0, window.x, picture.top}, Rect{0, picture.bottom, window.x, window.y},
                            Rect{0, 0, picture.left, window.y}, Rect{picture.right, 0, window.x, window.y}}) {
        batch_.add_rectangle({}, {1, 0}, bar, {}, rgba(colors::black, 1));
    }
}

SDL_Texture* Presenter::texture_of(const std::shared_ptr<const Surface>& surface) {
    for (const PaintedSurface& painted : surfaces_) {
        if (painted.source.lock() == surface) return painted.texture.get();
    }
    const Vec2 wanted = surface->size * window_scale_ * surface->detail;
    const int width = whole_within(wanted.x + 0.5, 1, 8192);
    const int height = whole_within(wanted.y + 0.5, 1, 8192);
    SdlPointer<SDL_Texture> texture =
        own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
            "Cannot make an offscreen surface");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    batch_.flush();
    SDL_Texture* const outer_target = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, texture.get());
    clear(SDL_ALPHA_TRANSPARENT);
    paint(surface->content, Viewport({.room = surface->size, .size = surface->size}, {1.0 * width, 1.0 * height}));
    batch_.flush();
    SDL_SetRenderTarget(&renderer_, outer_target);

    surfaces_.push_back({surface, window_scale_, std::move(texture)});
    return surfaces_.back().texture.get();
}

void Presenter::clear(std::uint8_t alpha) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, alpha);
    SDL_RenderClear(&renderer_);
}

}  // namespace suns
