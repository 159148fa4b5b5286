// Requests as they reach the sector, on a new in-memory database each time. Each line of the input is one request:
// its first byte picks the endpoint, the rest is the form body, which carries the sector's token.

#include <cstdint>
#include <sstream>

#include <fmt/core.h>

#include "endpoint_files.h"
#include "protocol/wire.h"
#include "protocol/wire_names.h"
#include "server/sector.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace suns;
    std::ostringstream log;
    Sector sector(":memory:", std::string(default_token), log);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        if (line.empty()) continue;

        const std::size_t pick = std::uint8_t(line[0]) % (endpoint_files.size() + 1);
        const std::string path =
            std::string(endpoint_folder).append(pick < endpoint_files.size() ? endpoint_files[pick] : "nosuchfile.php");
        const std::string body = fmt::format("{}={}&{}", token_field, default_token, line.substr(1));
        const Reply reply = sector.handle("POST", path, body);
        if (reply.text.empty()) std::abort();
    }
    return 0;
}
