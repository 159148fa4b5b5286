#pragma once

#include <string>

#include "platform/http.h"

namespace suns {

/// Polls until the request's answer comes, dropping those before it, and gives its text.
std::string await_answer(Http& http, RequestId id);

}  // namespace suns
