/*
 * Carries free planets through colonisation and lets the player's planets go. In each call, a
 * planet with a running countdown moves it toward 5; near the end its climate is stepped toward
 * fixed bands, and once every value fits, the countdown drops by one a call until the colony is
 * founded. The countdown in the row holds the stage, and 0 means that no colonisation runs. Giving
 * up a planet is a separate path, which sends its ships home before the garrison is reset.
 */
#include "economy/colonisation.h"

#include "economy/attack.h"
#include "economy/garrison.h"
#include "economy/launches.h"
#include "galaxy/row_write.h"

namespace suns {
namespace {

/// Where a value has to get to, and how far it moves in a second. No step is wider than its band.
struct Band {
    double low;
    double high;
    double step;
};

struct ClimateGoal {
    column::Number value;
    Band band;
};

// Only values above 5 move: the band reaches down to 0, so that the countdown's last steps are not
// pulled back up.
constexpr Band journey_end{0, 5, 0.1};

constexpr std::array<ClimateGoal, 9> habitable{{
    {column::pressure, {1012, 1013, 1}},
    {column::radiative_power, {123398, 123399, 1}},
    {column::temperature, {11, 12, 0.1}},
    {column::magnetic_field, {0.24, 0.25, 0.01}},
    {column::magnetosphere, {3.9, 4, 0.1}},
    {column::gas1, {77, 78, 0.1}},
    {column::oxygen, {20, 21, 0.1}},
    {column::gas2, {0.9, 1, 0.1}},
    {column::carbon_dioxide, {0.039, 0.04, 0.001}},
}};

/// Takes a step for each started second, until the value is in its band. True when it was there already.
bool approach(double& value, Band band, double seconds) {
    const double gap = std::clamp(value, band.low, band.high) - value;
    if (is_about(gap, 0)) return true;
    // Pressure 1000 with 2.5 seconds: the gap is 12, so 12 steps are needed, 3 are started, and it
    // becomes 1003. The tolerance keeps a rounding error from costing an extra step.
    const double steps_needed = std::ceil((std::abs(gap) - tolerance) / band.step);
    value += std::copysign(std::min(steps_needed, std::ceil(seconds)) * band.step, gap);
    return false;
}

/// True when there was nothing left to do.
bool terraform(Planet planet, double seconds) {
    bool terraformed = true;
    // `&=` does not short-circuit, so every value moves in each call; with `&&` the first one
    // unfinished would hold back the rest.
    for (const auto& [value, band] : habitable) terraformed &= approach(planet.cell(value), band, seconds);
    return terraformed;
}

void found_colony(const RowPassContext& pass, Planet planet) {
    pass.notifications.add(planet.name(), InfoKind::colonised, planet.row());
    const double countdown = pass.random().whole(500, 4000);
    announce_attack(planet, pass.random(), countdown, std::floor(countdown / 2));
    planet.set_attacker(draw_attacker(pass.random()));

    planet.colonisation_countdown() = 0;
    planet.set_owner(pass.player());
    planet.resources() = 1000;
    planet.ship_total() = 3;
    planet.ships(ShipType::type_i) += 3;
    planet.ships(ShipType::type_ii) += 2;
    planet.ships(ShipType::type_iii) += 2;
    planet.research() = 0;
    fill(planet.research_tracks(), 0);
    planet.defence() = 1;
    write_row(pass.post, planet);
}

void advance_colonisation(const RowPassContext& pass, Planet planet, double seconds) {
    double& colonisation_countdown = planet.colonisation_countdown();
    if (planet.owner() != no_player) {
        colonisation_countdown = 0;
        return;
    }
    approach(colonisation_countdown, journey_end, seconds);
    if (!is_below(colonisation_countdown, 6)) return;

    if (launch_colonist_ship(pass.placing, pass.units, pass.player(), planet)) {
        pass.notifications.add(planet.name(), InfoKind::terraformed, planet.row());
    }
    // Once the climate fits, 5 goes to 4, 3, 2 and 1 in four calls. The floor of 1 keeps the
    // planet in the loop of `advance_colonisations` while it waits for the sector.
    if (terraform(planet, seconds)) colonisation_countdown = std::max(colonisation_countdown - 1, 1.0);

    // Until the sector has loaded, the planet may have an owner whom this game has not heard of.
    if (is_below(colonisation_countdown, 2) && pass.post.sector.sector_loaded) found_colony(pass, planet);
}

}  // namespace

void advance_colonisations(const RowPassContext& pass, double seconds) {
    for (Row row = home_row; row <= last_row; ++row) {
        const Planet planet = pass.grid[row];
        if (planet.colonisation_countdown() > 0 && planet.is_intact()) advance_colonisation(pass, planet, seconds);
    }
}

void give_up_planet(const RowPassContext& pass, Planet planet) {
    // The refugees are counted from the ship total, which `reset_garrison` overwrites below.
    launch_refugees(pass.random(), pass.units, planet);
    const bool is_taken_in_battle = planet.attack_countdown() < 1 && planet.attacker() < PlayerId{5};
    planet.set_owner(is_taken_in_battle ? planet.attacker() : no_player);

    const Planet home = pass.grid[home_row];
    // Must come before `reset_garrison`, or only the garrison's five ships would go home.
    for (const ShipType type : ship_types) home.ships(type) += planet.ships(type);

    planet.attack_fleet(ShipType::type_vi) = 0;
    planet.attack_fleet(ShipType::type_vii) = 0;
    planet.research() = 0;
    reset_garrison(planet);
    send_row(pass.post, planet, Stamp::renew);
}

}  // namespace suns
