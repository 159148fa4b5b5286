#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "galaxy/grid.h"
#include "galaxy/notifications.h"
#include "platform/particles.h"
#include "protocol/score_record.h"
#include "protocol/wire.h"

namespace suns {

struct Surface;

/// Who is playing. Saved.
struct Identity {
    PlayerId id = no_player;  ///< The player's id, drawn at the first start.
    std::string name;
    PlayerId guild = no_player;  ///< His guild, which has its founder's id: his own until he joins another.
    std::string guild_name;
    PlayerId invited_by = no_player;  ///< The guild that has invited him.
    std::string invited_by_name;
    double rank = 0;  ///< His rank in the guild.

    bool operator==(const Identity&) const = default;
};

/// Saved, as is the scale of the planet view.
struct Settings {
    int screen_mode_number = 1;                     ///< Screen mode, 1 to 10.
    double last_catch_up = 0;                       ///< When the game last caught up. No rule reads it.
    std::array<double, 3> first_color{83, 41, 0};   ///< `rcolor`, `gcolor`, `bcolor`: the home planet's first colour,
    std::array<double, 3> second_color{51, 26, 0};  ///< and `rcolor2`, `gcolor2`, `bcolor2`, its second.

    bool operator==(const Settings&) const = default;
};

/// Which sector the player is in. Saved, and kept by a new game.
struct ServerSettings {
    std::string base;  ///< Scheme and host; empty for the embedded sector.
    std::string token{default_token};
    std::string certificate;  ///< A certificate file to trust.
    std::string swept;        ///< The base that the grid's date stamps belong to.

    bool operator==(const ServerSettings&) const = default;
};

enum class ViewLevel { planet, system, galaxy };

/// What the player is looking at.
struct View {
    ViewLevel level = ViewLevel::planet;  ///< Which map is shown.
    bool shows_star = false;              ///< The planet level shows the system's star.
    Row planet_on_view = home_row;        ///< The planet on view; in the star view, the star's row.
    int system_on_view = 1;               ///< The star system on view.
    bool portrait = false;

    double planet_scale = 1;         ///< Scale of the planet view, 0.15 to 1.
    double planet_scale_target = 1;  ///< What the scale is easing toward.
    double fitted_scale = 1;         ///< The scale that the units' places were last fitted to.

    Color first_color;           ///< The viewed body's first colour, and so the menus'.
    Color second_color;          ///< Its second.
    bool rubble_on_view = true;  ///< The viewed planet is a field of rocks.
    double planet_turn = 0;      ///< How far the viewed body has turned, in degrees.
    double moon_angle = 0;       ///< How far its moon has come on its orbit.
    Vec2 moon_centre;            ///< The centre of that moon in the room.
    double beacon_frame = 0;     ///< Animation frame of the encounter beacon.
    double loading_angle = 0;    ///< Angle of the loading icon.

    /// Whether this planet's battle is seen and heard.
    bool shows(Row row) const { return level == ViewLevel::planet && planet_on_view == row; }
};

/// What steers the camera.
struct Zoom {
    double factor = 1;   ///< The camera shows the room's size divided by this.
    double target = 1;   ///< What it is easing toward: 1, 1.5, 2 or 2.5.
    Vec2 corner_target;  ///< What the camera's corner is easing toward.
};

/// The planets that the system view shows.
struct Orbits {
    static constexpr std::size_t slots = 9;

    std::vector<Row> slot_rows;               ///< The row in each slot that is taken.
    std::array<double, slots> slot_angles{};  ///< Each slot's angle on its orbit, the same in every system.
};

/// One rock of a ring, or of what is left of a destroyed planet.
struct RingPiece {
    double distance = 0;   ///< From the rim for a ring, from the centre for a destroyed planet.
    double direction = 0;  ///< Its direction from the body.
    double angle = 0;      ///< Its own angle,
    double spin = 0;       ///< and what that gains in each frame.
    double scale = 0;
    int frame = 0;  ///< Its frame of `asteroid_image`.
    Color tint;
};

struct Scenery {
    std::shared_ptr<const Surface>
        backdrop;              ///< Stars and nebula. Whoever changes the scene drops it to get a new one.
    bool had_backdrop = true;  ///< It existed at this frame's economy step. Battles pause without it.
    std::vector<RingPiece> ring{most_ring_pieces};
    bool has_gate = false;  ///< The five segments of the star's gate have been made.
};

/// The particle systems, back to front.
struct Effects {
    ParticleSystem orbit_trails;   ///< Orbit trails.
    ParticleSystem star_surface;   ///< A star's surface.
    ParticleSystem star_jet;       ///< A star's jet.
    ParticleSystem shield_sparks;  ///< Shield sparks.
    ParticleSystem trails;         ///< Engine, warp and rocket trails, and the colonising beam.
    ParticleSystem warp_streaks;   ///< The piloted ship's warp streaks.
    ParticleSystem explosions;     ///< Explosions.
    double shot_crowding = 0;      ///< How crowded the shots are: the higher, the softer the next one sounds.
};

enum class Overlay { none, planet_menu, settings, players_menu };
enum class PlanetPage { statistics, resources, hangar, research, defence };
enum class OnlineTab { scores, global_chat, private_chat, guild };
enum class GuildPanel { members, guild_chat };
enum class SettingsBand { quit, screen_mode, new_game, distance };

/// A page icon of the planet menu telling whether its work could be paid for.
struct GaugeFlash {
    Color color = colors::white;  ///< Green when paid, red when too dear, white for no flash.
    int frames_left = 0;          ///< Frames left.
};

struct Menus {
    static constexpr double hidden = 500;

    Overlay overlay = Overlay::none;
    PlanetPage page = PlanetPage::statistics;
    OnlineTab tab = OnlineTab::scores;
    GuildPanel guild_panel = GuildPanel::guild_chat;
    ScoreSort sort = ScoreSort::score;
    bool help_open = false;                     ///< The help panel is open.
    double slide_target = hidden;               ///< Where the panel is sliding to, in pixels right of its place.
    double slide = hidden;                      ///< Where it is.
    double scroll = 0;                          ///< Scroll offset of the lists and pages.
    double help_scroll = 0;                     ///< Scroll offset of the help panel.
    int guild_clicks = 0;                       ///< Clicks so far on the guild button.
    int leave_clicks = 0;                       ///< Clicks so far on the decolonize button.
    double free_share = 100;                    ///< The share of the work that no gauge takes.
    std::array<GaugeFlash, 4> flashes;          ///< By `StatKind`.
    std::optional<PlayerId> private_recipient;  ///< Whom private messages go to.
    /// The band of the settings screen on which the pointer went down while the screen was already open.
    std::optional<SettingsBand> pressed_band;

    bool has_overlay() const { return overlay != Overlay::none; }
    GaugeFlash& flash(StatKind kind) { return flashes[static_cast<std::size_t>(kind)]; }
};

/// The gesture under way. A point at the origin stands for none.
struct Pointer {
    Vec2 held_at;                     ///< Where the pointer was last held. Every control is tested against this.
    Vec2 pressed_at;                  ///< Where it went down.
    Vec2 released_at;                 ///< Where it is held, or where it was just released.
    bool double_tap_pending = false;  ///< A double tap has yet to deselect the ships.
    bool aiming = false;              ///< The player is aiming selected ships.
    bool is_tracked = false;          ///< The views followed it in this frame, which they do only over their backdrop.
    std::vector<Row> selected_rows;   ///< The first four planets that selected ships belong to.
};

/// What the typed text stands for: the player's name, his guild's name, or with both switches on a chat message.
struct TextEntry {
    bool name_done = true;          ///< Off while the name is being edited.
    bool guild_name_done = true;    ///< Off while the guild name is being edited.
    std::string name_before;        ///< What the name was when its edit began, for an edit given up.
    std::string guild_name_before;  ///< Likewise the guild's name.
};

/// Raw material, ships, research and defence, summed over the player's planets.
struct Holdings {
    double resources = 0;
    double ships = 0;
    double research = 0;
    double defence = 0;
};

struct Scores {
    Holdings running;  ///< Of the rows passed so far in this cycle.
    Holdings valid;    ///< Of the last whole cycle.
    double total = 0;
};

struct Economy {
    Row pass_row = home_row;  ///< The row whose pass it is.
    int tile_to_change = 0;   ///< The one surface tile that a pass may change in this frame.
    bool engine_on = false;   ///< The anti-matter engine is on.
};

/// Ships that have reached a guild member's planet, until the server has been told.
struct GuildTransfer {
    Row destination = home_row;  ///< Their destination.
    Fleet ships;
};

/// How the grid stands to the sector's copy of it.
struct SectorLink {
    Row sweep_row = home_row;    ///< The row that the sweep is asking for.
    bool sector_loaded = false;  ///< The sweep has been round once, which opens the actions between planets.
    double record_age_days = 0;  ///< Age in days of the last record merged.
    /// For each row whose date was cut back to the allowance, the record's own stamp that it was cut from, until the
    /// row's date is set anew; else 0.
    std::array<double, row_count> stamps_cut_from{};

    bool carrier_dismissed = false;  ///< The carrier asks for the wrong thing now: the next step replaces it.
    bool sweep_row_written = false;  ///< The row was written after it was asked for, so the answer is out of date.

    std::vector<Row> changed_rows;             ///< Rows to be written at the end of this frame.
    std::vector<GuildTransfer> arrived_ships;  ///< Not yet reported; one entry for each destination.
    std::vector<Row> reported_transfers;       ///< Destinations reported, whose rows have yet to be written.
};

/// The controller's countdowns. The last three act only by running.
struct Timers {
    Timer generator;        ///< A new galaxy is made when it runs out; until then no view is drawn.
    Timer asteroid;         ///< Sends the next asteroid.
    Timer transfer_report;  ///< Reports arrived guild transfers.
    Timer loading_icon;     ///< Turns the loading icon.
    Timer double_tap;       ///< A release within it is a double tap.
    Timer input_guard;      ///< Fleet commands wait, just after a system was entered.
    Timer labels;           ///< Map labels and the view-distance slider show, and fade with its last frames.
};

/// Switches that stay off in play.
struct DeveloperMode {
    bool keys_work = false;           ///< The developer's keys work.
    bool pilot_holds_camera = false;  ///< The piloted ship holds the camera.
    bool draws_streaks = false;       ///< It draws warp streaks.
};

struct Ending {
    bool requested = false;
    bool keep_new_game = false;  ///< A new game has just been written, and must not be saved over.
    std::string not_saved;       ///< Why the game's end could not save it; empty while nothing failed.
};

/// The controller: the whole state of a game but its units and its request carrier, as plain data in groups.
struct Controller {
    Grid grid;
    Identity player;
    Settings settings;
    ServerSettings server;

    View view;
    Camera camera;
    Zoom zoom;
    Orbits orbits;
    Scenery scenery;
    Effects effects;
    Notifications notifications;

    Menus menus;
    Pointer pointer;
    TextEntry entry;

    Economy economy;
    Scores scores;
    SectorLink sector;
    Timers timers;
    DeveloperMode developer;
    Ending ending;
};

}  // namespace suns
