#include "server/web/web_server.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <microhttpd.h>
#include <strings.h>
#include <sys/resource.h>

#include "server/sector.h"
#include "server/web/connections_per_source.h"
#include "server/web/request_deadlines.h"

namespace suns {

/// What the server keeps of each connection from its opening to its closing.
struct ConnectionWatch {
    explicit ConnectionWatch(const WebSettings& settings)
        : deadlines(std::chrono::seconds(settings.request_seconds)), sources(settings.connections_per_address) {}

    RequestDeadlines deadlines;
    ConnectionsPerSource sources;
};

namespace {

// For the header; a body passes through in pieces. It is wiped after every request, so more is slower.
constexpr std::size_t memory_per_connection = 4096;

// Files that are not connections: the standard streams, the listener, the database and its journal for each thread,
// the threads' wake-up pipes, and whatever the TLS library opens.
constexpr rlim_t files_kept_aside = 64;
constexpr rlim_t files_kept_aside_per_thread = 8;

std::string read_pem(const std::string& file) {
    std::ostringstream content;
    if (!(content << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file);
    return content.str();
}

/// As many connections as the process may open files for, less those that it needs for other things.
unsigned room_for_connections(unsigned threads) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t aside = files_kept_aside + files_kept_aside_per_thread * threads;
    const rlim_t room = files.rlim_cur == RLIM_INFINITY ? rlim_t{1} << 20 : files.rlim_cur;
    return static_cast<unsigned>(std::max<rlim_t>(room, aside + threads) - aside);
}

MHD_Result send_reply(MHD_Connection* connection, Reply reply, bool then_hang_up = false) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.text.size(), reply.text.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (reply.status == HttpStatus::method_not_allowed)
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "POST");
    if (then_hang_up) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

const sockaddr* client_address(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info ? info->client_addr : nullptr;
}

/// Where the client is, as the sector tells one guesser from another; taken from the bytes, since formatting the
/// address for every request would cost more than many an answer.
Source peer_of(MHD_Connection* connection) {
    const sockaddr* address = client_address(connection);
    return address ? Source::of(*address) : Source{};
}

/// How a request's header lines say where its body ends, as they are read one by one.
struct Framing {
    std::optional<std::string_view> length;
    bool is_in_chunks = false;
    bool is_in_doubt = false;
};

/// A name that begins as `header` and goes on is one that a space before the colon, or a line folded onto the next
/// (which the library joins to the name), has made: some readers take it for `header`, and others for a header that
/// they do not know.
bool is_lengthened(std::string_view name, std::string_view header) {
    return name.size() > header.size() && strncasecmp(name.data(), header.data(), header.size()) == 0;
}

MHD_Result note_framing(void* framing, MHD_ValueKind, const char* name, const char* value) {
    auto& seen = *static_cast<Framing*>(framing);
    for (const std::string_view header : {MHD_HTTP_HEADER_CONTENT_LENGTH, MHD_HTTP_HEADER_TRANSFER_ENCODING}) {
        if (is_lengthened(name, header)) seen.is_in_doubt = true;
    }
    if (strcasecmp(name, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) seen.is_in_chunks = true;
    if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
    if (seen.length && *seen.length != value) seen.is_in_doubt = true;
    seen.length = seen.length.value_or(value);
    return MHD_YES;
}

/// Two lengths for one body, a length beside chunks, or a name that only begins as one of theirs would let a proxy in
/// front read another request out of the bytes than this server does, and hand it the rest as a request of its own.
bool has_framing_in_doubt(MHD_Connection* connection) {
    Framing framing;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, note_framing, &framing);
    return framing.is_in_doubt || (framing.length && framing.is_in_chunks);
}

/// Called once with a request's header, once with each piece of its body, and once at its end.
MHD_Result on_request(void* handler, MHD_Connection* connection, const char* path, const char* method,
                      const char* /*version*/, const char* piece, std::size_t* piece_size, void** state) {
    if (!*state) {
        if (has_framing_in_doubt(connection)) {
            return send_reply(connection, {HttpStatus::bad_request, "the body's end is in doubt"}, true);
        }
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

RequestDeadlines::Connection* clock_of(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<RequestDeadlines::Connection*>(info->socket_context) : nullptr;
}

void on_request_over(void*, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(*state);
    if (RequestDeadlines::Connection* clock = clock_of(connection)) RequestDeadlines::answered(*clock);
}

MHD_Result admits(void* watch, const sockaddr* address, socklen_t) {
    return static_cast<ConnectionWatch*>(watch)->sources.admits(*address) ? MHD_YES : MHD_NO;
}

void on_connection(void* watch, MHD_Connection* connection, void** clock, MHD_ConnectionNotificationCode code) {
    auto& [clocks, sources] = *static_cast<ConnectionWatch*>(watch);
    const sockaddr* address = client_address(connection);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        *clock = clocks.opened(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
        if (address) sources.opened(*address);
    } else {
        clocks.closed(static_cast<RequestDeadlines::Connection*>(*clock));
        if (address) sources.closed(*address);
    }
}

}  // namespace

WebServer::WebServer(const WebSettings& settings, Handler handler)
    : handler_(std::move(handler)),
      watch_(std::make_unique<ConnectionWatch>(settings)),
      listener_(settings.listen),
      is_secure_(!settings.cert.empty()) {
    std::string cert = is_secure_ ? read_pem(settings.cert) : "";
    std::string key = is_secure_ ? read_pem(settings.key) : "";
    const unsigned threads = std::max(settings.threads, 1U);
    std::vector<MHD_OptionItem> options;
    if (is_secure_) options = {{MHD_OPTION_HTTPS_MEM_CERT, 0, cert.data()}, {MHD_OPTION_HTTPS_MEM_KEY, 0, key.data()}};
    if (threads > 1) options.push_back({MHD_OPTION_THREAD_POOL_SIZE, threads, nullptr});
    options.push_back({MHD_OPTION_END});

    // The library's epoll loop spins on a TLS handshake left half done, and never times it out, so HTTPS is served
    // with poll. Plain HTTP keeps epoll, which takes in a crowd of new connections at once where poll takes one a turn.
    const unsigned flags = MHD_USE_ITC | (is_secure_ ? MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_TLS
                                                     : MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_TURBO);
    daemon_ = MHD_start_daemon(flags, 0, admits, watch_.get(), on_request, &handler_,       //
                               MHD_OPTION_ARRAY, options.data(),                            //
                               MHD_OPTION_LISTEN_SOCKET, listener_.descriptor(),            //
                               MHD_OPTION_CONNECTION_TIMEOUT, settings.idle_seconds,        //
                               MHD_OPTION_CONNECTION_LIMIT, room_for_connections(threads),  //
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory_per_connection,   //
                               MHD_OPTION_NOTIFY_CONNECTION, on_connection, watch_.get(),   //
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
