/*
 * Measures text and breaks it into lines by summing each character's `advance`, which a derived
 * class gives in ems. `line_count` calls `take_line` until the text is used up, so its result
 * matches what a caller of `take_line` gets with the same font and wrap width.
 */
#include "platform/typeface.h"

#include "platform/text.h"

namespace suns {

double Typeface::width(std::string_view line, Font font) const {
    double ems = 0;
    while (!line.empty()) ems += advance(take_character(line));
    return ems * font.size;
}

std::string_view Typeface::take_line(std::string_view& text, Font font, double wrap_width) const {
    const auto cut = [&text](std::size_t length, std::size_t skipped) {
        const std::string_view line = text.substr(0, length);
        text.remove_prefix(length + skipped);
        return line;
    };
    double pen = 0;
    std::size_t last_blank = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        if (rest.starts_with("\r\n")) return cut(at, 2);
        if (rest.starts_with('\n')) return cut(at, 1);

        const char32_t character = take_character(rest);
        pen += advance(character) * font.size;
        // A blank never forces a break, so blanks at a line's end may hang past the width.
        if (character == ' ') {
            last_blank = at;
        } else if (pen > wrap_width && at > 0) {
            // With advances of 0.5 em, size 20 and width 50, "ab cdef" overflows at "e" and breaks
            // at the blank, leaving "cdef". The test `at > 0` lets even a too wide character
            // through as the first of its line, or `line_count` would loop forever.
            return last_blank > 0 ? cut(last_blank, 1) : cut(at, 0);
        }
    }
    return cut(text.size(), 0);
}

int Typeface::line_count(std::string_view text, Font font, double wrap_width) const {
    int count = 0;
    for (; !text.empty(); ++count) take_line(text, font, wrap_width);
    return count;
}

}  // namespace suns
