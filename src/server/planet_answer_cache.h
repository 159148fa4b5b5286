#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "protocol/ids.h"

namespace suns {

/// The answers to reads of planet rows, kept so that most reads never reach the database, which is slow to read from
/// several threads at once. Safe to use from several threads.
///
/// Whatever writes the planets table forgets the rows that it wrote once its write is over. A read may have fetched a
/// row from the database before such a write and keep it only after the write has forgotten it; each row therefore
/// counts its writes, and a read keeps its answer only if no write of the row ended since it began.
class PlanetAnswerCache {
public:
    /// What a read finds: the answer, if it is kept, or else the count of the row's writes to hand back to `keep`.
    struct Lookup {
        std::optional<std::string> answer;
        std::uint64_t writes_seen = 0;
    };

    /// Forgets a row on leaving its scope, after a write that may have changed it, whether or not the write worked.
    class Forgetting {
    public:
        /// Checks the row here, where a throw stops the write, so that the destructor cannot throw.
        Forgetting(PlanetAnswerCache& cache, Row row) : cache_(cache), row_(row) { cache.entry(row); }
        ~Forgetting() { cache_.forget(row_); }
        Forgetting(const Forgetting&) = delete;
        Forgetting& operator=(const Forgetting&) = delete;

    private:
        PlanetAnswerCache& cache_;
        Row row_;
    };

    /// Must come before the database is read, so that a write ending during the read is noticed.
    Lookup find(Row row);

    /// Keeps the answer read from the database, unless a write of the row has ended since `find` gave `writes_seen`.
    void keep(Row row, std::uint64_t writes_seen, std::string answer);

    void forget(Row row);
    void forget_all();

private:
    struct Entry {
        std::optional<std::string> answer;
        std::uint64_t writes = 0;

        void forget() {
            ++writes;
            answer.reset();
        }
    };

    Entry& entry(Row row) { return rows_.at(static_cast<std::size_t>(row)); }

    std::mutex mutex_;
    std::array<Entry, row_count> rows_;  // At most one answer a row, so memory stays bounded.
};

}  // namespace suns
