#include "server/web/web_server.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>

#include "server/sector.h"

namespace suns {
namespace {

// For the header; a body passes through in pieces. It is wiped after every request, so more is slower.
constexpr std::size_t memory_per_connection = 4096;

std::string read_pem(const std::string& file) {
    std::ostringstream content;
    if (!(content << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file);
    return content.str();
}

MHD_Result send_reply(MHD_Connection* connection, Reply reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.text.size(), reply.text.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (reply.status == HttpStatus::method_not_allowed)
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "POST");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// The client's address in digits, by which the sector tells one guesser from another.
std::string peer_of(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    const sockaddr* address = info ? info->client_addr : nullptr;
    if (!address) return "";
    std::array<char, NI_MAXHOST> host{};
    const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(address, size, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST);
    return host.data();
}

/// Called once with a request's header, once with each piece of its body, and once at its end.
MHD_Result on_request(void* handler, MHD_Connection* connection, const char* path, const char* method,
                      const char* /*version*/, const char* piece, std::size_t* piece_size, void** state) {
    if (!*state) {
        *state = new std::string;
        return MHD_YES;
    }
    std::string& body = *static_cast<std::string*>(*state);
    if (*piece_size > 0) {
        // The excess is read and dropped: hanging up on it could cost the client the reply that tells it why.
        body.append(piece, std::min(*piece_size, longest_body + 1 - body.size()));
        *piece_size = 0;
        return MHD_YES;
    }
    return send_reply(connection,
                      (*static_cast<WebServer::Handler*>(handler))(method, path, body, peer_of(connection)));
}

void on_request_over(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(*state);
}

}  // namespace

WebServer::WebServer(const WebSettings& settings, Handler handler)
    : handler_(std::move(handler)), listener_(settings.listen), is_secure_(!settings.cert.empty()) {
    std::string cert = is_secure_ ? read_pem(settings.cert) : "";
    std::string key = is_secure_ ? read_pem(settings.key) : "";
    std::vector<MHD_OptionItem> tls_options;
    if (is_secure_)
        tls_options = {{MHD_OPTION_HTTPS_MEM_CERT, 0, cert.data()}, {MHD_OPTION_HTTPS_MEM_KEY, 0, key.data()}};
    tls_options.push_back({MHD_OPTION_END});

    const unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_TURBO | (is_secure_ ? MHD_USE_TLS : 0);
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, on_request, &handler_,          //
                               MHD_OPTION_ARRAY, tls_options.data(),                       //
                               MHD_OPTION_LISTEN_SOCKET, listener_.descriptor(),           //
                               MHD_OPTION_CONNECTION_TIMEOUT, settings.idle_seconds,       //
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory_per_connection,  //
                               MHD_OPTION_NOTIFY_COMPLETED, on_request_over, nullptr, MHD_OPTION_END);
    if (daemon_) return;
    if (!is_secure_) throw std::runtime_error("cannot serve on " + listener_.address());
    throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}", settings.cert, settings.key));
}

WebServer::~WebServer() {
    MHD_quiesce_daemon(daemon_);  // Hands the socket back to its owner.
    MHD_stop_daemon(daemon_);
}

std::string WebServer::base() const { return (is_secure_ ? "https://" : "http://") + listener_.address(); }

}  // namespace suns
