#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "galaxy/grid.h"

namespace suns {

/// The whole grid as one line: "300x500:", then the rows joined by "/", each its cells joined by ",". A number is its
/// shortest exact form, 0 is left empty, and a text is "'" and its percent-encoded bytes.
std::string grid_text(const Grid& grid);

/// Nothing for a text that is cut short or garbled, or that holds a number which is not finite.
std::optional<Grid> parse_grid(std::string_view text);

}  // namespace suns
