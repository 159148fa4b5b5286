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
    PlayerId idfixe = noplayer;  ///< The player's id, drawn at the first start.
    std::string name;
    PlayerId idguild = noplayer;  ///< His guild, which has its founder's id: his own until he joins another.
    std::string idguildname;
    PlayerId idguildinvit = noplayer;  ///< The guild that has invited him.
    std::string idguildinvitname;
    double grade = 0;  ///< His rank in the guild.

    bool operator==(const Identity&) const = default;
};

/// Saved, as is the scale of the planet view.
struct Settings {
    int moderatio = 1;                        ///< Screen mode, 1 to 10.
    double savedate = 0;                      ///< When the game last caught up. No rule reads it.
    std::array<double, 3> color{83, 41, 0};   ///< `rcolor`, `gcolor`, `bcolor`: the home planet's first colour,
    std::array<double, 3> color2{51, 26, 0};  ///< and `rcolor2`, `gcolor2`, `bcolor2`, its second.

    bool operator==(const Settings&) const = default;
};

/// Which sector the player is in. Saved, and kept by a new game.
struct ServerSettings {
    std::string base;  ///< Scheme and host; empty for the embedded sector.
    std::string token{default_token};
    std::string ca;     ///< A certificate file to trust.
    std::string swept;  ///< The base that the grid's date stamps belong to.

    bool operator==(const ServerSettings&) const = default;
};

enum class ViewLevel { planetview, systemview, galaxyview };

/// What the player is looking at.
struct View {
    ViewLevel echelle = ViewLevel::planetview;  ///< Which map is shown.
    bool modesun = false;                       ///< The planet level shows the system's star.
    Row planetnowid = home_row;                 ///< The planet on view; in the star view, the star's row.
    int systemstellairenow = 1;                 ///< The star system on view.
    bool portrait = false;

    double optiportabletaille = 1;      ///< Scale of the planet view, 0.15 to 1.
    double optiportabletaillelerp = 1;  ///< What the scale is easing toward.
    double optiportabletaillevar = 1;   ///< The scale that the units' places were last fitted to.

    Color planetarycolor;          ///< The viewed body's first colour, and so the menus'.
    Color planetarycolor2;         ///< Its second.
    bool destroyplanetnow = true;  ///< The viewed planet is a field of rocks.
    double rotaplanet = 0;         ///< How far the viewed body has turned, in degrees.
    double luneangle1 = 0;         ///< How far its moon has come on its orbit.
    Vec2 xxlune1;                  ///< The centre of that moon in the room.
    double subevent = 0;           ///< Animation frame of the encounter beacon.
    double rotaload = 0;           ///< Angle of the loading icon.

    /// Whether this planet's battle is seen and heard.
    bool shows(Row row) const { return echelle == ViewLevel::planetview && planetnowid == row; }
};

/// What steers the camera.
struct Zoom {
    double zoom = 1;      ///< The camera shows the room's size divided by this.
    double zoomlerp = 1;  ///< What it is easing toward: 1, 1.5, 2 or 2.5.
    Vec2 viewlerp;        ///< `viewxlerp`, `viewylerp`: what the camera's corner is easing toward.
};

/// The planets that the system view shows.
struct Orbits {
    static constexpr std::size_t slots = 9;

    std::vector<Row> xxorbitdist;                  ///< The row in each slot that is taken.
    std::array<double, slots> randomangleorbit{};  ///< Each slot's angle on its orbit, the same in every system.
};

/// One rock of a ring, or of what is left of a destroyed planet.
struct RingPiece {
    double distring = 0;     ///< From the rim for a ring, from the centre for a destroyed planet.
    double dirring = 0;      ///< Its direction from the body.
    double anglering = 0;    ///< Its own angle,
    double vitessering = 0;  ///< and what that gains in each frame.
    double scalering = 0;
    int subring = 0;  ///< Its frame of `spr_asteorid`.
    Color colorring;
};

struct Scenery {
    std::shared_ptr<const Surface> surf;  ///< Stars and nebula. Whoever changes the scene drops it to get a new one.
    bool surfok = true;                   ///< It existed at this frame's economy step. Battles pause without it.
    std::vector<RingPiece> ring{most_ring_pieces};
    bool has_gate = false;  ///< The five segments of `obj_gate` have been made.
};

/// The particle systems, back to front.
struct Effects {
    ParticleSystem Sname;    ///< Orbit trails.
    ParticleSystem Snames;   ///< A star's surface.
    ParticleSystem Snameg;   ///< A star's jet.
    ParticleSystem Snamesh;  ///< Shield sparks.
    ParticleSystem Snamec;   ///< Engine, warp and rocket trails, and the colonising beam.
    ParticleSystem Snameqt;  ///< The piloted ship's warp streaks.
    ParticleSystem Sname3;   ///< Explosions.
    double shootaudio = 0;   ///< How crowded the shots are: the higher, the softer the next one sounds.
};

enum class Overlay { nooverlay, planetmenu, settingsscreen, playersmenu };
enum class PlanetPage { statisticspage, resourcespage, hangarpage, researchpage, defencepage };
enum class OnlineTab { scorestab, globaltab, privatetab, guildtab };
enum class GuildPanel { memberlistpanel, guildchatpanel };
enum class SettingsBand { quitband, screenmodeband, newgameband, distanceband };

/// A page icon of the planet menu telling whether its work could be paid for.
struct GaugeFlash {
    Color jaugevar = colors::white;  ///< Green when paid, red when too dear, white for no flash.
    int alarmjaugevar = 0;           ///< Frames left.
};

struct Menus {
    static constexpr double hidden = 500;

    Overlay menuplanet = Overlay::nooverlay;
    PlanetPage statschoosemenu = PlanetPage::statisticspage;
    OnlineTab menuplanet3 = OnlineTab::scorestab;
    GuildPanel guildchannel = GuildPanel::guildchatpanel;
    ScoreSort modetri = ScoreSort::sortscore;
    bool menuhelp = false;                       ///< The help panel is open.
    double xxmenu = hidden;                      ///< Where the panel is sliding to, in pixels right of its place.
    double xxmenulerp = hidden;                  ///< Where it is.
    double roll = 0;                             ///< Scroll offset of the lists and pages.
    double roll2 = 0;                            ///< Scroll offset of the help panel.
    int clickinvit = 0;                          ///< Clicks so far on the guild button.
    int clickquit = 0;                           ///< Clicks so far on the decolonize button.
    double totalstats = 100;                     ///< The share of the work that no gauge takes.
    std::array<GaugeFlash, 4> flashes;           ///< By `StatKind`.
    std::optional<PlayerId> lastprivatemessage;  ///< Whom private messages go to.
    /// The band of the settings screen on which the pointer went down while the screen was already open.
    std::optional<SettingsBand> pressed_band;

    bool has_overlay() const { return menuplanet != Overlay::nooverlay; }
    GaugeFlash& flash(StatKind kind) { return flashes[static_cast<std::size_t>(kind)]; }
};

/// The gesture under way. A point at the origin stands for none.
struct Pointer {
    Vec2 xxmouse;               ///< Where the pointer was last held. Every control is tested against this.
    Vec2 xxmousebase;           ///< Where it went down.
    Vec2 xxmousefin;            ///< Where it is held, or where it was just released.
    bool doubletap = false;     ///< A double tap has yet to deselect the ships.
    bool shipencible = false;   ///< The player is aiming selected ships.
    bool is_tracked = false;    ///< The views followed it in this frame, which they do only over their backdrop.
    std::vector<Row> idplanet;  ///< The first four planets that selected ships belong to.
};

/// What the typed text stands for: the player's name, his guild's name, or with both switches on a chat message.
struct TextEntry {
    bool keyboardcheck = true;     ///< Off while the name is being edited.
    bool keyboardcheck2 = true;    ///< Off while the guild name is being edited.
    std::string name_before;       ///< What the name was when its edit began, for an edit given up.
    std::string guildname_before;  ///< Likewise the guild's name.
};

/// Raw material, ships, research and defence, summed over the player's planets.
struct Holdings {
    double ress = 0;
    double ships = 0;
    double science = 0;
    double def = 0;
};

struct Scores {
    Holdings running;  ///< `scoreress` to `scoredef`: of the rows passed so far in this cycle.
    Holdings valid;    ///< `scoreressvalid` to `scoredefvalid`: of the last whole cycle.
    double scoretotal = 0;
};

struct Economy {
    Row buildaffect = home_row;  ///< The row whose pass it is.
    int ibuild = 0;              ///< The one surface tile that a pass may change in this frame.
    bool enginematter = false;   ///< The anti-matter engine is on.
};

/// Ships that have reached a guild member's planet, until the server has been told.
struct GuildTransfer {
    Row sendplanetparent = home_row;  ///< Their destination.
    Fleet sendship;
};

/// How the grid stands to the sector's copy of it.
struct SectorLink {
    Row buildaffect2 = home_row;  ///< The row that the sweep is asking for.
    bool phpload = false;         ///< The sweep has been round once, which opens the actions between planets.
    double nbrdejourdecar = 0;    ///< Age in days of the last record merged.

    bool carrier_dismissed = false;  ///< The carrier asks for the wrong thing now: the next step replaces it.
    bool sweep_row_written = false;  ///< The row was written after it was asked for, so the answer is out of date.

    std::vector<Row> changed_rows;             ///< Rows to be written at the end of this frame.
    std::vector<GuildTransfer> arrived_ships;  ///< Not yet reported; one entry for each destination.
    std::vector<Row> firstsendship;            ///< Destinations reported, whose rows have yet to be written.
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
    bool maitredeslieu = false;  ///< The developer's keys work.
    bool modesolo = false;       ///< The piloted ship holds the camera.
    bool qt = false;             ///< It draws warp streaks.
};

struct Ending {
    bool requested = false;
    bool nosave = false;  ///< A new game has just been written, and must not be saved over.
};

/// `obj_planetary`: the whole state of a game but its units and its request carrier, as plain data in groups.
struct Controller {
    Grid planetary;
    Identity player;
    Settings settings;
    ServerSettings server;

    View view;
    Camera camera;
    Zoom zoom;
    Orbits orbits;
    Scenery scenery;
    Effects effects;
    Notifications obj_info;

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
