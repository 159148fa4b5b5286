#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>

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
class CurlHttp final : public Http {
public:
    /// `ca_file` holds the certificates to trust. Empty: the system's.
    explicit CurlHttp(const std::string& ca_file, HttpLimits limits = {});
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

    HttpLimits limits_;
    std::unique_ptr<Connection> connection_;
    std::deque<Request> waiting_;  ///< The first is under way.
    std::deque<HttpAnswer> answers_;
    std::uint64_t posted_ = 0;
    bool handing_out_ = false;  ///< This frame's transfers are done, and its answers are being fetched.
};

}  // namespace suns
