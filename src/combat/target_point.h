#pragma once

#include <optional>

#include "combat/units.h"

namespace suns {

/// Where a shooter aims at its target, before any lead: none once the target is gone, or when there was none.
std::optional<Vec2> target_point(const Units& units, const Target& target);

}  // namespace suns
