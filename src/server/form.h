#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/wire.h"

namespace suns {

/// The fields of a request. Asking for one that is missing, or is not what is asked for, throws a `Refusal`.
class Form {
public:
    /// The body must outlive the form.
    explicit Form(std::string_view body);

    /// The decoded value, unchecked.
    std::optional<std::string> find(std::string_view name) const;

    /// The whole part of a number that is not negative, held to `largest_number`.
    std::int64_t whole(std::string_view name) const;

    /// A whole number from `first` to `last`.
    std::int64_t within(std::string_view name, int first, int last) const;

    /// The id of a player or a guild.
    std::int64_t id(std::string_view name) const;

    /// A text that can be sent back inside a record.
    std::string text(std::string_view name, std::size_t longest = longest_text) const;

    /// A text in base64, left encoded.
    std::string base64(std::string_view name) const;

    /// `count` numbers joined by "$".
    std::string numbers(std::string_view name, std::size_t count) const;

private:
    std::string value(std::string_view name) const;

    std::vector<std::string_view> fields_;  ///< Each "name=value", still encoded.
};

}  // namespace suns
