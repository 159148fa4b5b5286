#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <string>

#include "galaxy/columns.h"
#include "galaxy/players.h"
#include "galaxy/ship_type.h"
#include "platform/color.h"

namespace suns {

inline constexpr Row home_row = 0;
inline constexpr int system_count = 50;
inline constexpr int tile_count = 72;
inline constexpr int zone_count = 20;          ///< Defence zones, numbered from 1.
inline constexpr int orbital_zone_count = 10;  ///< The first ten hold platforms, the rest ground turrets.
inline constexpr int most_ring_pieces = 5000;

/// The four kinds of work that a planet's gauges share out.
enum class StatKind { resources, ships, research, defence };
inline constexpr std::array stat_kinds{StatKind::resources, StatKind::ships, StatKind::research, StatKind::defence};

/// The first frame of each kind of surface tile; each kind has ten.
enum TileKind : int { structure_tiles = 0, atmosphere_tiles = 10, barren_tiles = 20 };

enum class EncounterKind { none, ambush, wrecks, derelicts };
enum class EncounterState { waiting, found, released };

/// What a text column reads while it holds no text: the number 0, written out.
inline constexpr std::string_view no_name = "0";

/// The storage of one row.
struct RowCells {
    std::array<double, column::count> numbers{};
    std::string name{no_name};
    std::string owner_name{no_name};
    std::string guild_name{no_name};

    bool operator==(const RowCells&) const = default;
};

inline double sum_of(std::span<const double> cells) { return std::accumulate(cells.begin(), cells.end(), 0.0); }

template <std::size_t length>
void fill(std::span<double, length> cells, double value) {
    std::fill(cells.begin(), cells.end(), value);
}

/// Takes `amount` off a count that stops at 0.
inline void take(double& count, double amount = 1) { count = std::max(count - amount, 0.0); }

/// A typed view of one row of the grid, as cheap to pass as a pointer. Row k also holds the star of system k.
///
/// A number that indexes a table or sizes a loop is given held to its range, whatever a save file put there.
class Planet {
public:
    Planet(Row row, RowCells& cells) : row_(row), cells_(&cells) {}

    Row row() const { return row_; }
    bool is_home() const { return row_ == home_row; }
    double& cell(int column) const { return cells_->numbers[column]; }

    // Place and body

    std::string& name() const { return cells_->name; }
    /// Its star system, 1 to 50; 0 in a row without a planet.
    int star_system() const { return whole_within(cell(column::star_system), 0, system_count); }
    double& star_distance() const { return cell(column::star_distance); }  ///< From its star, in km.
    double& remoteness() const { return cell(column::remoteness); }        ///< Sets travel times; 0 at home.
    double& size() const { return cell(column::size); }
    double radius() const { return size() / 25; }                    ///< In pixels at scale 1.
    double& diameter() const { return cell(column::diameter); }      ///< In km.
    double& velocity() const { return cell(column::velocity); }      ///< On its orbit, in km/s.
    double& spin_speed() const { return cell(column::spin_speed); }  ///< Spin; 110000 is a degree a frame.
    double& age() const { return cell(column::age); }                ///< In billions of years.
    double& integrity() const { return cell(column::integrity); }    ///< 100, or 0 for a field of rocks.
    bool is_intact() const { return integrity() > 0; }

    // Climate

    double& breathable() const { return cell(column::breathable); }  ///< 1 when the air can be breathed.
    double& pressure() const { return cell(column::pressure); }
    double& radiative_power() const { return cell(column::radiative_power); }
    double& temperature() const { return cell(column::temperature); }  ///< In degrees Celsius.
    double& magnetic_field() const { return cell(column::magnetic_field); }
    double& magnetosphere() const { return cell(column::magnetosphere); }  ///< The halo, in hundreds of pixels.
    double& oxygen() const { return cell(column::oxygen); }
    double& carbon_dioxide() const { return cell(column::carbon_dioxide); }

    // Looks

    Color first_color() const { return Color::from_packed(cell(column::first_color)); }    ///< The light one.
    Color second_color() const { return Color::from_packed(cell(column::second_color)); }  ///< The dark one.
    void set_colors(Color light, Color dark) const {
        cell(column::first_color) = light.packed();
        cell(column::second_color) = dark.packed();
    }
    /// Tile 0 to 71 stands at 5 degrees times its number. Its value, a frame of `tile_images`, is of a `TileKind`.
    int tile(int tile) const { return whole_within(cell(column::tile + tile), 0, barren_tiles + 9); }
    void set_tile(int tile, int frame) const { cell(column::tile + tile) = frame; }
    double& moon_size() const { return cell(column::moon_size); }          ///< Size of the moon.
    double& moon_distance() const { return cell(column::moon_distance); }  ///< From the rim to the moon's centre.
    bool has_moon() const { return moon_size() > 0; }
    double moon_radius() const { return moon_size() / 25; }
    double& ring_inner() const { return cell(column::ring_inner); }  ///< The ring's edges, counted from the rim.
    double& ring_outer() const { return cell(column::ring_outer); }
    double& ring_scale() const { return cell(column::ring_scale); }  ///< Drawing scale of the ring's largest rock.
    /// Rocks in the ring.
    int ring_count() const { return whole_within(cell(column::ring_count), 0, most_ring_pieces); }
    /// Nebula clouds in the backdrop.
    int cloud_count() const { return whole_within(cell(column::cloud_count), 0, 5000); }
    /// The longest pause between two asteroids, in frames.
    double& asteroid_pause() const { return cell(column::asteroid_pause); }
    double& star_size() const { return cell(column::star_size); }
    /// How far the star's gate is built, 0 to 25.
    int gate_built() const { return whole_within(cell(column::gate_built), 0, 25); }

    // Owner

    PlayerId owner() const { return to_player_id(cell(column::owner)); }  ///< The owner.
    void set_owner(PlayerId id) const { cell(column::owner) = to_number(id); }
    std::string& owner_name() const { return cells_->owner_name; }        ///< The owner's name.
    PlayerId guild() const { return to_player_id(cell(column::guild)); }  ///< The owner's guild.
    void set_guild(PlayerId id) const { cell(column::guild) = to_number(id); }
    std::string& guild_name() const { return cells_->guild_name; }
    /// A lost planet still carries its former owner's guild, which then counts for nothing.
    bool belongs_to_guild(PlayerId which) const { return is_human(owner()) && guild() == which; }
    /// Countdown of a colonisation; 0 for none.
    double& colonisation_countdown() const { return cell(column::colonisation_countdown); }
    double& date() const { return cell(column::date); }  ///< Date stamp of the last update; 0 for never.

    // Economy. Each total is worked out anew from its parts at every pass of the row.

    /// `resource_gauge`, `ship_gauge`, `research_gauge` and `defence_gauge`: percentages that add up to at most 100.
    std::span<double, 4> gauges() const { return family<4>(column::resource_gauge); }
    double& gauge(StatKind kind) const { return gauges()[static_cast<std::size_t>(kind)]; }
    double& resource_gauge() const { return gauge(StatKind::resources); }
    double& ship_gauge() const { return gauge(StatKind::ships); }
    double& research_gauge() const { return gauge(StatKind::research); }
    double& defence_gauge() const { return gauge(StatKind::defence); }

    double& resources() const { return cell(column::resources); }              ///< Raw material: the total of
    std::span<double, 9> stocks() const { return family<9>(column::stocks); }  ///< The nine stocks.
    double& antimatter() const { return cell(column::antimatter); }

    double& research() const { return cell(column::research); }  ///< Research level, 0 to 100: the total of
    /// The four tracks.
    std::span<double, 4> research_tracks() const { return family<4>(column::research_tracks); }
    double& speed_research() const { return research_tracks()[2]; }  ///< The track that speeds ships up.

    double& defence() const { return cell(column::defence); }  ///< Defence level: 5 for each zone built.
    /// 1 once zone 1 to 20 is built.
    double& zone_built(int zone) const {
        return cell(zone <= orbital_zone_count ? column::orbital_zones + zone - 1
                                               : column::ground_zones + zone - orbital_zone_count - 1);
    }
    /// Hit points of the four moon turrets.
    std::span<double, 4> moon_turret_hp() const { return family<4>(column::moon_turret_hp); }

    // Ships

    double& ship_total() const { return cell(column::ship_total); }
    /// The owner's ships, at home or out in space.
    std::span<double, 7> ships() const { return family<7>(column::ships); }
    double& ships(ShipType type) const { return ships()[number_of(type) - 1]; }
    double& flight_total() const { return cell(column::flight_total); }
    /// Those of them that are out in space.
    std::span<double, 7> flight() const { return family<7>(column::flight); }
    double& flight(ShipType type) const { return flight()[number_of(type) - 1]; }

    // War

    PlayerId attacker() const { return to_player_id(cell(column::attacker)); }  ///< The attacker.
    void set_attacker(PlayerId id) const { cell(column::attacker) = to_number(id); }
    bool is_owned_or_attacked_by(PlayerId id) const { return owner() == id || attacker() == id; }
    /// Passes until the attack; at 0 the battle is on.
    double& attack_countdown() const { return cell(column::attack_countdown); }
    double& attack_fleet_total() const { return cell(column::attack_fleet_total); }
    /// The attacking fleet, by hull.
    std::span<double, 7> attack_fleet() const { return family<7>(column::attack_fleet); }
    double& attack_fleet(ShipType type) const { return attack_fleet()[number_of(type) - 1]; }
    double& attacker_research() const { return cell(column::attacker_research); }    ///< The attacker's research level.
    double& defenders_lost() const { return cell(column::defenders_lost); }          ///< Defenders lost in this attack.
    double& defenders_launched() const { return cell(column::defenders_launched); }  ///< Defenders launched in it.
    /// The ships that a player has lost here, as owner or as attacker, and that the server does not know of yet.
    std::span<double, 14> loss_counters() const { return family<14>(column::owner_losses); }
    double& owner_losses(ShipType type) const { return cell(column::owner_losses + number_of(type) - 1); }
    double& attacker_losses(ShipType type) const { return cell(column::attacker_losses + number_of(type) - 1); }

    // The space encounter waiting near a planet of the player

    double& encounter_distance() const { return cell(column::encounter_distance); }  ///< From the rim.
    double& encounter_angle() const { return cell(column::encounter_angle); }
    double& encounter_count() const { return cell(column::encounter_count); }  ///< Ships or pieces that it releases.
    double& encounter_timer() const { return cell(column::encounter_timer); }  ///< Passes left; it shows below 70.
    EncounterKind encounter_kind() const { return EncounterKind{whole_within(cell(column::encounter_kind), 0, 3)}; }
    void set_encounter_kind(EncounterKind kind) const { cell(column::encounter_kind) = static_cast<int>(kind); }
    EncounterState encounter_state() const { return EncounterState{whole_within(cell(column::encounter_state), 0, 2)}; }
    void set_encounter_state(EncounterState state) const { cell(column::encounter_state) = static_cast<int>(state); }

private:
    template <std::size_t length>
    std::span<double, length> family(int first_column) const {
        return std::span<double, length>(&cell(first_column), length);
    }

    Row row_;
    RowCells* cells_;
};

}  // namespace suns
