#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/ids.h"

namespace suns {

/// Reads the pieces of a text from first to last. One that is missing reads as the empty text, or as 0.
class Fields {
public:
    explicit Fields(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}

    /// The next field as it came. It points into the answer.
    std::string_view raw();

    std::string text();
    double number();
    PlayerId player();

private:
    std::vector<std::string_view> pieces_;
    std::size_t next_ = 0;
};

/// Twice what a sector ever lists. It keeps a runaway answer from slowing every frame that draws it.
inline constexpr std::size_t most_records = 200;

/// The first `most_records` records of an answer. The header row that a list shows is not among them.
std::vector<Fields> read_records(std::string_view answer);

}  // namespace suns
