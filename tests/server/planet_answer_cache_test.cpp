#include "server/planet_answer_cache.h"

#include <atomic>
#include <iostream>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "protocol/planet_record.h"
#include "protocol/requests.h"
#include "server/embedded_sector.h"
#include "server/sector.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

TEST(PlanetAnswerCacheTest, KeepsAReadOnlyIfNoWriteOfItsRowEndedWhileItRan) {
    const struct {
        const char* between_find_and_keep;
        void (*write)(PlanetAnswerCache&);
        bool kept;
    } cases[] = {
        {"nothing", [](PlanetAnswerCache&) {}, true},
        {"a write of the row", [](PlanetAnswerCache& cache) { cache.forget(3); }, false},
        {"a write of every row", [](PlanetAnswerCache& cache) { cache.forget_all(); }, false},
        {"a write of another row", [](PlanetAnswerCache& cache) { cache.forget(4); }, true},
    };
    for (const auto& [between_find_and_keep, write, kept] : cases) {
        PlanetAnswerCache cache;
        const PlanetAnswerCache::Lookup lookup = cache.find(3);
        EXPECT_EQ(lookup.answer, std::nullopt);
        write(cache);
        cache.keep(3, lookup.writes_seen, "3.-read|");
        EXPECT_EQ(cache.find(3).answer.has_value(), kept) << between_find_and_keep;
    }
}

TEST(PlanetAnswerCacheTest, AWriteForgetsWhatWasKept) {
    PlanetAnswerCache cache;
    for (const Row row : {0, 7, last_row}) cache.keep(row, cache.find(row).writes_seen, "kept");
    EXPECT_EQ(cache.find(last_row).answer, "kept");

    cache.forget(7);
    EXPECT_EQ(cache.find(7).answer, std::nullopt);
    EXPECT_EQ(cache.find(0).answer, "kept");
    cache.forget_all();
    EXPECT_EQ(cache.find(0).answer, std::nullopt);
    EXPECT_EQ(cache.find(last_row).answer, std::nullopt);
}

/// A game of its own on each thread, since a game's end of the wire is used from one thread.
struct Game {
    explicit Game(std::shared_ptr<Sector> sector) : http(std::move(sector)) {}

    std::string planet(Row row) {
        requests.get_planet(row);
        return answers().at(0);
    }

    std::vector<std::string> answers() {
        std::vector<std::string> results;
        while (const auto answer = http.poll()) results.push_back(answer->result);
        return results;
    }

    EmbeddedSector http;
    Requests requests{http, "", "5050"};
};

// Readers fill the cache from the database while writers change the same rows, so that a read that fetched a row
// before a write and kept it after would be seen by the writer reading back what it had just written.
TEST(PlanetAnswerCacheTest, AfterAnAcknowledgedWriteEveryThreadReadsIt) {
    constexpr int rows = 3, readers = 4, rounds = 300, most_reads = 200'000;
    const TemporaryFolder folder;
    const std::string file = folder.path() / "sector.db";
    const auto sector = std::make_shared<Sector>(file, "5050", std::cerr, rows + readers);

    std::atomic<int> writers_left = rows, stale_reads = 0, failed_writes = 0;
    std::vector<std::jthread> threads;
    for (Row row = 1; row <= rows; ++row) {
        threads.emplace_back([&, row] {
            Game game(sector);
            for (int round = 1; round <= rounds; ++round) {
                game.requests.update_planet({.id = row, .resources = static_cast<double>(round)});
                game.requests.send_ships({1}, row);
                if (game.answers() != std::vector<std::string>{"ok", "ok"}) ++failed_writes;
                const std::optional<PlanetRecord> seen = read_planet_record(game.planet(row));
                if (!seen || seen->resources != round || seen->ships[0] != 1) ++stale_reads;
            }
            --writers_left;
        });
    }
    for (int reader = 0; reader < readers; ++reader) {
        threads.emplace_back([&, reader] {
            Game game(sector);
            for (int read = reader; writers_left > 0 && read < most_reads; ++read) game.planet(read % rows + 1);
        });
    }
    threads.clear();

    EXPECT_EQ(failed_writes, 0);
    EXPECT_EQ(stale_reads, 0);
    // What is kept is what a sector that has kept nothing yet reads from the file.
    Game cached(sector), fresh(std::make_shared<Sector>(file, "5050", std::cerr));
    for (Row row = 0; row <= rows + 1; ++row) EXPECT_EQ(cached.planet(row), fresh.planet(row)) << row;
    EXPECT_THAT(cached.planet(1), testing::HasSubstr(fmt::format("-{}-1-0-", rounds)));
}

}  // namespace
}  // namespace suns
