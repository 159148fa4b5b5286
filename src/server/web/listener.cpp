/*
 * Turns HOST:PORT into a listening, non-blocking TCP socket, in the steps of resolving, creating,
 * binding and listening. Whichever step fails, the error thrown names the address and the reason.
 * The address kept afterwards has the real port in it.
 */
#include "server/web/listener.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/text.h"

namespace suns {
namespace {

[[noreturn]] void fail(std::string_view address, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, reason));
}

using Resolved = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8080" gives the host
// "::1", without its brackets, and the port "8080".
Resolved resolve(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    std::string host = address.substr(0, colon);
    const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
    const double number = parse_number(port).value_or(-1);
    if (number < 0 || number > 65535) fail(address, "it is not HOST:PORT");
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found)) fail(address, gai_strerror(error));
    return {found, freeaddrinfo};
}

/// Leaves the reason in `errno` when it fails.
bool listen_at(int descriptor, const addrinfo& place) {
    const int yes = 1;  // A restarted server need not wait for its old connections to fade.
    return setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
           bind(descriptor, place.ai_addr, place.ai_addrlen) == 0 && listen(descriptor, SOMAXCONN) == 0;
}

// Asks the system, because for port 0 the number is chosen only at binding. The storage is large
// enough for either address family.
std::string port_of(int descriptor) {
    sockaddr_storage storage{};
    auto* place = reinterpret_cast<sockaddr*>(&storage);
    socklen_t length = sizeof storage;
    std::array<char, NI_MAXSERV> port{};
    getsockname(descriptor, place, &length);
    getnameinfo(place, length, nullptr, 0, port.data(), port.size(), NI_NUMERICSERV);
    return port.data();
}

}  // namespace

Listener::Listener(const std::string& address) {
    // Only the first place found is tried.
    const Resolved place = resolve(address);
    descriptor_ = socket(place->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) fail(address, std::strerror(errno));
    if (!listen_at(descriptor_, *place)) {
        // Saved first because closing may overwrite errno. The socket is closed by hand, as no
        // destructor runs for an object whose constructor throws.
        const int error = errno;
        close(descriptor_);
        fail(address, std::strerror(error));
    }
    address_ = address.substr(0, address.rfind(':') + 1) + port_of(descriptor_);
}

Listener::~Listener() { close(descriptor_); }

}  // namespace suns
