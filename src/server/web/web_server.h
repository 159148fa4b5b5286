#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/reply.h"
#include "server/source.h"
#include "server/web/listener.h"

namespace suns {

struct WebSettings {
    std::string listen = "127.0.0.1:8050";
    std::string cert;      ///< A PEM file. With one the server speaks HTTPS, without one plain HTTP.
    std::string key;       ///< The PEM file of the certificate's private key.
    unsigned threads = 1;  ///< The handler is called on each of them at once.
    unsigned idle_seconds = 10;
    /// From a connection's opening, or its last answer, to the next answer; a trickle of bytes does not stretch it.
    unsigned request_seconds = 10;
    unsigned connections_per_address = 32;  ///< From one IPv4 address or IPv6 /64 network; 0 for no limit.
    /// The answers that clients do not read, over all connections, beyond what the system's buffers take. The
    /// connection whose answer would pass it is closed.
    std::size_t unread_answer_bytes = std::size_t{64} << 20;
};

struct ServerCore;

/// Serves HTTP, or HTTPS, for as long as it lives, on threads of its own. Each thread waits on its own connections and
/// answers their requests one after the other.
class WebServer {
public:
    /// A body above `longest_body` is refused before it reaches it. The peer is where the client is.
    using Handler =
        std::function<Reply(std::string_view method, std::string_view path, std::string_view body, const Source& peer)>;

    /// Throws `std::runtime_error`, with one line that says why, if it cannot start.
    WebServer(const WebSettings& settings, Handler handler);
    ~WebServer();

    /// Scheme, host and port.
    std::string base() const;

private:
    Listener listener_;
    std::unique_ptr<ServerCore> core_;
};

}  // namespace suns
