#pragma once

#include <array>

namespace suns {

/// The seven hulls, I to VII.
enum class ShipType { horus = 1, eagle, terhen, baltyor, emperor, crusader, imperator };

inline constexpr std::array ship_types{ShipType::horus,   ShipType::eagle,    ShipType::terhen,   ShipType::baltyor,
                                       ShipType::emperor, ShipType::crusader, ShipType::imperator};

/// 1 to 7.
constexpr int number_of(ShipType type) { return static_cast<int>(type); }

/// One value for each hull, I to VII.
template <class T>
struct ByShipType {
    std::array<T, ship_types.size()> values{};

    constexpr T& operator[](ShipType type) { return values[number_of(type) - 1]; }
    constexpr const T& operator[](ShipType type) const { return values[number_of(type) - 1]; }
    friend constexpr bool operator==(const ByShipType&, const ByShipType&) = default;
};

using Fleet = ByShipType<double>;

/// The ships of each type that no battle takes from a planet.
inline constexpr Fleet ship_reserve{{2, 2, 1, 0, 0, 0, 0}};

/// In raw material.
inline constexpr Fleet ship_price{{50'000, 200'000, 450'000, 800'000, 1'250'000, 10'800'000, 17'150'000}};

}  // namespace suns
