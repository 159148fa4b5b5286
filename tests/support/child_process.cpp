/*
 * Starts a program through env in a forked child and reads its output and errors from one pipe.
 * pid_ ties the methods together: it is above zero until wait() has collected the child, and zero
 * after that, so that send() and the destructor cannot signal a process that has since been given
 * the same number.
 */
#include "support/child_process.h"

#include <array>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace suns {

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<std::string> words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // The pointers lead into the strings of words, which must stay unchanged until execvp.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // The child's two copies made by dup2 stay open across execvp; the pipe's original ends close
    // by themselves.
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves nothing behind.
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // Without this the parent would hold a writing end itself, and reading would never come to an
    // end.
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        send(SIGKILL);
        wait();
    }
    close(output_);
}

std::string ChildProcess::read_line() {
    std::string line;
    // Goes byte by byte, so that nothing after the line is taken from the next read.
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

std::string ChildProcess::read_all() {
    std::string text;
    for (char c = 0; read(output_, &c, 1) == 1;) text += c;
    return text;
}

void ChildProcess::send(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

int ChildProcess::wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace suns
