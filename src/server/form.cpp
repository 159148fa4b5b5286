/*
 * Reads typed values out of a URL-encoded request body. The readers fetch their field through
 * value, check it and return it in the form that is stored or compared. The first check that fails
 * throws a Refusal with a bad-request reply, so a caller that reads its fields before writing
 * changes nothing on bad input.
 */
#include "server/form.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/text.h"
#include "protocol/ids.h"
#include "protocol/wire.h"
#include "server/reply.h"

namespace suns {
namespace {

void require(bool holds, std::string_view name, std::string_view complaint) {
    if (!holds) throw Refusal{{HttpStatus::bad_request, fmt::format("{} {}", name, complaint)}};
}

double checked_number(std::string_view name, std::string_view text) {
    const std::optional<double> number = parse_number(text);
    require(number.has_value(), name, "is not a finite number");
    require(*number >= 0, name, "is negative");
    return *number;
}

}  // namespace

Form::Form(std::string_view body) : fields_(string_split("&", body, EmptyPieces::drop)) {}

std::optional<std::string> Form::find(std::string_view name) const {
    for (const std::string_view field : fields_) {
        // The "=" must follow at once, so "id" does not match "idguild=3". Of duplicates, the
        // first counts.
        if (field.starts_with(name) && field.substr(name.size()).starts_with('=')) {
            return url_decode(field.substr(name.size() + 1));
        }
    }
    return std::nullopt;
}

std::int64_t Form::whole(std::string_view name) const {
    // fit_number comes before the cast, because casting a double beyond the 64-bit range is
    // undefined.
    return static_cast<std::int64_t>(fit_number(checked_number(name, value(name))));
}

std::int64_t Form::within(std::string_view name, int first, int last) const {
    const double number = checked_number(name, value(name));
    // Both bounds are allowed. With 0 to 2, 1.5 lies inside but differs from its floor 1, and is
    // refused.
    require(number >= first && number <= last && number == std::floor(number), name, "is out of range");
    return static_cast<std::int64_t>(number);
}

std::int64_t Form::id(std::string_view name) const {
    return static_cast<std::int64_t>(to_player_id(checked_number(name, value(name))));
}

std::string Form::text(std::string_view name, std::size_t longest) const {
    std::string text = value(name);
    require(character_count(text) <= longest, name, "is too long");
    // Database rows join their columns with "-", so one inside a text would shift the fields after
    // it.
    require(text.find_first_of("-|") == std::string::npos, name, "holds a separator");
    return text;
}

std::string Form::base64(std::string_view name) const {
    std::string encoded = value(name);
    const std::string text = base64_decode(encoded);
    // Only the exact encoding passes: "a" encodes to "YQ==", so "YQ" is refused.
    require(base64_encode(text) == encoded, name, "is not base64");
    // The limit applies to the decoded text, though the encoded one is returned.
    require(character_count(text) <= longest_text, name, "is too long");
    return encoded;
}

std::string Form::numbers(std::string_view name, std::size_t count) const {
    const std::string joined = value(name);
    // Empty pieces are kept and counted, so a gap cannot move later numbers forward.
    const std::vector<std::string_view> pieces = string_split(piece_separator, joined, EmptyPieces::keep);
    require(pieces.size() == count, name, "has the wrong number of pieces");

    // Written anew, because a sound number such as "1e-3" may hold a separator.
    std::string text;
    for (const std::string_view piece : pieces) {
        if (!text.empty()) text += piece_separator;
        text += exact_number_text(fit_number(checked_number(name, piece)));
    }
    return text;
}

std::string Form::value(std::string_view name) const {
    std::optional<std::string> value = find(name);
    require(value.has_value(), name, "is missing or badly encoded");
    return std::move(*value);
}

}  // namespace suns
