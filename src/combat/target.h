#pragma once

#include <variant>

#include "platform/pool.h"

namespace suns {

struct Ship;
struct Defence;
struct MoonTurret;
struct Asteroid;

/// Tells a handle of the piloted ship's pool from one of the combat ships'.
struct PilotedHandle {
    Handle<Ship> ship;

    friend constexpr bool operator==(PilotedHandle, PilotedHandle) = default;
};

/// Any unit that can be aimed at, or none.
using Target =
    std::variant<std::monostate, Handle<Ship>, PilotedHandle, Handle<Defence>, Handle<MoonTurret>, Handle<Asteroid>>;

}  // namespace suns
