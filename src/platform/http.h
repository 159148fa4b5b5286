#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace suns {

/// Names one posted request. No request ever gets `none`.
enum class RequestId : std::uint64_t { none };

/// The whole text of the answer to a request that failed, whatever the reason.
inline constexpr std::string_view io_exception = "IOException";

struct HttpAnswer {
    RequestId id = RequestId::none;
    int status = 0;  ///< 0 once the request is over, also when it failed.
    std::string result;
};

/// Posts form bodies without ever blocking a frame. Requests reach their server in the order posted.
class Http {
public:
    virtual ~Http() = default;

    virtual RequestId post(std::string url, std::string form_body) = 0;

    /// Moves the transfers on and gives the next answer that has arrived. Call it each frame until it has none.
    virtual std::optional<HttpAnswer> poll() = 0;

    /// Gives the requests still waiting a short while to leave, at the game's end.
    virtual void finish() = 0;
};

}  // namespace suns
