/*
 * Holds one mutex through each call, so that an answer and its row's count of writes are read and
 * changed together.
 */
#include "server/planet_answer_cache.h"

namespace suns {

PlanetAnswerCache::Lookup PlanetAnswerCache::find(Row row) {
    const std::scoped_lock lock(mutex_);
    const Entry& found = entry(row);
    return {found.answer, found.writes};
}

void PlanetAnswerCache::keep(Row row, std::uint64_t writes_seen, std::string answer) {
    const std::scoped_lock lock(mutex_);
    Entry& kept = entry(row);
    // If `find` gave 4 and a write has since made it 5, the answer may be stale and is dropped.
    if (kept.writes == writes_seen) kept.answer = std::move(answer);
}

void PlanetAnswerCache::forget(Row row) {
    const std::scoped_lock lock(mutex_);
    entry(row).forget();
}

void PlanetAnswerCache::forget_all() {
    const std::scoped_lock lock(mutex_);
    for (Entry& forgotten : rows_) forgotten.forget();
}

}  // namespace suns
