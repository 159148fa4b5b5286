#pragma once

#include <string_view>

#include "protocol/ids.h"

namespace suns {

// The three computer factions. Only the first two ever attack.
inline constexpr PlayerId dominion{2};
inline constexpr PlayerId xahor{3};
inline constexpr PlayerId cehenyth{4};

/// The side of every asteroid.
inline constexpr PlayerId asteroid_side{9};

constexpr bool is_faction(PlayerId id) { return id >= dominion && id <= cehenyth; }
constexpr bool is_human(PlayerId id) { return id > PlayerId{5}; }

/// Empty for anyone but a faction.
constexpr std::string_view faction_name(PlayerId id) {
    if (id == dominion) return "Dominion";
    if (id == xahor) return "Xahor";
    return id == cehenyth ? "Céhènyth" : "";
}

}  // namespace suns
