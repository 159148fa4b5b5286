#pragma once

#include <vector>

#include "platform/collision.h"
#include "platform/pool.h"
#include "protocol/ids.h"

namespace suns {

/// The units of one class that others may touch in this frame, sorted by their planet's battle.
template <class T>
class Touchables {
public:
    /// Takes every unit of the pool as it lies now.
    void refill(Pool<T>& pool) {
        grid_.clear();
        units_.clear();
        for (T& unit : pool) {
            if (unit.body.reach() <= 0) continue;
            grid_.add(unit.planet_row, unit.body, static_cast<std::uint32_t>(units_.size()));
            units_.push_back(&unit);
        }
        grid_.sort();
        pool_ = &pool;
    }

    /// Calls `meet` with each unit of this planet's battle that `body` overlaps and that no earlier contact has
    /// removed, lowest first, for as long as `meet` returns true.
    template <class Meet>
    void each_touching(Row planet, const Body& body, Meet meet) {
        if (units_.empty()) return;
        for (const std::uint32_t id : grid_.touching(planet, body)) {
            T& unit = *units_[id];
            if (pool_->holds(unit) && !meet(unit)) return;
        }
    }

private:
    CollisionGrid grid_;
    std::vector<T*> units_;
    Pool<T>* pool_ = nullptr;
};

}  // namespace suns
