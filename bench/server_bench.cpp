#include <iostream>
#include <random>
#include <stdexcept>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/clock.h"
#include "protocol/requests.h"
#include "server/embedded_sector.h"
#include "server/guess_limiter.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

constexpr int players = 100'000;

struct Game {
    explicit Game(const std::string& database) : sector(database, "5050", std::cerr) {}

    void take_answers() {
        while (const auto answer = sector.poll()) {
            if (answer->result == io_exception) throw std::runtime_error("the sector refused a request");
        }
    }

    EmbeddedSector sector;
    Requests requests{sector, "", "5050"};
};

/// Half of the players have never scored. The one with the highest id is among them, and so the very last.
void enter_players(Game& game) {
    std::minstd_rand random;
    for (int id = 1; id <= players; ++id) {
        const double score = id % 2 == 0 ? 0 : static_cast<double>(random() % 1'000'000);
        game.requests.send_score("Guest:" + std::to_string(id), score, PlayerId{id});
        game.take_answers();
    }
}

/// The worst case, in which every other player is counted to find the asking one's place. Target: under 5 ms.
void highscores_for_the_last_of_100000(benchmark::State& state) {
    const TemporaryFolder folder;
    Game game(folder.path() / "sector.db");
    enter_players(game);
    for (auto _ : state) {
        game.requests.get_scores(ScoreSort::score, PlayerId{players}, 10);
        game.take_answers();
    }
}
BENCHMARK(highscores_for_the_last_of_100000)->Iterations(200)->Unit(benchmark::kMillisecond);

/// What the embedded sector costs a frame in which the sweep writes one row and reads the next.
void sweep_step_on_the_embedded_sector(benchmark::State& state) {
    const TemporaryFolder folder;
    Game game(folder.path() / "sector.db");
    PlanetRecord planet{.id = 1, .date = 2e9, .resources = 123'456, .ships = {500, 50, 5}};
    for (auto _ : state) {
        planet.date += 1;
        game.requests.update_planet(planet);
        planet.id = planet.id % 499 + 1;
        game.requests.get_planet(planet.id);
        game.take_answers();
    }
}
BENCHMARK(sweep_step_on_the_embedded_sector)->Unit(benchmark::kMicrosecond);

/// An address as the server receives it from the network.
sockaddr_storage socket_address(const std::string& text) {
    sockaddr_storage address{};
    auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
    auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
    if (inet_pton(AF_INET, text.c_str(), &ipv4.sin_addr) == 1) ipv4.sin_family = AF_INET;
    if (inet_pton(AF_INET6, text.c_str(), &ipv6.sin6_addr) == 1) ipv6.sin6_family = AF_INET6;
    return address;
}

/// What the limit on guessing costs each request with the right token, from the client's address as the network
/// gives it, while the limiter remembers as many guessers as it can; from an IPv4 address (0) or an IPv6 one (1).
void right_token_among_a_full_memory_of_guessers(benchmark::State& state) {
    const SystemClock clock;
    GuessLimiter limiter(clock, "5050", {.budget = 1e6});
    const sockaddr_storage honest = socket_address(state.range(0) == 0 ? "192.0.2.1" : "2001:db8::1");
    const Source source = Source::of(reinterpret_cast<const sockaddr&>(honest));
    limiter.judge(source, "5050");  // A game that played before the guessers came.
    for (int address = 0; address < 65536; ++address) {
        limiter.judge(Source::parse(fmt::format("10.{}.{}.1", address / 256, address % 256)).value(), "1111");
    }
    if (limiter.remembered() != 65536) throw std::logic_error("the memory is not full");
    for (auto _ : state) {
        benchmark::DoNotOptimize(limiter.judge(Source::of(reinterpret_cast<const sockaddr&>(honest)), "5050"));
    }
}
BENCHMARK(right_token_among_a_full_memory_of_guessers)->Arg(0)->Arg(1);

}  // namespace
}  // namespace suns
