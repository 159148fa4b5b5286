/*
 * Splits an answer into records and hands out their fields one by one. A `Fields` keeps views into
 * the answer, so the answer's text must outlive it.
 */
#include "protocol/record_list.h"

#include <algorithm>

#include "platform/text.h"
#include "protocol/wire.h"

namespace suns {

std::string_view Fields::raw() { return next_ < pieces_.size() ? pieces_[next_++] : std::string_view{}; }

std::string Fields::text() { return readable_text(raw()); }

double Fields::number() { return fit_number(parse_number(raw()).value_or(0)); }

PlayerId Fields::player() { return to_player_id(parse_number(raw()).value_or(0)); }

std::vector<Fields> read_records(std::string_view answer) {
    // Counts the record ends, so that an unended rest is left out: "a|b|c" has two ends and gives
    // "a" and "b". An answer without any, such as "none", gives no records.
    const std::size_t count = std::min<std::size_t>(std::ranges::count(answer, record_end.front()), most_records);
    std::vector<Fields> records;
    for (const std::string_view record : string_split(record_end, answer, EmptyPieces::drop)) {
        if (records.size() == count) break;
        // Empty fields are kept, or the later ones would shift forward.
        records.emplace_back(string_split(field_separator, record, EmptyPieces::keep));
    }
    return records;
}

}  // namespace suns
