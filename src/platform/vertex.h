#pragma once

#include <cstdint>

namespace suns {

struct Rgba {
    std::uint8_t red, green, blue, alpha;
};

/// A corner of a triangle as the graphics card takes it: window pixels, colour, place in the texture.
struct Vertex {
    float x, y;
    Rgba color;
    float u, v;
};

/// A rectangle of a texture, in fractions of its size.
struct TextureArea {
    float left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace suns
