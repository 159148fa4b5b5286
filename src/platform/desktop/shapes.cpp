/*
 * Turns boxes, lines and discs into rectangles and strips of coloured triangles in a batch,
 * without a texture. Soft edges come from the vertex colours, which run from full coverage to none
 * across one pixel. Each shape is first brought into window pixels, then picks its blend mode and
 * the matching colours from shade, which must agree on how subtraction is expressed.
 */
#include "platform/desktop/shapes.h"

namespace suns {
namespace {

// Subtracting multiplies what is there by the vertex colour, so white leaves it alone and darker
// colours dim it.
void use_blend(Batch& batch, Blend blend) {
    switch (blend) {
        case Blend::normal: return batch.use(nullptr, SDL_BLENDMODE_BLEND);
        case Blend::add: return batch.use(nullptr, SDL_BLENDMODE_ADD);
        case Blend::subtract: return batch.use(nullptr, SDL_BLENDMODE_MOD);
    }
}

/// The vertex colour of a paint that covers this share of a pixel.
Rgba shade(const Paint& paint, double coverage) {
    if (paint.blend != Blend::subtract) return rgba(paint.color, paint.alpha * coverage);
    // Full coverage of a channel of 200 leaves 55 of 255, half coverage 155, and none 255, which
    // changes nothing. The paint's alpha plays no part here.
    const auto left_over = [coverage](std::uint8_t channel) { return 255 - channel * coverage; };
    const Color color = paint.color;
    return rgba(Color::from_channels(left_over(color.red), left_over(color.green), left_over(color.blue)), 1);
}

}  // namespace

void add_shape(Batch& batch, const Viewport& viewport, const marks::Box& box) {
    if (box.area.width() <= 0 || box.area.height() <= 0) return;
    const Vec2 from = viewport.to_window({box.area.left, box.area.top});
    const Vec2 to = viewport.to_window({box.area.right, box.area.bottom});
    Rect pixels{std::round(from.x), std::round(from.y), std::round(to.x), std::round(to.y)};
    // A thin box keeps at least one pixel: edges at 10.2 and 10.4 both round to 10, and the right
    // one moves to 11.
    pixels.right = std::max(pixels.right, pixels.left + 1);
    pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
    use_blend(batch, box.paint.blend);
    batch.add_rectangle({}, {1, 0}, pixels, {}, shade(box.paint, 1));
}

void add_shape(Batch& batch, const Viewport& viewport, const marks::Line& line) {
    const Vec2 from = viewport.to_window(line.from);
    const Vec2 to = viewport.to_window(line.to);
    const double width = line.width * viewport.scale();
    const Vec2 across = polar(1, direction(from, to) + 90);
    // The fade is centred on the true edge: a width of 4 is solid to 1.5 either side and gone at
    // 2.5. A line of 0.4 has no solid core and peaks at a coverage of 0.4, so thin lines grow
    // fainter instead of vanishing.
    const Vec2 core = across * std::max(width / 2 - 0.5, 0.0);
    const Vec2 edge = core + across;
    const Rgba solid = shade(line.paint, std::min(width, 1.0));
    const Rgba clear = shade(line.paint, 0);
    use_blend(batch, line.paint.blend);
    batch.add_strip(from - edge, to - edge, clear, from - core, to - core, solid);
    batch.add_strip(from - core, to - core, solid, from + core, to + core, solid);
    batch.add_strip(from + core, to + core, solid, from + edge, to + edge, clear);
}

void add_shape(Batch& batch, const Viewport& viewport, const marks::Disc& disc) {
    const Vec2 centre = viewport.to_window(disc.centre);
    const double radius = disc.radius * viewport.scale();
    // A disc that takes light away reaches just past the soft edge of the glow that it fades.
    const bool subtracts = disc.paint.blend == Blend::subtract;
    const double core = subtracts ? radius + 0.5 : std::max(radius - 0.5, 0.0);
    // Discs less than a pixel across are dimmed instead: a radius of 0.2 gives 0.4.
    const double coverage = std::min(2 * radius, 1.0);
    const Paint rim_paint{disc.rim, disc.paint.alpha, disc.paint.blend};
    const Rgba middle = shade(disc.paint, coverage);
    const Rgba rim = shade(rim_paint, coverage);
    const Rgba clear = shade(rim_paint, 0);

    use_blend(batch, disc.paint.blend);
    // Larger discs need more corners to look round: a radius of 25 takes 40, and from 256 on it
    // stays at 128.
    const int segments = whole_within(8 * std::sqrt(radius), 8, 128);
    Vec2 a{1, 0};
    for (int segment = 1; segment <= segments; ++segment) {
        // The remainder brings the last corner back to angle 0, exactly where the first began, so
        // the ring closes without a gap.
        const Vec2 b = polar(1, 360.0 * (segment % segments) / segments);
        // With the centre given twice, the strip narrows to a wedge that shades from the middle's
        // colour to the rim's.
        batch.add_strip(centre, centre, middle, centre + a * core, centre + b * core, rim);
        if (!subtracts) {
            batch.add_strip(centre + a * core, centre + b * core, rim, centre + a * (core + 1), centre + b * (core + 1),
                            clear);
        }
        a = b;
    }
}

}  // namespace suns
