/*
 * Makes numbers and texts fit to travel, for both what is sent and what is read. The text
 * functions build on each other: `fit_guild_name` calls `fit_text`, which calls `readable_text`.
 */
#include "protocol/wire.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace suns {

double fit_number(double value) { return std::isfinite(value) && value > 0 ? std::min(value, largest_number) : 0; }

std::string readable_text(std::string_view bytes) {
    std::string text;
    for (std::string_view rest = first_characters(bytes, longest_text); !rest.empty();) {
        const char* start = rest.data();
        const char32_t character = take_character(rest);
        if (character == replacement_character) {
            // Written out anew, because the source bytes may be malformed.
            text += "\uFFFD";
        } else if (character < U' ') {
            // Line breaks and tabs become blanks, which keeps the text on one line.
            text += ' ';
        } else {
            text.append(start, rest.data());
        }
    }
    return text;
}

std::string fit_text(std::string_view typed) {
    // "a-b|c" becomes "a−b¦c"; each replacement is one character for one, so the length limit
    // still holds.
    return replace_all(replace_all(readable_text(typed), field_separator, "\u2212"), record_end, "¦");
}

std::string fit_guild_name(std::string_view typed) { return replace_all(fit_text(typed), piece_separator, "§"); }

}  // namespace suns
