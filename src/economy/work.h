#pragma once

#include "galaxy/planet.h"

// What the four gauges bring about, on the home planet and on any other.

namespace suns {

enum class Work {
    idle,  ///< The gauge is too low, or there is nothing left to do.
    paid,
    too_dear,
};

/// Fills the stocks with what these seconds yield, and gives the gain of each. Nothing with `resource_gauge` at 2 or
/// less.
double produce(Planet planet, double seconds);

/// Buys one ship, the larger the higher `ship_gauge` stands, and levels the stocks.
Work build_ship(Planet planet);

/// One step along the four research tracks, the dearer the higher the level. The totals are left as they are.
Work research(Planet planet);

/// Builds one empty zone for each 20 of `defence_gauge`. The totals are left as they are.
Work build_defences(Planet planet);

/// What one planet's work came to, for the planet menu to show when that planet is on view: the last outcome of each
/// gauge that did something, which its icon flashes for so many frames, and whether all its work was shared out anew.
struct WorkReport {
    struct Outcome {
        Work work = Work::idle;
        int frames = 0;
    };

    Row planet = home_row;
    std::array<Outcome, 4> outcomes{};  ///< By `StatKind`.
    bool shared_out = false;

    void note(StatKind kind, Work work, int frames = 100) {
        if (work != Work::idle) outcomes[static_cast<std::size_t>(kind)] = {work, frames};
    }
};

}  // namespace suns
