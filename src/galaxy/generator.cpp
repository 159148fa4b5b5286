/*
 * Builds a new galaxy in a cleared grid. Rows 0 to 6 start from a fixed table with some drawn
 * values, while rows from 10 on are drawn almost wholly at random. Common values come first, then
 * climate, then the owner if there is one, then surface tiles. A closing loop gives every row
 * before the last its first attack, stocks and name, and reads the owner and star system set
 * earlier. `Planet` is a view passed by value, so the helpers write straight into the grid.
 */
#include "galaxy/generator.h"

#include "galaxy/star_systems.h"

namespace suns {
namespace {

constexpr Row first_generated_row = 10;
constexpr Row last_star_row = 69;
// These rows become fields of rocks but keep their other values. Row 35, for example, is the sixth
// planet of system 4.
constexpr std::array destroyed_rows{35, 77, 135, 144, 242, 354, 422, 468};

// Surface tiles

/// Every tile of a planet is one of its ten palette slots.
using Palette = std::array<int, 10>;

/// Each slot is drawn from the same place of one of these palettes.
Palette mixed_palette(Random& random, std::initializer_list<Palette> choices) {
    Palette palette{};
    // The choice is made anew for each slot, so the result mixes the palettes: slot 4 of a settled
    // palette becomes 24, 14 or 4.
    for (std::size_t slot = 0; slot < palette.size(); ++slot) palette[slot] = random.one_of(choices)[slot];
    return palette;
}

constexpr Palette structures{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Palette living_ground{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr Palette bare_ground{20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

Palette settled_palette(Random& random) { return mixed_palette(random, {bare_ground, living_ground, structures}); }

// The third choice ends in 1, 2, 3, 4, 5, so structures 6 to 9 never turn up here; slot 6, for
// one, becomes 26, 29 or 2.
Palette home_palette(Random& random) {
    return mixed_palette(random,
                         {bare_ground, {10, 11, 12, 13, 14, 15, 29, 29, 29, 29}, {0, 1, 2, 3, 4, 1, 2, 3, 4, 5}});
}

void lay_tile(Planet planet, Random& random, int tile, const Palette& palette) {
    planet.set_tile(tile, palette[random.index(10)]);
}

// One palette serves all 72 tiles, so at most ten different frames show. A palette drawn in the
// call's argument is ready before the reseed.
void lay_tiles(Planet planet, Random& random, const Palette& palette) {
    random.reseed();
    for (int tile = 0; tile < tile_count; ++tile) lay_tile(planet, random, tile, palette);
}

// What every planet has

struct ClimateValue {
    column::Number column;
    // Used as it stands for the home planet and the faction neighbours.
    double temperate;
    // Bounds of the draw for free neighbours and for all generated planets, owned ones included.
    Range wild;
};

constexpr std::array<ClimateValue, 9> climate{{
    {column::pressure, 1013, {500, 1230}},
    {column::radiative_power, 123399, {103399, 153399}},
    {column::temperature, 12, {-154, 352}},
    {column::magnetic_field, 0.25, {0.01, 1}},
    {column::age, 4.6, {1, 5}},
    {column::gas1, 78, {40, 99}},
    {column::oxygen, 21, {0.5, 44}},
    {column::gas2, 1, {0.1, 5}},
    {column::carbon_dioxide, 0.04, {0.01, 1}},
}};

void give_temperate_climate(Planet planet) {
    for (const ClimateValue& value : climate) planet.cell(value.column) = value.temperate;
    planet.magnetosphere() = 4;
}

// The halo's range comes from the caller because it differs: 0.1 to 6 for free neighbours, 1 to 4
// for generated planets.
void draw_wild_climate(Planet planet, Random& random, Range magnetosphere) {
    for (const ClimateValue& value : climate) planet.cell(value.column) = random.uniform(value.wild);
    planet.magnetosphere() = random.uniform(magnetosphere);
}

// Must run before the other steps, since `draw_body` multiplies by the star system written here.
void begin_planet(Planet planet, int system) {
    constexpr std::array<std::pair<column::Number, double>, 8> spares{{
        {column::spare1, 4},
        {column::spare6, 3},
        {column::spare16, 0.6},
        {column::spare17, 0.48},
        {column::spare20, 9.72},
        {column::spare21, 0.005},
        {column::spare23, 1},
        {column::spare29, Color{83, 41, 0}.packed()},
    }};
    for (const auto& [spare, value] : spares) planet.cell(spare) = value;
    planet.cell(column::own_row) = planet.row();
    planet.cell(column::star_system) = system;
    // With 110000 for a degree a frame, this is a hundredth of a degree a frame.
    planet.spin_speed() = 1100;
    planet.integrity() = 100;
}

/// The totals only stand until the row's first pass.
void settle(Planet planet, PlayerId owner, double resources, double ships, double research, double defence) {
    planet.set_owner(owner);
    planet.resources() = resources;
    planet.ship_total() = ships;
    planet.research() = research;
    planet.defence() = defence;
    // These ten ships are the same for every settled planet, whatever total was passed in.
    planet.ships(ShipType::type_i) = 5;
    planet.ships(ShipType::type_ii) = 3;
    planet.ships(ShipType::type_iii) = 2;
}

void give_moon(Planet planet, double size, double distance) {
    planet.moon_size() = size;
    planet.moon_distance() = distance;
}

void give_ring(Planet planet, double inner, double width, double rocks, double scale) {
    planet.ring_inner() = inner;
    // The width counts from the inner edge: the home ring's 550 and 350 put its outer edge at 900.
    planet.ring_outer() = inner + width;
    planet.cell(column::ring_count) = rocks;
    planet.ring_scale() = scale;
}

// The home system

struct HandMadePlanet {
    double star_distance;
    double breathable;
    // Sets the drawn radius, a 25th of it: 6000 gives 240 pixels at scale 1. The diameter in km is
    // separate and the same for all seven.
    double size;
    Color first_color;
    Color second_color;
    double remoteness;
    double asteroid_pause;
};

// Indexed by grid row, so the order must match the rows that `make_neighbours` names, and no row
// above 6 may be looked up.
constexpr std::array<HandMadePlanet, 7> home_system{{
    {150'000'000, 1, 6000, {83, 41, 0}, {51, 26, 0}, 0, 3000},
    {73'000'000, 0, 4500, {0, 172, 230}, {0, 77, 102}, 155, 1500},
    {320'000'000, 1, 7500, {128, 255, 128}, {0, 102, 0}, 165, 150},
    {180'000'000, 0, 5000, {153, 153, 102}, {92, 92, 61}, 187, 500},
    {350'000'000, 0, 6000, {153, 122, 87}, {92, 82, 55}, 192, 4500},
    {230'000'000, 0, 6000, {153, 51, 255}, {115, 0, 230}, 221, 2200},
    {250'000'000, 0, 6000, {179, 230, 255}, {0, 170, 255}, 185, 3000},
}};

Planet begin_hand_made_planet(Grid& grid, Row row) {
    const Planet planet = grid[row];
    const HandMadePlanet& made = home_system[row];
    begin_planet(planet, 1);
    planet.cell(column::spare10) = 1;
    planet.velocity() = 26;
    planet.diameter() = 6371;
    planet.star_distance() = made.star_distance;
    planet.breathable() = made.breathable;
    planet.size() = made.size;
    planet.set_colors(made.first_color, made.second_color);
    planet.remoteness() = made.remoteness;
    planet.asteroid_pause() = made.asteroid_pause;
    return planet;
}

void make_home_planet(Grid& grid, Random& random, PlayerId player, double now) {
    const Planet home = begin_hand_made_planet(grid, home_row);
    give_temperate_climate(home);
    settle(home, player, 5000, 5, 2, 1);
    // `finish_row` adds 50 to 150 to each stock, so the home planet starts with 150 to 250 of
    // each.
    fill(home.stocks(), 100);
    home.date() = now;
    home.encounter_count() = 35;
    home.guild_name() = "";
    give_moon(home, random.uniform(600, 2500), 400);
    give_ring(home, 550, 350, 500, 0.2);
    random.reseed();
    // Here each tile gets a palette of its own, so the home surface is not held to ten frames as
    // the others are.
    for (int tile = 0; tile < tile_count; ++tile) lay_tile(home, random, tile, home_palette(random));
}

void make_free_neighbour(Grid& grid, Random& random, Row row, const Palette& palette) {
    const Planet planet = begin_hand_made_planet(grid, row);
    draw_wild_climate(planet, random, {0.1, 6});
    lay_tiles(planet, random, palette);
}

void make_faction_neighbour(Grid& grid, Random& random, Row row, PlayerId faction, const Palette& palette) {
    const Planet planet = begin_hand_made_planet(grid, row);
    give_temperate_climate(planet);
    settle(planet, faction, 10000, 30, 15, 5);
    // In the order resources, ships, research, defence; they add up to 100.
    constexpr std::array gauges{40.0, 20.0, 30.0, 10.0};
    std::copy(gauges.begin(), gauges.end(), planet.gauges().begin());
    lay_tiles(planet, random, palette);
}

// The ring starts 200 to 600 beyond the moon's distance, so a moon must be given first. Without
// one the distance is 0.
void draw_neighbour_ring(Planet planet, Random& random, double rocks, double scale) {
    const double inner = planet.moon_distance() + random.uniform(200, 600);
    give_ring(planet, inner, random.uniform(50, 700), rocks, scale);
}

void make_neighbours(Grid& grid, Random& random) {
    make_free_neighbour(grid, random, 1, {20, 21, 22, 23, 20, 19, 19, 19, 19, 19});
    make_free_neighbour(grid, random, 2, {10, 11, 12, 13, 14, 20, 21, 22, 23, 19});
    make_free_neighbour(grid, random, 3, {20, 21, 22, 23, 19, 19, 19, 19, 19, 9});
    make_faction_neighbour(grid, random, 4, dominion, home_palette(random));
    make_faction_neighbour(grid, random, 5, xahor, settled_palette(random));
    make_faction_neighbour(grid, random, 6, cehenyth, settled_palette(random));

    // Drawn on its own line because C++ leaves the order of evaluating arguments open; two draws
    // inside one call could swap their values.
    const double moon_size = random.uniform(800, 2500);
    give_moon(grid[5], moon_size, random.uniform(200, 1000));
    draw_neighbour_ring(grid[2], random, 300, 0.15);
    draw_neighbour_ring(grid[5], random, 1000, 0.2);
    draw_neighbour_ring(grid[6], random, 300, 0.2);
}

// The other systems

void draw_body(Planet planet, Random& random) {
    planet.cell(column::spare4) = random.index(4);
    planet.cell(column::spare10) = random.uniform(0.5, 1);
    planet.star_distance() = random.uniform(50'000'000, 340'000'000);
    // One chance in ten, stored as 1 or 0.
    planet.breathable() = random.index(10) == 0;
    planet.size() = planet.diameter() = random.uniform(2500, 9000);
    planet.velocity() = random.uniform(17, 35);
    // Grows with the system's number: 200 to 300 in system 2, 5000 to 7500 in system 50.
    planet.remoteness() = random.uniform(100, 150) * planet.star_system();
    draw_wild_climate(planet, random, {1, 4});
}

void draw_colors(Planet planet, Random& random) {
    std::array<double, 3> light{};
    std::array<double, 3> dark{};
    for (std::size_t channel = 0; channel < light.size(); ++channel) {
        light[channel] = random.uniform(70, 255);
        // The lowest result is 70 - 50 = 20, so the dark colour never falls below 0.
        dark[channel] = light[channel] - random.uniform(27, 50);
    }
    planet.set_colors(Color::from_channels(light[0], light[1], light[2]),
                      Color::from_channels(dark[0], dark[1], dark[2]));
}

void draw_moon_and_ring(Planet planet, Random& random) {
    // Two planets in five get a moon; the others keep size 0, which `has_moon` reads as none.
    if (random.index(5) < 2) {
        const double size = random.uniform(600, 2500);
        give_moon(planet, size, random.uniform(200, 1000));
    }
    const double factor = random.one_of({0, 0, 1, 2, 3, 4, 5});
    const double inner = planet.moon_distance() + random.uniform(100, 200 * factor);
    const double width = random.uniform(50, 200 * factor);
    // Factor 5 gives 250 to 2500 rocks, within `most_ring_pieces`; factor 0, listed twice among
    // the seven, gives none.
    const double rocks = random.uniform(50, 500) * factor;
    give_ring(planet, inner, width, rocks, random.uniform(0.15, 0.2));
}

void make_owned(Planet planet, Random& random, PlayerId faction) {
    // One draw sets all four totals, so a planet is strong or weak in everything at once.
    const double strength = random.whole(20, 100);
    settle(planet, faction, strength, strength, strength, strength);
    draw_owner_gauges(planet, random);
    planet.asteroid_pause() = random.uniform(2000, 5000);
    lay_tiles(planet, random, settled_palette(random));
}

void make_free(Planet planet, Random& random) {
    planet.asteroid_pause() = random.uniform(100, 5000);
    // Reads what `draw_body` stored. Living ground appears only where there is air; every other
    // free planet is bare throughout.
    const bool has_air = planet.breathable() == 1;
    lay_tiles(planet, random, has_air ? mixed_palette(random, {bare_ground, living_ground}) : bare_ground);
}

void generate_planet(Planet planet, Random& random) {
    // Integer division puts ten rows in a system: row 10 gives system 2 and row 498 gives system
    // 50.
    begin_planet(planet, planet.row() / 10 + 1);
    draw_body(planet, random);
    draw_colors(planet, random);
    draw_moon_and_ring(planet, random);
    // The number drawn is itself the owner's id; one that `is_faction` turns down leaves the
    // planet free.
    const PlayerId owner{random.index(25)};
    is_faction(owner) ? make_owned(planet, random, owner) : make_free(planet, random);
}

// Every row but the last

void draw_first_attack(Planet planet, Random& random) {
    planet.attack_countdown() = planet.owner() != no_player ? random.whole(50, 10000) : random.whole(500, 200000);
    // Follows the countdown, so 5000 passes give 500; the hull counts below are drawn
    // independently of it.
    planet.attack_fleet_total() = planet.attack_countdown() / 10;
    planet.set_attacker(random.one_of({dominion, xahor}));
    planet.attack_fleet(ShipType::type_i) = random.whole(100, 500);
    // Covers the second to fifth hulls; the last two stay at 0 from the cleared grid.
    for (double& ships : planet.attack_fleet().subspan<1, 4>()) ships = random.whole(10, 50);
}

void finish_row(Planet planet, Random& random) {
    constexpr std::array numerals{".I", ".II", ".III", ".IV", ".V", ".VI", ".VII", ".VIII", ".IX", ".X"};
    draw_first_attack(planet, random);
    for (double& stock : planet.stocks()) stock += random.whole(50, 150);
    if (planet.row() <= last_star_row) planet.star_size() = random.uniform(2000, 5000);
    planet.cell(column::cloud_count) = random.uniform(700, 5000);
    planet.name() = std::string(star_name(planet.star_system())) + numerals[planet.row() % 10];
}

}  // namespace

void generate_galaxy(Grid& grid, Random& random, PlayerId player, double now) {
    // The steps below rely on zeros: free planets never set an owner, moonless ones never set a
    // moon, and stocks are added to.
    grid = Grid{};
    make_home_planet(grid, random, player, now);
    make_neighbours(grid, random);
    for (Row row = first_generated_row; row < last_row; ++row) generate_planet(grid[row], random);
    // Also takes in rows 7 to 9, which hold no planet but do carry the star sizes of systems 7 to
    // 9.
    for (Row row = 0; row < last_row; ++row) finish_row(grid[row], random);
    // Has to follow generation, because `begin_planet` sets every integrity to 100.
    for (const Row row : destroyed_rows) grid[row].integrity() = 0;
}

void draw_owner_gauges(Planet planet, Random& random) {
    planet.resource_gauge() = random.whole(10, 50);
    planet.ship_gauge() = random.whole(10, 25);
    planet.research_gauge() = random.whole(10, 25);
    // Defence takes the remainder: draws of 10, 10 and 10 leave 70, and 50, 25 and 25 leave 0.
    planet.defence_gauge() = 100 - sum_of(planet.gauges().first<3>());
}

}  // namespace suns
