#include "server/web/web_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <gnutls/gnutls.h>
#include <linux/sockios.h>
#include <malloc.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/sector.h"
#include "server/web/connection_roll.h"
#include "server/web/request_reader.h"

namespace suns {
namespace {

using WebClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Files that are not connections: the standard streams, the listener, the database and its journal for each thread,
// each thread's waiting and waking, and whatever the TLS library opens. The margin is for connections that have been
// cut to make room and are not closed yet.
constexpr rlim_t files_kept_aside = 64;
constexpr rlim_t files_kept_aside_per_thread = 8;
constexpr rlim_t least_margin = 32;
constexpr rlim_t margin_share = 16;
/// Of the margin, the share of connections cut and not yet closed beyond which new ones wait to be accepted.
constexpr std::size_t margin_for_cuts = 2;

/// Each TLS session takes some tens of kilobytes, which a crowd of handshakes must not multiply by every file.
constexpr std::size_t most_secure_connections = 8192;

/// How often each thread looks for connections past their time; one is cut at most this much late.
constexpr auto look_every = 100ms;
/// How long an answer that ends the connection waits for the client to stop sending, so that it is read.
constexpr auto farewell = 1s;
/// Bytes read at a time, and requests answered on one connection before the others of its thread get their turn.
constexpr std::size_t piece_size = 16 * 1024;
constexpr int turns_per_connection = 8;
/// Closed connections after which the memory that they freed is handed back to the system.
constexpr std::size_t closings_before_trim = 256;

std::string read_pem(const std::string& file) {
    std::ostringstream content;
    if (!(content << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file);
    return content.str();
}

/// As many connections as the process may open files for, less those that it needs for other things, and the margin.
struct Room {
    std::size_t connections;
    std::size_t margin;
};

Room room_for_connections(unsigned threads) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t aside = files_kept_aside + files_kept_aside_per_thread * threads;
    const rlim_t room = files.rlim_cur == RLIM_INFINITY ? rlim_t{1} << 20 : files.rlim_cur;
    const rlim_t left = std::max<rlim_t>(room, aside + threads) - aside;
    const rlim_t margin = std::max(least_margin, left / margin_share);
    return {static_cast<std::size_t>(std::max<rlim_t>(left, margin + 1) - margin), static_cast<std::size_t>(margin)};
}

std::string_view reason_of(HttpStatus status) {
    switch (status) {
        case HttpStatus::ok: return "OK";
        case HttpStatus::bad_request: return "Bad Request";
        case HttpStatus::forbidden: return "Forbidden";
        case HttpStatus::not_found: return "Not Found";
        case HttpStatus::method_not_allowed: return "Method Not Allowed";
        case HttpStatus::content_too_large: return "Content Too Large";
        case HttpStatus::too_many_requests: return "Too Many Requests";
        case HttpStatus::internal_error: return "Internal Server Error";
        case HttpStatus::not_implemented: return "Not Implemented";
    }
    return "Unknown";
}

/// The certificate and key that every TLS session of the server shows.
class TlsCredentials {
public:
    TlsCredentials(const WebSettings& settings) {
        const std::string cert = read_pem(settings.cert);
        const std::string key = read_pem(settings.key);
        const auto datum = [](const std::string& text) {
            return gnutls_datum_t{reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())),
                                  static_cast<unsigned>(text.size())};
        };
        const gnutls_datum_t cert_datum = datum(cert);
        const gnutls_datum_t key_datum = datum(key);
        gnutls_certificate_allocate_credentials(&credentials_);
        if (gnutls_certificate_set_x509_key_mem(credentials_, &cert_datum, &key_datum, GNUTLS_X509_FMT_PEM) < 0) {
            gnutls_certificate_free_credentials(credentials_);
            throw std::runtime_error(
                fmt::format("cannot use the certificate {} with the key {}", settings.cert, settings.key));
        }
    }
    ~TlsCredentials() { gnutls_certificate_free_credentials(credentials_); }
    TlsCredentials(const TlsCredentials&) = delete;
    TlsCredentials& operator=(const TlsCredentials&) = delete;

    gnutls_certificate_credentials_t get() const { return credentials_; }

private:
    gnutls_certificate_credentials_t credentials_ = nullptr;
};

/// What came of reading or writing.
enum class Flow { moved, again, ended };

/// One client, owned by one thread from its accepting to its closing.
struct Connection {
    int socket;
    ConnectionRoll::Entry* entry;
    Source peer;  ///< Worked out once, when it is accepted.
    RequestReader reader{longest_body};
    gnutls_session_t tls = nullptr;
    bool is_shaken = true;  ///< Whether the TLS handshake is done, or there is none.
    std::string out;        ///< Bytes to send, from `sent` on.
    std::size_t sent = 0;
    std::size_t unread = 0;   ///< Of `out`, as counted against the server's whole.
    bool is_answer = false;   ///< Whether `out` is an answer, and not a go-ahead for a body.
    bool hangs_up = false;    ///< After `out` has gone.
    bool is_parting = false;  ///< Its last answer has gone, and what the client still sends is dropped.
    bool is_ready = false;    ///< In its thread's list of connections with work to do.
    bool is_closed = false;
    WebClock::time_point started;  ///< Of the request under way: the connection's opening, or its last answer.
    WebClock::time_point heard;    ///< Bytes last came or went.
};

Flow receive(Connection& connection, std::array<char, piece_size>& piece, std::size_t& size) {
    if (connection.tls) {
        const ssize_t got = gnutls_record_recv(connection.tls, piece.data(), piece.size());
        if (got == GNUTLS_E_AGAIN || got == GNUTLS_E_INTERRUPTED) return Flow::again;
        if (got <= 0) return Flow::ended;
        size = static_cast<std::size_t>(got);
        return Flow::moved;
    }
    const ssize_t got = recv(connection.socket, piece.data(), piece.size(), 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return Flow::again;
    if (got <= 0) return Flow::ended;
    size = static_cast<std::size_t>(got);
    return Flow::moved;
}

Flow send_some(Connection& connection) {
    const char* from = connection.out.data() + connection.sent;
    const std::size_t size = connection.out.size() - connection.sent;
    if (connection.tls) {
        const ssize_t gone = gnutls_record_send(connection.tls, from, size);
        if (gone == GNUTLS_E_AGAIN || gone == GNUTLS_E_INTERRUPTED) return Flow::again;
        if (gone < 0) return Flow::ended;
        connection.sent += static_cast<std::size_t>(gone);
        return Flow::moved;
    }
    const ssize_t gone = send(connection.socket, from, size, MSG_NOSIGNAL);
    if (gone < 0 && (errno == EAGAIN || errno == EINTR)) return Flow::again;
    if (gone < 0) return Flow::ended;
    connection.sent += static_cast<std::size_t>(gone);
    return Flow::moved;
}

/// Whether the client has been sent all that was meant for it, down to what the system still held.
bool is_all_sent(const Connection& connection) {
    int unsent = 0;
    return connection.sent >= connection.out.size() && ioctl(connection.socket, SIOCOUTQ, &unsent) == 0 && unsent == 0;
}

}  // namespace

/// What the server's threads share.
struct ServerCore {
    class Worker;

    ServerCore(const WebSettings& settings, WebServer::Handler handler, int listener, Room room);
    ~ServerCore();
    ServerCore(const ServerCore&) = delete;
    ServerCore& operator=(const ServerCore&) = delete;

    /// Takes in as many waiting connections as there are, up to a batch; each becomes `worker`'s.
    void accept_into(Worker& worker);

    WebServer::Handler handler;
    int listener;
    WebClock::duration request_allowed;
    WebClock::duration idle_allowed;
    std::size_t most_unread;
    std::atomic<std::size_t> unread{0};
    ConnectionRoll roll;
    std::unique_ptr<TlsCredentials> tls;
    std::mutex spare_mutex;
    int spare_file;  ///< Let go of for a moment when no file is left, to accept a connection and close it.
    std::atomic<bool> is_stopping{false};
    std::vector<std::unique_ptr<Worker>> workers;
};

/// One of the server's threads, with its own connections.
class ServerCore::Worker {
public:
    explicit Worker(ServerCore& core);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void start() {
        thread_ = std::thread([this] { run(); });
    }
    void wake() const;
    void join() { thread_.join(); }

    /// A connection just accepted, and rolled.
    void take(int socket, ConnectionRoll::Entry* entry, const Source& peer);

private:
    void run();
    void serve(Connection& connection);
    /// Whether the connection's first bytes have come, so that its TLS session has begun.
    bool begin_handshake(Connection& connection);
    /// Whether the connection may go on: false once it waits for the client, or is closed.
    bool flush(Connection& connection);
    void answer(Connection& connection, const Request& request);
    void queue(Connection& connection, const Reply& reply, bool hangs_up);
    void count_unread(Connection& connection, std::size_t unread);
    void look_for_the_late(WebClock::time_point now);
    /// Abandoning drops what the client has not taken of the answers, and tells it at once, where a plain close would
    /// leave the system holding them behind the client's full buffer, and the client none the wiser.
    void close(Connection& connection, bool is_abandoned = false);
    void mark_ready(Connection& connection);
    std::string_view date(std::time_t now);

    ServerCore& core_;
    int poller_;
    int waker_;
    std::unordered_set<Connection*> connections_;
    std::vector<Connection*> ready_;
    std::vector<Connection*> closed_;
    std::size_t closings_ = 0;
    std::array<char, piece_size> piece_{};
    std::time_t dated_ = 0;
    std::string date_;
    std::thread thread_;
};

ServerCore::Worker::Worker(ServerCore& core)
    : core_(core), poller_(epoll_create1(EPOLL_CLOEXEC)), waker_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (poller_ < 0 || waker_ < 0) throw std::runtime_error("cannot wait on connections");
    epoll_event listening{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.ptr = &core_}};
    epoll_event waking{.events = EPOLLIN, .data = {.ptr = this}};
    epoll_ctl(poller_, EPOLL_CTL_ADD, core_.listener, &listening);
    epoll_ctl(poller_, EPOLL_CTL_ADD, waker_, &waking);
}

ServerCore::Worker::~Worker() {
    for (Connection* connection : std::vector(connections_.begin(), connections_.end())) close(*connection);
    for (Connection* connection : closed_) delete connection;
    ::close(waker_);
    ::close(poller_);
}

void ServerCore::Worker::wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(waker_, &one, sizeof one);
}

void ServerCore::Worker::take(int socket, ConnectionRoll::Entry* entry, const Source& peer) {
    auto* connection = new Connection{.socket = socket, .entry = entry, .peer = peer};
    connection->started = connection->heard = WebClock::now();
    connection->is_shaken = !core_.tls;
    connections_.insert(connection);
    epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, .data = {.ptr = connection}};
    epoll_ctl(poller_, EPOLL_CTL_ADD, socket, &event);
    mark_ready(*connection);
}

void ServerCore::Worker::mark_ready(Connection& connection) {
    if (connection.is_ready || connection.is_closed) return;
    connection.is_ready = true;
    ready_.push_back(&connection);
}

void ServerCore::Worker::run() {
    std::array<epoll_event, 256> events{};
    WebClock::time_point looked = WebClock::now();
    while (!core_.is_stopping) {
        const int wait = ready_.empty() ? static_cast<int>(look_every / 1ms) : 0;
        const int count = epoll_wait(poller_, events.data(), static_cast<int>(events.size()), wait);
        for (int at = 0; at < count; ++at) {
            void* source = events[at].data.ptr;
            if (source == &core_) {
                core_.accept_into(*this);
            } else if (source != this && (events[at].events & (EPOLLHUP | EPOLLERR))) {
                auto& connection = *static_cast<Connection*>(source);
                if (connection.is_parting && !(events[at].events & EPOLLERR)) {
                    // The client has stopped sending after the server's last answer, which may still be on its way:
                    // it is given its farewell to arrive rather than thrown away.
                    if (is_all_sent(connection)) close(connection);
                } else {
                    // Cut to make room, or gone both ways: nothing more can be said on it.
                    close(connection, true);
                }
            } else if (source != this) {
                mark_ready(*static_cast<Connection*>(source));
            }
        }
        std::vector<Connection*> serving;
        serving.swap(ready_);
        for (Connection* connection : serving) {
            connection->is_ready = false;
            if (!connection->is_closed) serve(*connection);
        }
        if (const WebClock::time_point now = WebClock::now(); now - looked >= look_every) {
            look_for_the_late(now);
            looked = now;
        }
        for (Connection* connection : closed_) delete connection;
        closed_.clear();
        if (closings_ >= closings_before_trim && connections_.size() < closings_) {
            // What a crowd took is handed back once it has mostly gone, not kept for the next.
            malloc_trim(0);
            closings_ = 0;
        }
    }
}

void ServerCore::Worker::serve(Connection& connection) {
    for (int turn = 0; turn < turns_per_connection; ++turn) {
        if (!connection.is_shaken && !connection.tls && !begin_handshake(connection)) return;
        if (!connection.is_shaken) {
            const int shaken = gnutls_handshake(connection.tls);
            if (shaken == GNUTLS_E_AGAIN || shaken == GNUTLS_E_INTERRUPTED) return;
            if (shaken < 0 && gnutls_error_is_fatal(shaken)) return close(connection);
            connection.is_shaken = shaken == 0;
            continue;
        }
        if (connection.sent < connection.out.size() && !flush(connection)) return;
        if (!connection.is_parting && connection.out.empty()) {
            if (std::optional<Request> request = connection.reader.next()) {
                answer(connection, *request);
                continue;
            }
            if (const std::optional<Reply>& refusal = connection.reader.refusal()) {
                queue(connection, *refusal, true);
                continue;
            }
            if (connection.reader.awaits_go_ahead()) {
                connection.out = "HTTP/1.1 100 Continue\r\n\r\n";
                continue;
            }
        }
        std::size_t size = 0;
        const Flow flow = receive(connection, piece_, size);
        if (flow == Flow::again) return;
        if (flow == Flow::ended) return close(connection);
        connection.heard = WebClock::now();
        if (!connection.is_parting) connection.reader.take(std::string_view(piece_.data(), size));
    }
    mark_ready(connection);  // The others of this thread have their turn first.
}

bool ServerCore::Worker::begin_handshake(Connection& connection) {
    // A TLS session takes memory that a connection which sends nothing, as a crowd's may not, need not be given.
    char first = 0;
    const ssize_t peeked = recv(connection.socket, &first, 1, MSG_PEEK);
    if (peeked < 0 && (errno == EAGAIN || errno == EINTR)) return false;
    if (peeked <= 0) {
        close(connection);
        return false;
    }
    gnutls_init(&connection.tls, GNUTLS_SERVER | GNUTLS_NONBLOCK);
    gnutls_set_default_priority(connection.tls);
    gnutls_credentials_set(connection.tls, GNUTLS_CRD_CERTIFICATE, core_.tls->get());
    gnutls_transport_set_int(connection.tls, connection.socket);
    return true;
}

bool ServerCore::Worker::flush(Connection& connection) {
    while (connection.sent < connection.out.size()) {
        const Flow flow = send_some(connection);
        if (flow == Flow::ended) {
            close(connection);
            return false;
        }
        if (flow == Flow::again) {
            // The system holds what it can of an answer that is not read; the rest is the server's to hold, and a
            // crowd that reads nothing must not make it hold more than its bound.
            count_unread(connection, connection.out.size() - connection.sent);
            if (core_.unread > core_.most_unread) close(connection, true);
            return false;
        }
        connection.heard = WebClock::now();
    }
    count_unread(connection, 0);
    if (connection.out.capacity() > piece_size) {
        std::string().swap(connection.out);
    } else {
        connection.out.clear();
    }
    connection.sent = 0;
    if (!connection.is_answer) return true;
    connection.is_answer = false;
    connection.started = WebClock::now();
    core_.roll.set_busy(*connection.entry, false);
    if (connection.hangs_up) {
        // The client may still be sending: what comes is dropped until it hangs up too, or briefly, for had the
        // server closed at once, the system could throw away the answer before the client has read it.
        if (connection.tls) gnutls_bye(connection.tls, GNUTLS_SHUT_WR);
        shutdown(connection.socket, SHUT_WR);
        connection.is_parting = true;
        connection.started = WebClock::now() - core_.request_allowed + farewell;
    }
    return true;
}

void ServerCore::Worker::answer(Connection& connection, const Request& request) {
    core_.roll.set_busy(*connection.entry, true);
    const Reply reply = core_.handler(request.method, request.path, request.body, connection.peer);
    queue(connection, reply, !request.keeps_alive);
}

void ServerCore::Worker::queue(Connection& connection, const Reply& reply, bool hangs_up) {
    const auto status = static_cast<unsigned>(reply.status);
    connection.out = fmt::format(
        "HTTP/1.1 {} {}\r\nDate: {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\n{}{}\r\n",
        status, reason_of(reply.status), date(std::time(nullptr)), reply.text.size(),
        reply.status == HttpStatus::method_not_allowed ? "Allow: POST\r\n" : "",
        hangs_up ? "Connection: close\r\n" : "");
    connection.out += reply.text;
    connection.is_answer = true;
    connection.hangs_up = hangs_up;
}

void ServerCore::Worker::count_unread(Connection& connection, std::size_t unread) {
    if (unread >= connection.unread) {
        core_.unread += unread - connection.unread;
    } else {
        core_.unread -= connection.unread - unread;
    }
    connection.unread = unread;
}

void ServerCore::Worker::look_for_the_late(WebClock::time_point now) {
    std::vector<Connection*> late;
    for (Connection* connection : connections_) {
        if (now - connection->started > core_.request_allowed || now - connection->heard > core_.idle_allowed)
            late.push_back(connection);
    }
    for (Connection* connection : late) close(*connection, !is_all_sent(*connection));
}

void ServerCore::Worker::close(Connection& connection, bool is_abandoned) {
    if (connection.is_closed) return;
    if (is_abandoned) {
        const linger at_once{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection.socket, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    }
    connection.is_closed = true;
    count_unread(connection, 0);
    connections_.erase(&connection);
    closed_.push_back(&connection);
    ++closings_;
    if (connection.tls) gnutls_deinit(connection.tls);
    core_.roll.closed(connection.entry);
    ::close(connection.socket);
}

std::string_view ServerCore::Worker::date(std::time_t now) {
    if (now != dated_) {
        std::tm parts{};
        gmtime_r(&now, &parts);
        std::array<char, 64> text{};
        date_.assign(text.data(), std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S GMT", &parts));
        dated_ = now;
    }
    return date_;
}

ServerCore::ServerCore(const WebSettings& settings, WebServer::Handler handler, int listener, Room room)
    : handler(std::move(handler)),
      listener(listener),
      request_allowed(std::chrono::seconds(settings.request_seconds)),
      idle_allowed(std::chrono::seconds(settings.idle_seconds)),
      most_unread(settings.unread_answer_bytes),
      roll(settings.connections_per_address,
           settings.cert.empty() ? room.connections : std::min(room.connections, most_secure_connections),
           room.margin / margin_for_cuts),
      tls(settings.cert.empty() ? nullptr : std::make_unique<TlsCredentials>(settings)),
      spare_file(open("/dev/null", O_RDONLY | O_CLOEXEC)) {
    for (unsigned made = 0; made < std::max(settings.threads, 1U); ++made)
        workers.push_back(std::make_unique<Worker>(*this));
    for (auto& worker : workers) worker->start();
}

ServerCore::~ServerCore() {
    is_stopping = true;
    for (auto& worker : workers) worker->wake();
    for (auto& worker : workers) worker->join();
    workers.clear();
    ::close(spare_file);
}

void ServerCore::accept_into(Worker& worker) {
    constexpr int batch = 64;
    for (int accepted = 0; accepted < batch; ++accepted) {
        // The connections cut to make room must close before more come in, or they could take every file. Those
        // that wait meanwhile are taken in as soon as they have.
        if (roll.is_cutting_too_many()) return;
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        const int socket =
            accept4(listener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EMFILE || errno == ENFILE)) {
            // Every file is taken, by connections cut and not yet closed: this one is turned away rather than left
            // to wake every thread again and again.
            const std::scoped_lock lock(spare_mutex);
            ::close(spare_file);
            ::close(accept(listener, nullptr, nullptr));
            spare_file = open("/dev/null", O_RDONLY | O_CLOEXEC);
            return;
        }
        if (socket < 0) return;
        const auto& peer_address = reinterpret_cast<const sockaddr&>(address);
        ConnectionRoll::Entry* entry = roll.admit(socket, numeric_address(peer_address));
        if (!entry) {
            ::close(socket);
            continue;
        }
        worker.take(socket, entry, Source::of(peer_address));
    }
}

WebServer::WebServer(const WebSettings& settings, Handler handler)
    : listener_(settings.listen),
      core_(std::make_unique<ServerCore>(settings, std::move(handler), listener_.descriptor(),
                                         room_for_connections(std::max(settings.threads, 1U)))) {}

WebServer::~WebServer() = default;

std::string WebServer::base() const { return (core_->tls ? "https://" : "http://") + listener_.address(); }

}  // namespace suns
