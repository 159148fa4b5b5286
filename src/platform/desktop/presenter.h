#pragma once

#include "platform/desktop/atlas.h"
#include "platform/desktop/batch.h"
#include "platform/desktop/text_painter.h"

namespace suns {

/// Turns draw lists into triangles for one renderer.
class Presenter {
public:
    Presenter(SDL_Renderer& renderer, const TtfTypeface& typeface, const std::filesystem::path& image_folder,
              std::span<const Image* const> images);

    /// Draws a frame into the renderer's back buffer, which is `window` pixels large.
    void paint_frame(const Canvas& canvas, const Camera& camera, Vec2 window);

    /// For when the graphics card has lost them: they are painted again as they are needed.
    void forget_surfaces() { surfaces_.clear(); }

private:
    struct PaintedSurface {
        std::weak_ptr<const Surface> source;
        double window_scale;
        SdlPointer<SDL_Texture> texture;
    };

    void paint(const Canvas& canvas, const Viewport& viewport);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Picture& picture);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Text& text);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Offscreen& offscreen);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Particles& particles);
    void paint(const Canvas& canvas, const Viewport& viewport, const auto& shape);
    void paint_bars(const Rect& picture, Vec2 window);
    SDL_Texture* texture_of(const std::shared_ptr<const Surface>& surface);
    void clear(std::uint8_t alpha);

    SDL_Renderer& renderer_;
    Batch batch_;
    Atlas atlas_;
    TextPainter text_painter_;
    std::vector<PaintedSurface> surfaces_;
    double window_scale_ = 1;  ///< Window pixels per room pixel, without the camera's zoom.
};

}  // namespace suns
