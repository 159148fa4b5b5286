#include "galaxy/saves.h"

#include <array>
#include <cctype>
#include <functional>
#include <ostream>
#include <system_error>
#include <tuple>

#include "galaxy/grid_text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"

namespace suns {
namespace {

namespace fs = std::filesystem;

/// What the game save file holds.
struct GameSave {
    Identity player;
    Settings settings;
    ServerSettings server;
    double planet_scale = 1;
};

// The sections and keys of the game save file, as every release of the game has written them.

constexpr const char* game_section = "game";
constexpr const char* planet_scale_key = "GameSaves1";
constexpr const char* screen_mode_key = "GameSaves2";
constexpr const char* last_catch_up_key = "GameSaves3";
constexpr const char* player_id_key = "GameSaves4";
constexpr const char* player_name_key = "GameSaves5";
constexpr const char* guild_key = "GameSaves6";
constexpr const char* guild_name_key = "GameSaves7";
constexpr const char* invited_by_key = "GameSaves8";
constexpr const char* invited_by_name_key = "GameSaves9";
constexpr const char* rank_key = "GameSaves10";
/// The red, green and blue of the player's first colour, and of his second.
constexpr std::array<const char*, 3> first_color_keys{"rcolor", "gcolor", "bcolor"};
constexpr std::array<const char*, 3> second_color_keys{"rcolor2", "gcolor2", "bcolor2"};

constexpr const char* server_section = "server";
constexpr const char* server_base_key = "base";
constexpr const char* server_token_key = "token";
constexpr const char* server_certificate_key = "ca";
constexpr const char* server_swept_key = "swept";

/// Calls `key(name, field)` for each key of the game section. Reading and writing share this one list.
void for_each_game_key(auto& save, auto key) {
    key(planet_scale_key, save.planet_scale);
    key(screen_mode_key, save.settings.screen_mode_number);
    key(last_catch_up_key, save.settings.last_catch_up);
    key(player_id_key, save.player.id);
    key(player_name_key, save.player.name);
    key(guild_key, save.player.guild);
    key(guild_name_key, save.player.guild_name);
    key(invited_by_key, save.player.invited_by);
    key(invited_by_name_key, save.player.invited_by_name);
    key(rank_key, save.player.rank);
    for (std::size_t at = 0; at < first_color_keys.size(); ++at)
        key(first_color_keys[at], save.settings.first_color[at]);
    for (std::size_t at = 0; at < second_color_keys.size(); ++at)
        key(second_color_keys[at], save.settings.second_color[at]);
}

void for_each_server_key(auto& server, auto key) {
    key(server_base_key, server.base);
    key(server_token_key, server.token);
    key(server_certificate_key, server.certificate);
    key(server_swept_key, server.swept);
}

// Reading

/// Reads the keys of one section into fields; a missing key leaves its field alone.
struct KeyReader {
    const Ini& ini;
    const char* section;
    bool& is_sound;

    void operator()(const char* key, std::string& field) const { field = ini.text(section, key).value_or(field); }
    void operator()(const char* key, double& field) const { field = number(key, field); }
    void operator()(const char* key, int& field) const { field = whole_within(number(key, field), -1000, 1000); }
    void operator()(const char* key, PlayerId& field) const { field = to_player_id(number(key, to_number(field))); }

    double number(const char* key, double fallback) const {
        const std::optional<std::string> text = ini.text(section, key);
        const std::optional<double> value = text ? parse_number(*text) : fallback;
        if (!value) is_sound = false;
        return value.value_or(fallback);
    }
};

bool read_game_save(std::string_view text, GameSave& save) {
    const std::optional<Ini> ini = Ini::parse(text);
    if (!ini) return false;
    // The game writes the server's section last, so a file that breaks off in mid-line before it was cut short.
    bool is_sound = ini->has_section(server_section) || (ini->has_section(game_section) && text.ends_with('\n'));
    GameSave read = save;
    for_each_game_key(read, KeyReader{*ini, game_section, is_sound});
    for_each_server_key(read.server, KeyReader{*ini, server_section, is_sound});
    if (is_sound) save = read;
    return is_sound;
}

bool read_galaxy_save(std::string_view text, Grid& grid) {
    const std::optional<Ini> ini = Ini::parse(text);
    const std::optional<std::string> line = ini ? ini->text(galaxy_section, grid_key) : std::nullopt;
    std::optional<Grid> read = line ? parse_grid(*line) : std::nullopt;
    if (read) grid = std::move(*read);
    return read.has_value();
}

/// The system's words for what went wrong, to end a sentence of ours.
std::string reason_of(const std::system_error& error) {
    std::string words = error.code().message();
    if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}

/// Why the saves cannot be used, in the words that the player is told.
struct Unusable {
    std::string words;
};

/// A save file's content, if there is such a file.
std::optional<std::string> read_save(const fs::path& file) {
    try {
        return read_file(file);
    } catch (const std::system_error& error) {
        std::error_code unknown;
        std::ignore = fs::symlink_status(file, unknown);  // Fails only when the folder itself is out of reach.
        if (unknown) {
            throw Unusable{"The save folder " + file.parent_path().string() +
                           " cannot be looked into: " + reason_of(error) + "."};
        }
        throw Unusable{"The save " + file.filename().string() + " in " + file.parent_path().string() +
                       " cannot be read: " + reason_of(error) + "."};
    }
}

/// Hands a file's content, if there is such a file, to `read`, and sets the file aside if that refuses it. Gives the
/// name that it is kept under then.
std::optional<fs::path> load_file(const fs::path& file, const std::optional<std::string>& content,
                                  const std::function<bool(std::string_view)>& read) {
    if (!content || read(*content)) return std::nullopt;
    try {
        return set_aside(file, ".unreadable");
    } catch (const std::system_error& error) {
        throw Unusable{"The save " + file.filename().string() + " in " + file.parent_path().string() +
                       " cannot be read back, nor kept aside: " + reason_of(error) + "."};
    }
}

/// What the player is told of a file that was set aside; what begins anew follows.
std::string kept_aside(const fs::path& file, const fs::path& kept) {
    return "The save " + file.filename().string() + " in " + file.parent_path().string() +
           " could not be read back. It is kept there as " + kept.filename().string() + ".\n";
}

/// What a player is called until he names himself.
std::string guest_name(PlayerId id) { return "Guest:" + number_text(to_number(id)); }

/// Without an id of his own the player is whoever owns the saved home planet, or else `drawn_id`, the id just drawn.
/// A guest's name then follows the id that he is given.
void complete_identity(Identity& player, PlayerId home_owner, PlayerId drawn_id) {
    if (!is_human(player.id)) {
        player.id = is_human(home_owner) ? home_owner : drawn_id;
        if (player.name == guest_name(drawn_id)) player.name = guest_name(player.id);
    }
    if (player.guild == no_player) player.guild = player.id;
}

// Writing

struct KeyWriter {
    Ini& ini;
    const char* section;

    void operator()(const char* key, const std::string& field) const { ini.set_text(section, key, field); }
    void operator()(const char* key, double field) const { ini.set_number(section, key, field); }
    void operator()(const char* key, PlayerId field) const { ini.set_number(section, key, to_number(field)); }
};

bool write_files(const Grid& grid, Ini game_save, const ServerSettings& server, const fs::path& folder,
                 std::ostream& log) {
    Ini galaxy_save;
    galaxy_save.set_text(galaxy_section, grid_key, grid_text(grid));
    for_each_server_key(server, KeyWriter{game_save, server_section});
    try {
        replace_files(folder, {{galaxy_save_name, galaxy_save.file_text()}, {game_save_name, game_save.file_text()}});
        return true;
    } catch (const std::system_error& error) {
        log << "The saves could not be written into " << folder.string() << ": " << reason_of(error) << ".\n";
        return false;
    }
}

}  // namespace

std::optional<Controller> load_saves(const fs::path& folder, Random& random, const Clock& clock, std::ostream& log) {
    const PlayerId drawn_id = to_player_id(random.uniform(6, 10'000'000));
    Controller controller;
    GameSave save{.player = {.name = guest_name(drawn_id)}, .settings = {.last_catch_up = clock.now() * 1000}};
    std::optional<fs::path> game_kept;
    std::optional<fs::path> galaxy_kept;
    try {
        const std::optional<std::string> game_file = read_save(folder / game_save_name);
        const std::optional<std::string> galaxy_file = read_save(folder / galaxy_save_name);
        game_kept =
            load_file(folder / game_save_name, game_file, [&](auto text) { return read_game_save(text, save); });
        galaxy_kept = load_file(folder / galaxy_save_name, galaxy_file,
                                [&](auto text) { return read_galaxy_save(text, controller.grid); });
    } catch (const Unusable& unusable) {
        log << unusable.words << "\nThe game stops here, and leaves the saves as they are.\n";
        return std::nullopt;
    }
    complete_identity(save.player, controller.grid.home().owner(), drawn_id);
    if (galaxy_kept) {
        log << kept_aside(folder / galaxy_save_name, *galaxy_kept) << "A new galaxy begins, with a new home planet.\n";
    }
    if (game_kept) {
        log << kept_aside(folder / game_save_name, *game_kept) << "You begin again as " << save.player.name
            << ", in no guild, with the first colours, room size and distance of view, on your own sector.\n";
    }
    controller.player = save.player;
    controller.settings = save.settings;
    controller.server = save.server;
    controller.view.planet_scale = std::clamp(save.planet_scale, 0.15, 1.0);
    return controller;
}

bool write_saves(const Controller& controller, const fs::path& folder, std::ostream& log) {
    const GameSave save{controller.player, controller.settings, controller.server, controller.view.planet_scale};
    Ini game_save;
    for_each_game_key(save, KeyWriter{game_save, game_section});
    if (write_files(controller.grid, std::move(game_save), save.server, folder, log)) return true;
    log << "This game was not saved, and what was played since it started is lost. Any saves from before are left as "
           "they were.\n";
    return false;
}

bool can_save_into(const fs::path& folder, std::ostream& log) {
    try {
        check_can_replace(folder, galaxy_save_name);
        return true;
    } catch (const std::system_error& error) {
        std::error_code unknown;
        const char* fault = fs::is_directory(folder, unknown) ? "cannot be written to" : "cannot be made";
        log << "The save folder " << folder.string() << ' ' << fault << ": " << reason_of(error) << ".\n"
            << "You can play, but this game will not be saved when it ends.\n";
        return false;
    }
}

bool write_new_game(const ServerSettings& server, const fs::path& folder, std::ostream& log) {
    return write_files(Grid{}, Ini{}, server, folder, log);
}

}  // namespace suns
