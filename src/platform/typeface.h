#pragma once

#include <string_view>

namespace suns {

/// The game's one typeface at a size.
struct Font {
    double size = 23;  ///< Room pixels per em.

    constexpr double line_height() const { return size * 1.25; }
};

/// What laying out a text needs to know of the typeface.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// How far this character moves the pen, in ems.
    virtual double advance(char32_t character) const = 0;

    /// The width of a text on one line.
    double width(std::string_view line, Font font) const;

    /// Takes the first line off `text`: up to a line break, or as many words as fit in `wrap_width`. A word too long
    /// for any line is cut.
    std::string_view take_line(std::string_view& text, Font font, double wrap_width) const;

    int line_count(std::string_view text, Font font, double wrap_width) const;
};

}  // namespace suns
