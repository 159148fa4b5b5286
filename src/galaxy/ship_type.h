#pragma once

#include <array>

namespace suns {

/// The seven hulls, known by their numerals I to VII. What each one is stands in `ship_hulls`.
enum class ShipType {
    type_i = 1,
    type_ii,
    type_iii,
    type_iv,
    type_v,
    type_vi,
    type_vii,
};

inline constexpr std::array ship_types{ShipType::type_i, ShipType::type_ii, ShipType::type_iii, ShipType::type_iv,
                                       ShipType::type_v, ShipType::type_vi, ShipType::type_vii};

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

}  // namespace suns
