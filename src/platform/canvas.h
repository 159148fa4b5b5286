#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/typeface.h"

namespace suns {

class ParticleSystem;
struct Surface;

enum class Blend {
    normal,
    add,
    subtract,  ///< Multiplies what is there by one minus the colour drawn.
};

/// How a shape is filled.
struct Paint {
    Color color = colors::white;
    double alpha = 1;
    Blend blend = Blend::normal;
};

/// How an image is drawn. The tint colours its body and leaves its trim alone.
struct Look {
    double scale = 1;
    double angle = 0;
    Color tint = colors::white;
    double alpha = 1;
    double top_share = 1;  ///< Below 1, only this much of the image is drawn, from its top.
};

enum class Align { left, centre, right };
enum class VAlign { top, middle, bottom };

/// How a text is drawn. Every text gets a thin keyline that sets it off from any background.
struct TextStyle {
    Font font;
    Color color = colors::white;
    double alpha = 1;
    Align align = Align::left;
    VAlign valign = VAlign::top;
    double wrap_width = HUGE_VAL;
    double line_separation = 0;    ///< From one baseline to the next; never less than the font's size. 0: its own.
    std::optional<Color> outline;  ///< Copies in this colour, one pixel off in each of the eight directions.
};

/// What a canvas records.
namespace marks {
struct Picture {
    const Image* image;
    int frame;
    Vec2 at;
    Look look;
};
struct Line {
    Vec2 from;
    Vec2 to;
    double width;
    Paint paint;
};
struct Box {
    Rect area;
    Paint paint;
};
struct Disc {
    Vec2 centre;
    double radius;
    Paint paint;
    Color rim;
};
struct Text {
    std::size_t start;  ///< Where its bytes lie in the canvas; see `Canvas::text_of`.
    std::size_t length;
    Vec2 at;
    TextStyle style;
};
struct Offscreen {
    std::shared_ptr<const Surface> surface;
};
struct Particles {
    const ParticleSystem* system;
};
}  // namespace marks

using Mark =
    std::variant<marks::Picture, marks::Line, marks::Box, marks::Disc, marks::Text, marks::Offscreen, marks::Particles>;

/// A draw list in room coordinates, back to front. Drawing only records; a window presents the list, or a test reads
/// it. Once it has grown to a frame's size it allocates nothing.
class Canvas {
public:
    void clear();

    /// A frame that the image does not have draws nothing.
    void image(const Image& image, int frame, Vec2 at, const Look& look = {});

    /// A width of 0 or less draws nothing.
    void line(Vec2 from, Vec2 to, double width, const Paint& paint);

    void box(const Rect& area, const Paint& paint);
    void box_outline(const Rect& area, const Paint& paint);
    void disc(Vec2 centre, double radius, const Paint& paint);

    /// A disc that shades from the paint's colour at its centre to `rim`.
    void gradient_disc(Vec2 centre, double radius, const Paint& paint, Color rim);

    /// A bordered bar, filled from the left to `percent`.
    void health_bar(const Rect& area, double percent, Color fill, Color back);

    /// UTF-8, with line breaks.
    void text(Vec2 at, std::string_view text, const TextStyle& style);

    /// With its top left corner on the room's.
    void surface(std::shared_ptr<const Surface> surface);

    /// The system is read when the list is presented, and must still exist then.
    void particles(const ParticleSystem& system);

    std::span<const Mark> marks() const { return marks_; }
    std::string_view text_of(const marks::Text& mark) const;

private:
    std::vector<Mark> marks_;
    std::string text_bytes_;
};

/// An offscreen picture, transparent where nothing was painted. The window paints it once, when it first meets it.
struct Surface {
    Vec2 size;
    double detail = 1;  ///< Its share of the window's sharpness: a soft picture paints much faster with less.
    Canvas content;
};

}  // namespace suns
