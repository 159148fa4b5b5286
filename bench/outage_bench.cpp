#include <csignal>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "galaxy/saves.h"
#include "game/game.h"
#include "platform/desktop/curl_http.h"
#include "protocol/wire_names.h"
#include "support/child_process.h"
#include "support/doubles.h"
#include "support/temporary_folder.h"

// How soon a game's planet sweep goes on after its sector has been away, against the sector program on loopback. The
// game runs in real time at 60 frames a second, as on a desktop.

namespace suns {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration;
using std::chrono::milliseconds;

constexpr std::chrono::seconds watched_after_return{28};

/// Notes when the sweep's requests leave.
class WatchedLine final : public Http {
public:
    explicit WatchedLine(Http& line) : line_(line) {}

    RequestId post(std::string url, std::string form_body) override {
        if (url.ends_with(get_planet_file)) rows_asked.push_back(Clock::now());
        return line_.post(std::move(url), std::move(form_body));
    }
    std::optional<HttpAnswer> poll() override {
        std::optional<HttpAnswer> answer = line_.poll();
        if (answer && answer->result == io_exception) failures.push_back(Clock::now());
        return answer;
    }
    void finish() override { line_.finish(); }

    std::vector<Clock::time_point> rows_asked;
    std::vector<Clock::time_point> failures;

private:
    Http& line_;
};

/// The sector program, on a port that stays the same when it is started again.
class SectorProgram {
public:
    explicit SectorProgram(const std::filesystem::path& database) : database_(database) { start("0"); }

    void stop() {
        program_->send(SIGTERM);
        program_->wait();
        program_.reset();
    }

    void start() { start(port_); }

    std::string base;

private:
    void start(const std::string& port) {
        program_.emplace(
            std::vector<std::string>{server_program, "--db", database_.string(), "--listen", "127.0.0.1:" + port});
        const std::string line = program_->read_line();
        base = line.substr(line.rfind(' ') + 1);
        port_ = base.substr(base.rfind(':') + 1);
    }

    std::filesystem::path database_;
    std::string port_;
    std::optional<ChildProcess> program_;
};

/// A game without a window on the sector program, whose frames keep the desktop's pace.
struct PacedGame {
    explicit PacedGame(const std::string& base) {
        Controller saved = load_saves(save_folder.path(), random, clock, log).value();
        saved.server.base = saved.server.swept = base;
        game.emplace(std::move(saved),
                     Platform{window, typeface, audio, line, games_service, clock, random, save_folder.path(), log});
    }

    void run_for(duration<double> span) {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(span);
        while (Clock::now() < end) {
            next_frame_ += std::chrono::duration_cast<Clock::duration>(duration<double>(1.0 / frames_per_second));
            std::this_thread::sleep_until(next_frame_);
            const Row row = sweep_row();
            game->frame();
            rows_swept += sweep_row() != row;
        }
    }

    Row sweep_row() const { return game->world.sector.sweep_row; }

    TemporaryFolder save_folder;
    Random random{1};
    SystemClock clock;
    std::ostringstream log;
    ScriptedWindow window;
    EvenTypeface typeface;
    RecordingAudio audio;
    ScriptedGamesService games_service;
    CurlHttp http{"", log};
    WatchedLine line{http};
    std::optional<Game> game;
    int rows_swept = 0;  ///< The sweep's steps from one row to the next.

private:
    Clock::time_point next_frame_ = Clock::now();
};

/// The sector stops for `state.range(0)` milliseconds while the sweep goes on. Counts how long after its return the
/// sweep takes its next row, and how many rows it asks for in the 28 seconds after.
void sweep_after_the_sector_was_away(benchmark::State& state) {
    const milliseconds away{state.range(0)};
    for (auto _ : state) {
        const TemporaryFolder folder;
        SectorProgram sector(folder.path() / "sector.db");
        PacedGame paced(sector.base);
        paced.run_for(std::chrono::seconds(2));

        sector.stop();
        paced.run_for(away);
        sector.start();
        const Clock::time_point back = Clock::now();
        const std::size_t asked_before = paced.line.rows_asked.size();
        const std::size_t failed_before = paced.line.failures.size();
        const int swept_before = paced.rows_swept;

        double resumed_after = -1;  // Never, within the time watched.
        while (Clock::now() < back + watched_after_return) {
            paced.run_for(duration<double>(1.0 / frames_per_second));
            if (resumed_after < 0 && paced.rows_swept > swept_before) {
                resumed_after = duration<double>(Clock::now() - back).count();
            }
        }
        state.counters["resumed_after_s"] = resumed_after;
        state.counters["rows_asked_after"] = static_cast<double>(paced.line.rows_asked.size() - asked_before);
        state.counters["rows_swept_after"] = paced.rows_swept - swept_before;
        state.counters["failures_after"] = static_cast<double>(paced.line.failures.size() - failed_before);
    }
}
BENCHMARK(sweep_after_the_sector_was_away)->Arg(30)->Arg(2000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace suns
