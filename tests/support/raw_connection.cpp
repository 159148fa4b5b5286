/*
 * Drives a plain TCP socket that does not block, so that every wait is a poll() with a time limit.
 * The constructor only starts the connection; send() waits until the socket can be written to,
 * which is also where a refusal comes to light. receive() and is_hung_up_within() both read
 * through next_piece(), and fix one deadline at the start, so that bytes trickling in cannot
 * stretch the wait.
 */
#include "support/raw_connection.h"

#include <algorithm>
#include <array>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace suns {
namespace {

sockaddr_in address_of(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

}  // namespace

RawConnection::RawConnection(int port, const std::string& from)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free source port; the address is what the caller chooses.
    const sockaddr_in source = address_of(from, 0);
    const sockaddr_in server = address_of("127.0.0.1", port);
    // A connection on its way answers EINPROGRESS; one that could not be bound or made shows at the first send.
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0) {
        static_cast<void>(connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server));
    }
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) close(socket_);
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
RawConnection::RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

bool RawConnection::send(const std::string& bytes, std::chrono::milliseconds patience) {
    pollfd writable{.fd = socket_, .events = POLLOUT};
    // A refused connection makes poll() return 1 as well, with POLLERR or POLLHUP set, so the
    // count alone does not prove that the socket is usable.
    if (poll(&writable, 1, static_cast<int>(patience.count())) != 1 || (writable.revents & (POLLERR | POLLHUP)))
        return false;
    // One call must take all the bytes: a partial write counts as failure. MSG_NOSIGNAL turns a
    // broken pipe into an error return, where SIGPIPE would end the test program.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> RawConnection::receive(std::chrono::milliseconds patience, const std::string& ending) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string received;
    // The ending is sought in all that has come so far, so it is found even when split over two
    // pieces. With an empty ending the loop runs until the deadline or the hang-up.
    while (ending.empty() || !received.ends_with(ending)) {
        const std::optional<std::string> piece = next_piece(deadline);
        if (!piece || piece->empty()) break;
        received += *piece;
    }
    return received.empty() ? std::nullopt : std::optional(received);
}

bool RawConnection::is_hung_up_within(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const std::optional<std::string> piece = next_piece(deadline);
        if (!piece) return false;
        // Bytes that come before the hang-up are read and dropped, as the end of the stream shows
        // only behind them.
        if (piece->empty()) return true;
    }
}

std::optional<std::string> RawConnection::next_piece(std::chrono::steady_clock::time_point deadline) {
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{.fd = socket_, .events = POLLIN};
    // The check on the time left must come before poll(), which takes a negative timeout as a wait
    // without end. Less than a whole millisecond rounds down to 0 and counts as over.
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1) return std::nullopt;
    std::array<char, 4096> piece{};
    const ssize_t count = recv(socket_, piece.data(), piece.size(), 0);
    // A failed recv() gives -1, which becomes length 0, so a reset connection reads as a hang-up
    // just as an orderly close does.
    return std::string(piece.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
}

int port_of(const std::string& base) { return std::stoi(base.substr(base.rfind(':') + 1)); }

std::size_t open_file_limit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit up to the hard one without privileges.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

}  // namespace suns
