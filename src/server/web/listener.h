#pragma once

#include <string>

namespace suns {

/// A socket that listens.
class Listener {
public:
    /// `address` is HOST:PORT, an IPv6 host in brackets; port 0 takes any that is free. Throws `std::runtime_error`.
    explicit Listener(const std::string& address);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int descriptor() const { return descriptor_; }

    /// HOST:PORT, with the port that it got.
    const std::string& address() const { return address_; }

private:
    int descriptor_ = -1;
    std::string address_;
};

}  // namespace suns
