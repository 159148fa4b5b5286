#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "protocol/wire.h"
#include "server/sector.h"
#include "server/web/web_server.h"

namespace suns {
namespace {

/// Enough to serve a busy sector; more threads than cores would only take turns.
unsigned default_threads() { return std::clamp(std::thread::hardware_concurrency(), 1U, 4U); }

struct Options {
    WebSettings web{.threads = default_threads()};
    std::string database{sector_database_name};
    std::string token{default_token};
};

/// CLI11 takes the empty text for "no complaint".
std::string complaint_about_token(const std::string& token) {
    const bool is_sound = token.size() == 4 && token.find_first_not_of("0123456789") == std::string::npos;
    return is_sound ? "" : "must be four digits";
}

/// SQLite would take the empty name for a database that vanishes with the server.
std::string complaint_about_file(const std::string& file) { return file.empty() ? "must name a file" : ""; }

void describe(CLI::App& app, Options& options) {
    const auto add = [&](const char* flag, const char* kind, std::string& value, const char* meaning) {
        return app.add_option(flag, value, meaning)->type_name(kind)->capture_default_str();
    };
    add("--listen", "HOST:PORT", options.web.listen, "Where to listen");
    add("--db", "FILE", options.database, "The sector's database, created if missing")->check(complaint_about_file);
    add("--token", "NNNN", options.token, "The number that the players share")->check(complaint_about_token);
    CLI::Option* cert = add("--cert", "FILE", options.web.cert, "Serve HTTPS with this PEM certificate");
    CLI::Option* key = add("--key", "FILE", options.web.key, "The certificate's private key");
    cert->check(complaint_about_file)->needs(key);
    key->needs(cert);
    app.add_option("--threads", options.web.threads, "How many requests are answered at once")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    app.add_option("--connections-per-address", options.web.connections_per_address,
                   "The most connections that one address (an IPv6 /64) may hold open; 0 for no limit")
        ->type_name("N")
        ->capture_default_str();
}

/// Each connection takes a file, and the limit that a process starts with is often far below what it may have.
void raise_open_file_limit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void serve_until_stopped(const Options& options) {
    // Blocked before the web server's thread starts, so that only the wait below receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    raise_open_file_limit();
    Sector sector(options.database, options.token, std::cerr, options.web.threads);
    const WebServer server(options.web, std::bind_front(&Sector::handle, &sector));
    std::cout << "Fifty Suns sector listening on " << server.base() << std::endl;

    int received = 0;
    sigwait(&stop_signals, &received);
}

/// Serves as the command line asks, or only describes the options when it asks for help.
int run(int argc, char** argv) {
    CLI::App app("A sector of Fifty Suns for several players to share.", "fiftysuns-server");
    Options options;
    describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return EXIT_SUCCESS;
    }
    serve_until_stopped(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace suns

int main(int argc, char** argv) {
    // Everything is inside, the building of the command line too, so that no exception ends the program unreported.
    try {
        return suns::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "fiftysuns-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
