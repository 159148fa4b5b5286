#pragma once

#include <chrono>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace suns {

struct HttpLimits {
    std::chrono::milliseconds answer_wait{10'000};  ///< Counted from the posting.
    std::chrono::milliseconds finish_wait{2'000};
    std::size_t longest_answer = 1024 * 1024;  ///< Bytes.
    std::size_t most_waiting = 256;            ///< Requests.
};

/// Sends one request at a time over a connection that it keeps alive, so they arrive in the order posted. It verifies
/// certificates, and speaks plain http only to a loopback address.
///
/// Whoever hosts the server needs to know why a game cannot reach it, where the player is only told that it cannot:
/// the log says why once, when requests begin to fail or fail for another reason, and once more when they work again.
/// It never holds a request's body, where the token travels.
class CurlHttp final : public Http {
public:
    /// `ca_file` holds the certificates to trust. Empty: the system's.
    CurlHttp(const std::string& ca_file, std::ostream& log, HttpLimits limits = {});
    ~CurlHttp() override;

    RequestId post(std::string url, std::string form_body) override;
    std::optional<HttpAnswer> poll() override;
    void finish() override;

private:
    using Time = std::chrono::steady_clock::time_point;
    class Connection;

    struct Request {
        RequestId id;
        std::string url;
        std::string body;
        Time deadline;
    };

    void start_next();
    bool collect_answer();
    void work_until(Time end);
    void fail(const Request& request, std::string_view reason);
    void note(const Request& request, const std::string& failure, const std::string& details = {});

    HttpLimits limits_;
    std::ostream& log_;
    std::string failure_;  ///< Why the last request failed, as the log said it; empty after one that worked.
    std::unique_ptr<Connection> connection_;
    std::deque<Request> waiting_;  ///< The first is under way.
    std::deque<HttpAnswer> answers_;
    std::uint64_t posted_ = 0;
    bool handing_out_ = false;  ///< This frame's transfers are done, and its answers are being fetched.
};

}  // namespace suns
