#pragma once

#include <string>

namespace suns {

/// Writes a new certificate, good for 127.0.0.1 alone and named `name`, to `pem`, and its key to `key`. Empty when it
/// did, else what went wrong.
std::string make_certificate(const std::string& name, const std::string& pem, const std::string& key);

}  // namespace suns
