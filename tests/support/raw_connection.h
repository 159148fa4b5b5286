#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace suns {

/// A TCP connection to a port on this machine, from any loopback address, that sends and reads bytes as they are.
class RawConnection {
public:
    /// Connects from `from` (such as "127.0.0.2") to 127.0.0.1 at `port`, waiting for nothing: a refusal shows only
    /// when it is used.
    RawConnection(int port, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&&) = delete;
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// False once the other side has hung up, or if the connection has not come about within `patience`.
    bool send(const std::string& bytes, std::chrono::milliseconds patience = std::chrono::seconds(1));

    /// Whatever arrives within `patience`, up to `ending` if one is given, or up to the other side's hanging up.
    /// Nothing when nothing came, or the other side hung up first.
    std::optional<std::string> receive(std::chrono::milliseconds patience, const std::string& ending = "");

    /// Whether the other side has hung up by the end of `patience`.
    bool is_hung_up_within(std::chrono::milliseconds patience);

private:
    /// What came by `deadline`, empty once the other side has hung up; nothing if nothing came.
    std::optional<std::string> next_piece(std::chrono::steady_clock::time_point deadline);

    int socket_ = -1;
};

/// The port of a base such as "http://127.0.0.1:8050".
int port_of(const std::string& base);

/// Raises the open-file limit to its most and gives it.
std::size_t open_file_limit();

}  // namespace suns
