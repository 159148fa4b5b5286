/*
 * Collects pieces as four vertices each in one growing buffer and hands them to SDL as triangles.
 * Pieces wait until the texture or blend mode changes, the buffer would overfill, or `flush` is
 * called. A caller must therefore flush after its last piece, and before it draws to the renderer
 * by other means. The buffers keep their size between flushes.
 */
#include "platform/desktop/batch.h"

namespace suns {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

/// The most pieces handed to the renderer at once, and the most that it holds before it draws them: each keeps room
/// for the most that it was ever given, and a thousand stars come to tens of thousands of pieces.
constexpr std::size_t most_quads = 2048;

Vertex vertex(Vec2 at, Rgba color, float u = 0, float v = 0) {
    return {static_cast<float>(at.x), static_cast<float>(at.y), color, u, v};
}

}  // namespace

void Batch::use(SDL_Texture* texture, SDL_BlendMode blend) {
    // What waits was meant for the old texture and blend mode, so it goes out before they change.
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;
}

std::span<Vertex> Batch::add_quads(std::size_t count) {
    // With 2000 pieces waiting, 100 more would pass 2048, so those waiting go first. A single
    // request above the limit goes in whole, and `flush` cuts it up.
    if (used_ > 0 && used_ + 4 * count > 4 * most_quads) flush();
    const std::size_t first = used_;
    used_ += 4 * count;
    if (vertices_.size() < used_) vertices_.resize(used_);
    return std::span(vertices_).subspan(first, 4 * count);
}

void Batch::add_rectangle(Vec2 at, Vec2 axis, const Rect& bounds, const TextureArea& area, Rgba color) {
    const std::span<Vertex> corners = add_quads(1);
    corners[0] = vertex(at + turned({bounds.left, bounds.top}, axis), color, area.left, area.top);
    corners[1] = vertex(at + turned({bounds.right, bounds.top}, axis), color, area.right, area.top);
    corners[2] = vertex(at + turned({bounds.right, bounds.bottom}, axis), color, area.right, area.bottom);
    corners[3] = vertex(at + turned({bounds.left, bounds.bottom}, axis), color, area.left, area.bottom);
}

void Batch::add_strip(Vec2 a0, Vec2 a1, Rgba a_color, Vec2 b0, Vec2 b1, Rgba b_color) {
    const std::span<Vertex> corners = add_quads(1);
    corners[0] = vertex(a0, a_color);
    corners[1] = vertex(a1, a_color);
    // b1 comes before b0 so that the corners run round the edge; swapped, the piece would cross
    // itself.
    corners[2] = vertex(b1, b_color);
    corners[3] = vertex(b0, b_color);
}

void Batch::flush() {
    if (used_ == 0) return;
    // Indices count from the first vertex of each call, so one table of up to 2048 pieces serves
    // them all. The second piece gets 4, 5, 6, 4, 6, 7.
    while (indices_.size() < 6 * std::min(used_ / 4, most_quads)) {
        const int first = static_cast<int>(indices_.size() / 6 * 4);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!texture_) {
        SDL_SetRenderDrawBlendMode(&renderer_, blend_);
    } else if (SDL_SetTextureBlendMode(texture_, blend_) != 0) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);  // SDL's own rasteriser knows no composed modes.
    }
    // 5000 pieces go out as 2048, 2048 and 904.
    for (std::size_t first = 0; first < used_; first += 4 * most_quads) {
        const std::size_t count = std::min(used_ - first, 4 * most_quads);
        const Vertex& corner = vertices_[first];
        SDL_RenderGeometryRaw(&renderer_, texture_, &corner.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&corner.color), sizeof(Vertex), &corner.u,
                              sizeof(Vertex), static_cast<int>(count), indices_.data(), static_cast<int>(count / 4 * 6),
                              sizeof(int));
        waiting_ += count / 4;
        if (waiting_ >= most_quads) {
            SDL_RenderFlush(&renderer_);
            waiting_ = 0;
        }
    }
    used_ = 0;
}

}  // namespace suns
