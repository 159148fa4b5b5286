#pragma once

#include <algorithm>
#include <list>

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
    /// A picture read back from the renderer, row by row, with its colours multiplied by their alpha.
    struct Pixels {
        std::vector<std::uint32_t> values;
        int width = 0;
        int height = 0;

        /// Beyond the edge, the pixel on the edge, as filtering reads it.
        std::uint32_t at(int x, int y) const {
            return values[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
        }
    };

    /// A stretch of a surface's picture, in the surface's room units, and where its pixels lie.
    struct Tile {
        Rect bounds;
        TextureArea area;
    };

    /// One coat of a painted surface: a run of its marks, whole or as the tiles that hold anything; or a surface
    /// within it, which is painted on its own.
    struct Layer {
        SdlPointer<SDL_Texture> texture;
        std::vector<Tile> tiles;
        std::shared_ptr<const Surface> inner;
    };

    struct PaintedSurface {
        std::weak_ptr<const Surface> source;
        double window_scale;
        std::vector<Layer> layers;
    };

    void paint(const Canvas& canvas, const Viewport& viewport);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Picture& picture);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Text& text);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Offscreen& offscreen);
    void paint(const Canvas& canvas, const Viewport& viewport, const marks::Particles& particles);
    void paint(const Canvas& canvas, const Viewport& viewport, const auto& shape);
    void paint_bars(const Rect& picture, Vec2 window);
    const PaintedSurface& painted(const std::shared_ptr<const Surface>& surface);
    Layer painted_run(const Surface& surface, std::span<const Mark> run, int width, int height);
    Pixels read_back(const Surface& surface, std::span<const Mark> run, SDL_Texture& strip, int width, int height,
                     int strip_height);
    Layer tiled(const Surface& surface, const Pixels& picture, const std::vector<SDL_Point>& shown,
                SdlPointer<SDL_Texture> strip, int strip_height);
    SdlPointer<SDL_Texture> uploaded(const std::vector<std::uint32_t>& pixels, int width, int height);
    /// The top left corners of the tiles that show anything, their rims included.
    static std::vector<SDL_Point> shown_tiles(const Pixels& picture);
    /// Whether a mark may show anything on the window's first `rows` rows.
    bool may_reach(const Mark& mark, const Viewport& viewport, int rows) const;
    void clear(std::uint8_t alpha);

    SDL_Renderer& renderer_;
    Batch batch_;
    Atlas atlas_;
    TextPainter text_painter_;
    std::list<PaintedSurface> surfaces_;  ///< A list, as painting one can add those within it.
    double window_scale_ = 1;             ///< Window pixels per room pixel, without the camera's zoom.
};

}  // namespace suns
