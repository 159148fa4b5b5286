// Requests as they reach the sector, on a new in-memory database each time. Each line of the input is one request:
// its first byte picks the endpoint, the rest is the form body, which carries the sector's token.

#include <array>
#include <cstdint>
#include <sstream>

#include "protocol/wire.h"
#include "server/sector.h"

namespace {

constexpr std::array<std::string_view, 17> files{
    "getplanet.php",    "updateplanet.php", "sendship.php",    "addscore.php",       "update.php",
    "display.php",      "displayress.php",  "displayship.php", "displayscience.php", "displaydef.php",
    "displayguild.php", "guildinvit.php",   "guildkick.php",   "addmessage.php",     "displaychat.php",
    "destroymessage.php", "nosuchfile.php",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace suns;
    std::ostringstream log;
    Sector sector(":memory:", "5050", log);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        if (line.empty()) continue;

        const std::string path = std::string(endpoint_folder) + std::string(files[std::uint8_t(line[0]) % files.size()]);
        const std::string body = "hash=5050&" + std::string(line.substr(1));
        const Reply reply = sector.handle("POST", path, body);
        if (reply.text.empty()) std::abort();
    }
    return 0;
}
