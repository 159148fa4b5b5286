#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/reply.h"

namespace suns {

/// Builds an answer out of numbered records.
class Listing {
public:
    Listing() = default;

    /// The rows as records 1, 2, 3 and so on.
    explicit Listing(const std::vector<std::string>& rows);

    void add(std::int64_t number, std::string_view fields);

    /// The records, or `no_records_answer`.
    Reply reply() const;

private:
    std::string records_;
};

}  // namespace suns
