#pragma once

#include <string_view>

#include "galaxy/ship_type.h"
#include "galaxy/sounds.h"
#include "platform/random.h"

namespace suns {

/// The hull, damage, turrets, speed and acceleration of a hull type, at research level 0: research multiplies them by
/// 1 + level / 100, all but the turrets.
struct ShipStats {
    double hp;
    double damage;
    int turret_count;
    Range cruise_speed;
    double acceleration;
};

/// A hull as the hangar page shows it. Its speed, fire-power and strength lines are the page's own words, not the
/// stats that a battle uses.
struct HangarCard {
    std::string_view speed;
    std::string_view fire_power;
    std::string_view strength;
    double ship_gauge;  ///< Choosing the card sets the ship gauge to this, which has the hull built.
    double landscape_scale;
    double portrait_scale;
};

/// All that is one hull's, whatever rule reads it.
struct ShipHull {
    std::string_view numeral;
    std::string_view name;
    double price;    ///< In raw material.
    double reserve;  ///< The ships of the type that no battle or order takes from a planet.
    ShipStats stats;
    const Sound* explosion;
    HangarCard card;
};

inline constexpr ByShipType<ShipHull> ship_hulls{{{
    {.numeral = "I",
     .name = "Horus",
     .price = 50'000,
     .reserve = 2,
     .stats = {60, 1, 0, {0.6, 0.8}, 0.009},
     .explosion = &explosion_a,
     .card = {"Speed : 17 m/s", "fire power : 1 dmg/s", "Hull strength : 300 N", 15, 1, 0.7}},
    {.numeral = "II",
     .name = "Eagle",
     .price = 200'000,
     .reserve = 2,
     .stats = {90, 2, 0, {0.6, 0.8}, 0.012},
     .explosion = &explosion_b,
     .card = {"Speed : 19 m/s", "fire power : 2 dmg/s", "Hull strength : 550 N", 22, 1, 0.7}},
    {.numeral = "III",
     .name = "Terhen",
     .price = 450'000,
     .reserve = 1,
     .stats = {120, 3, 2, {0.7, 0.9}, 0.009},
     .explosion = &explosion_c,
     .card = {"Speed : 22 m/s", "fire power : 3 dmg/s", "Hull strength : 850 N", 42, 1, 0.7}},
    {.numeral = "IV",
     .name = "Baltyor",
     .price = 800'000,
     .reserve = 0,
     .stats = {220, 4, 3, {0.6, 0.7}, 0.005},
     .explosion = &explosion_c,
     .card = {"Speed : 6 m/s", "fire power : 4 dmg/s", "Hull strength : 1200 N", 62, 1, 0.7}},
    {.numeral = "V",
     .name = "Emperor",
     .price = 1'250'000,
     .reserve = 0,
     .stats = {550, 5, 5, {0.5, 0.6}, 0.003},
     .explosion = &explosion_d,
     .card = {"Speed : 5 m/s", "fire power : 5 dmg/s", "Hull strength : 2450 N", 100, 1, 0.7}},
    {.numeral = "VI",
     .name = "Crusader",
     .price = 10'800'000,
     .reserve = 0,
     .stats = {7050, 8, 8, {0.4, 0.5}, 0.0022},
     .explosion = &big_explosion,
     .card = {"Speed : 4 m/s", "fire power : 7 dmg/s", "Hull strength : 20200 N", 100, 1.3, 0.9}},
    {.numeral = "VII",
     .name = "Imperator",
     .price = 17'150'000,
     .reserve = 0,
     .stats = {10050, 8, 10, {0.4, 0.5}, 0.0025},
     .explosion = &big_explosion,
     .card = {"Speed : 4 m/s", "fire power : 9 dmg/s", "Hull strength : 45000 N", 100, 1.3, 0.9}},
}}};

constexpr const ShipHull& hull_of(ShipType type) { return ship_hulls[type]; }

}  // namespace suns
