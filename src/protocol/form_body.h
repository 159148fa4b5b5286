#pragma once

#include <string>
#include <string_view>

#include "protocol/ids.h"

namespace suns {

/// Writes a request's fields in the order given, making each value fit for the wire.
class FormBody {
public:
    FormBody& number(std::string_view name, double value);
    FormBody& whole(std::string_view name, double value);
    FormBody& player(std::string_view name, PlayerId id);
    FormBody& text(std::string_view name, std::string_view value);
    FormBody& base64(std::string_view name, std::string_view value);

    /// For a value that is fit already.
    FormBody& raw(std::string_view name, std::string_view value);

    /// The finished body, with the token as its last field.
    std::string signed_with(std::string_view token) const;

private:
    std::string fields_;  ///< Each ends with "&".
};

}  // namespace suns
