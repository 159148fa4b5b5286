/*
 * Builds a form body by appending one encoded pair per call. The typed methods make their value
 * fit and then end in `raw`, the one place that encodes and appends a field. Each returns the body
 * itself, so calls can be chained.
 */
#include "protocol/form_body.h"

#include <cmath>

#include "platform/text.h"
#include "protocol/wire.h"
#include "protocol/wire_names.h"

namespace suns {

FormBody& FormBody::number(std::string_view name, double value) {
    return raw(name, exact_number_text(fit_number(value)));
}

// Floors before fitting: 2.9 is sent as 2, and -0.5 becomes -1 and then 0.
FormBody& FormBody::whole(std::string_view name, double value) { return number(name, std::floor(value)); }

FormBody& FormBody::player(std::string_view name, PlayerId id) { return raw(name, exact_number_text(to_number(id))); }

FormBody& FormBody::text(std::string_view name, std::string_view value) { return raw(name, fit_text(value)); }

FormBody& FormBody::base64(std::string_view name, std::string_view value) {
    return raw(name, base64_encode(readable_text(value)));
}

FormBody& FormBody::raw(std::string_view name, std::string_view value) {
    // Only the value is encoded; the name goes in as it is.
    fields_.append(name).append("=").append(url_encode(value)).append("&");
    return *this;
}

std::string FormBody::signed_with(std::string_view token) const {
    // Works on a copy, so the body stays unsigned.
    return std::string(fields_).append(token_field).append("=").append(url_encode(token));
}

}  // namespace suns
