#pragma once

#include <string>

namespace suns {

enum class HttpStatus {
    ok = 200,
    bad_request = 400,
    forbidden = 403,
    not_found = 404,
    method_not_allowed = 405,
    content_too_large = 413,
    too_many_requests = 429,
    internal_error = 500,
    not_implemented = 501,
};

/// What the sector says to a request. The text is never empty, which a game would take for a failure.
struct Reply {
    HttpStatus status = HttpStatus::ok;
    std::string text = "ok";
};

/// Thrown at a request that must change nothing.
struct Refusal : Reply {};

}  // namespace suns
