#pragma once

#include <string>
#include <vector>

namespace suns {

/// The game and the sector server, where the build leaves them.
inline constexpr const char* game_program = BUILD_FOLDER "/fiftysuns";
inline constexpr const char* server_program = BUILD_FOLDER "/fiftysuns-server";

/// A running program whose output and errors come back through one pipe. It is killed with this object.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" settings on top of the test's own.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the next line and gives it without its end; empty once the program has closed its output.
    std::string read_line();

    /// Waits until the program closes its output, and gives all that was still unread.
    std::string read_all();

    void send(int signal);

    int pid() const { return pid_; }

    /// Waits for the program's end. Its exit status, or 128 plus the signal that ended it.
    int wait();

private:
    int pid_ = 0;
    int output_ = -1;
};

}  // namespace suns
