#pragma once

#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/desktop/sdl.h"
#include "platform/geometry.h"
#include "platform/vertex.h"

namespace suns {

constexpr Rgba rgba(Color color, double alpha) {
    return {color.red, color.green, color.blue, static_cast<std::uint8_t>(whole_within(alpha * 255 + 0.5, 0, 255))};
}

/// Gathers four-cornered pieces, in window pixels, and draws all that share a texture and a blend mode in one call.
class Batch {
public:
    explicit Batch(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// For the pieces that follow. Without a texture they are plain colour.
    void use(SDL_Texture* texture, SDL_BlendMode blend);

    /// Room for the corners of `count` pieces, each in order round its edge. Valid until the next call.
    std::span<Vertex> add_quads(std::size_t count);

    /// `bounds`, turned and scaled by `axis` round its origin, which comes to lie at `at`.
    void add_rectangle(Vec2 at, Vec2 axis, const Rect& bounds, const TextureArea& area, Rgba color);

    /// A piece that shades from the edge a0-a1 to the edge b0-b1.
    void add_strip(Vec2 a0, Vec2 a1, Rgba a_color, Vec2 b0, Vec2 b1, Rgba b_color);

    void flush();

private:
    SDL_Renderer& renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::vector<int> indices_;
    std::size_t waiting_ = 0;  ///< Pieces handed over since the renderer was last told to draw what it holds.
};

}  // namespace suns
