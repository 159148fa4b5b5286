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
    std::string planetname{no_name};
    std::string idname{no_name};
    std::string guild_name{no_name};

    bool operator==(const RowCells&) const = default;
};

inline double sum_of(std::span<const double> cells) { return std::accumulate(cells.begin(), cells.end(), 0.0); }

template <std::size_t N>
void fill(std::span<double, N> cells, double value) {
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

    std::string& planetname() const { return cells_->planetname; }
    /// Its star system, 1 to 50; 0 in a row without a planet.
    int systemstellaire() const { return whole_within(cell(column::systemstellaire), 0, system_count); }
    double& stardistance() const { return cell(column::stardistance); }  ///< From its star, in km.
    double& remoteness() const { return cell(column::remoteness); }      ///< Sets travel times; 0 at home.
    double& planetsize() const { return cell(column::planetsize); }
    double radius() const { return planetsize() / 25; }            ///< In pixels at scale 1.
    double& diameter() const { return cell(column::diameter); }    ///< In km.
    double& velocity() const { return cell(column::velocity); }    ///< On its orbit, in km/s.
    double& rotaspeed() const { return cell(column::rotaspeed); }  ///< Spin; 110000 is a degree a frame.
    double& age() const { return cell(column::age); }              ///< In billions of years.
    double& integrity() const { return cell(column::integrity); }  ///< 100, or 0 for a field of rocks.
    bool is_intact() const { return integrity() > 0; }

    // Climate

    double& atmovalable() const { return cell(column::atmovalable); }  ///< 1 when the air can be breathed.
    double& surfacepressure() const { return cell(column::surfacepressure); }
    double& radiativepower() const { return cell(column::radiativepower); }
    double& temperature() const { return cell(column::temperature); }  ///< In degrees Celsius.
    double& magneticfield() const { return cell(column::magneticfield); }
    double& magnetosphere() const { return cell(column::magnetosphere); }  ///< The halo, in hundreds of pixels.
    double& airoxygen() const { return cell(column::airoxygen); }
    double& aircarbondioxide() const { return cell(column::aircarbondioxide); }

    // Looks

    Color planetcolor() const { return Color::from_packed(cell(column::planetcolor)); }    ///< The light one.
    Color planetcolor2() const { return Color::from_packed(cell(column::planetcolor2)); }  ///< The dark one.
    void set_colors(Color light, Color dark) const {
        cell(column::planetcolor) = light.packed();
        cell(column::planetcolor2) = dark.packed();
    }
    /// Tile 0 to 71 stands at 5 degrees times its number. Its value, a frame of `spr_build`, is of a `TileKind`.
    int surfacetile(int tile) const { return whole_within(cell(column::surfacetile + tile), 0, barren_tiles + 9); }
    void set_surfacetile(int tile, int frame) const { cell(column::surfacetile + tile) = frame; }
    double& lunesize() const { return cell(column::lunesize); }  ///< Size of the moon.
    double& lunedist() const { return cell(column::lunedist); }  ///< From the rim to the moon's centre.
    bool has_moon() const { return lunesize() > 0; }
    double moon_radius() const { return lunesize() / 25; }
    double& ringinner() const { return cell(column::ringinner); }  ///< The ring's edges, counted from the rim.
    double& ringouter() const { return cell(column::ringouter); }
    double& ringscale() const { return cell(column::ringscale); }  ///< Drawing scale of the ring's largest rock.
    /// Rocks in the ring.
    int ringcount() const { return whole_within(cell(column::ringcount), 0, most_ring_pieces); }
    /// Nebula clouds in the backdrop.
    int nbrcloud() const { return whole_within(cell(column::nbrcloud), 0, 5000); }
    /// The longest pause between two asteroids, in frames.
    double& asteoriddelay() const { return cell(column::asteoriddelay); }
    double& starsize() const { return cell(column::starsize); }
    /// How far the star's gate is built, 0 to 25.
    int stargate() const { return whole_within(cell(column::stargate), 0, 25); }

    // Owner

    PlayerId idnow() const { return to_player_id(cell(column::idnow)); }  ///< The owner.
    void set_idnow(PlayerId id) const { cell(column::idnow) = to_number(id); }
    std::string& idname() const { return cells_->idname; }                ///< The owner's name.
    PlayerId guild() const { return to_player_id(cell(column::guild)); }  ///< The owner's guild.
    void set_idguild(PlayerId id) const { cell(column::guild) = to_number(id); }
    std::string& guild_name() const { return cells_->guild_name; }
    /// A lost planet still carries its former owner's guild, which then counts for nothing.
    bool belongs_to_guild(PlayerId which) const { return is_human(idnow()) && guild() == which; }
    double& alarmcolo() const { return cell(column::alarmcolo); }  ///< Countdown of a colonisation; 0 for none.
    double& date() const { return cell(column::date); }            ///< Date stamp of the last update; 0 for never.

    // Economy. Each total is worked out anew from its parts at every pass of the row.

    /// `varress`, `varship`, `varscience` and `vardef`: percentages that add up to at most 100.
    std::span<double, 4> gauges() const { return family<4>(column::varress); }
    double& gauge(StatKind kind) const { return gauges()[static_cast<std::size_t>(kind)]; }
    double& varress() const { return gauge(StatKind::resources); }
    double& varship() const { return gauge(StatKind::ships); }
    double& varscience() const { return gauge(StatKind::research); }
    double& vardef() const { return gauge(StatKind::defence); }

    double& ress() const { return cell(column::ress); }                       ///< Raw material: the total of
    std::span<double, 9> stocks() const { return family<9>(column::ress1); }  ///< `ress1` to `ress9`.
    double& antimatter() const { return cell(column::antimatter); }

    double& science() const { return cell(column::science); }  ///< Research level, 0 to 100: the total of
    std::span<double, 4> science_tracks() const { return family<4>(column::science1); }  ///< `science1` to `science4`.
    double& science3() const { return science_tracks()[2]; }  ///< The track that speeds ships up.

    double& def() const { return cell(column::def); }  ///< Defence level: 5 for each zone built.
    /// 1 once zone 1 to 20 is built.
    double& defzone(int zone) const {
        return cell(zone <= orbital_zone_count ? column::defzone1 + zone - 1
                                               : column::defzone11 + zone - orbital_zone_count - 1);
    }
    /// Hit points of the four moon turrets.
    std::span<double, 4> hpturretmoon() const { return family<4>(column::hpturretmoon1); }

    // Ships

    double& totalships() const { return cell(column::totalships); }
    /// `typea` to `typeg`: the owner's ships, at home or out in space.
    std::span<double, 7> ships() const { return family<7>(column::typea); }
    double& ships(ShipType type) const { return ships()[number_of(type) - 1]; }
    double& totalflight() const { return cell(column::totalflight); }
    /// `flighta` to `flightg`: those of them that are out in space.
    std::span<double, 7> flight() const { return family<7>(column::flighta); }
    double& flight(ShipType type) const { return flight()[number_of(type) - 1]; }

    // War

    PlayerId idatk() const { return to_player_id(cell(column::idatk)); }  ///< The attacker.
    void set_idatk(PlayerId id) const { cell(column::idatk) = to_number(id); }
    bool is_owned_or_attacked_by(PlayerId id) const { return idnow() == id || idatk() == id; }
    double& alarmatk() const { return cell(column::alarmatk); }  ///< Passes until the attack; at 0 the battle is on.
    double& totalflotteatk() const { return cell(column::totalflotteatk); }
    /// `flotteatka` to `flotteatkg`: the attacking fleet.
    std::span<double, 7> flotteatk() const { return family<7>(column::flotteatka); }
    double& flotteatk(ShipType type) const { return flotteatk()[number_of(type) - 1]; }
    double& scienceatk() const { return cell(column::scienceatk); }            ///< The attacker's research level.
    double& warshiplost() const { return cell(column::warshiplost); }          ///< Defenders lost in this attack.
    double& warshiplaunched() const { return cell(column::warshiplaunched); }  ///< Defenders launched in it.
    /// The ships that a player has lost here, as owner or as attacker, and that the server does not know of yet.
    std::span<double, 14> loss_counters() const { return family<14>(column::lossownera); }
    double& lossowner(ShipType type) const { return cell(column::lossownera + number_of(type) - 1); }
    double& lossatk(ShipType type) const { return cell(column::lossatka + number_of(type) - 1); }

    // The space encounter waiting near a planet of the player

    double& encounterdist() const { return cell(column::encounterdist); }  ///< From the rim.
    double& encounterangle() const { return cell(column::encounterangle); }
    double& encountercount() const { return cell(column::encountercount); }  ///< Ships or pieces that it releases.
    double& encountertimer() const { return cell(column::encountertimer); }  ///< Passes left; it shows below 70.
    EncounterKind encounterkind() const { return EncounterKind{whole_within(cell(column::encounterkind), 0, 3)}; }
    void set_encounterkind(EncounterKind kind) const { cell(column::encounterkind) = static_cast<int>(kind); }
    EncounterState encounterstate() const { return EncounterState{whole_within(cell(column::encounterstate), 0, 2)}; }
    void set_encounterstate(EncounterState state) const { cell(column::encounterstate) = static_cast<int>(state); }

private:
    template <std::size_t N>
    std::span<double, N> family(int first_column) const {
        return std::span<double, N>(&cell(first_column), N);
    }

    Row row_;
    RowCells* cells_;
};

}  // namespace suns
