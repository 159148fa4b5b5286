#pragma once

#include <csignal>

#include "support/child_process.h"

namespace suns {

/// An X server of the test's own, on a display number that is free.
class VirtualDisplay {
public:
    /// `screen` is "WIDTHxHEIGHT".
    explicit VirtualDisplay(const std::string& screen)
        : server_(
              {"sh", "-c", "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " + screen + "x24 2>/dev/null"}),
          name_(":" + server_.read_line()) {}

    ~VirtualDisplay() {
        server_.send(SIGTERM);
        server_.wait();
    }

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

private:
    ChildProcess server_;
    std::string name_;
};

}  // namespace suns
