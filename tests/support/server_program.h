#pragma once

#include <string>

namespace suns {

class ChildProcess;

/// The base, such as "http://127.0.0.1:8050", that the server program says it listens on; empty if it says
/// anything else first.
std::string listening_base(ChildProcess& server);

/// Writes a new certificate, good for 127.0.0.1 alone and named `name`, to `pem`, and its key to `key`. Empty when it
/// did, else what went wrong.
std::string make_certificate(const std::string& name, const std::string& pem, const std::string& key);

}  // namespace suns
