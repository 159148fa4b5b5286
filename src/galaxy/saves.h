#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "galaxy/controller.h"

namespace suns {

class Clock;

inline constexpr std::string_view galaxy_save_name = "working_directory+save.ini";
inline constexpr std::string_view game_save_name = "working_directory+save2.ini";

/// The galaxy save file holds one key, the whole grid as text, in one section.
inline constexpr const char* galaxy_section = "planetary";
inline constexpr const char* grid_key = "grid";

// Each of these says on `log` what went wrong.

/// The controller as the two save files leave it, with a new identity and an empty grid for what is missing. A file
/// that cannot be read back is set aside and counts as missing; `log` then says under which name it was kept and what
/// begins anew. Nothing when a file cannot even be opened or moved: the game must not run then, or its end would save
/// over it.
std::optional<Controller> load_saves(const std::filesystem::path& folder, Random& random, const Clock& clock,
                                     std::ostream& log);

/// False when the game's end could not write its saves into the folder, which it makes if need be. The game can still
/// be played, but will not be saved.
[[nodiscard]] bool can_save_into(const std::filesystem::path& folder, std::ostream& log);

/// Writes both files. When that fails, the previous ones stay whole.
[[nodiscard]] bool write_saves(const Controller& controller, const std::filesystem::path& folder, std::ostream& log);

/// Leaves the files so that the next start is a first one, in the same sector.
[[nodiscard]] bool write_new_game(const ServerSettings& server, const std::filesystem::path& folder, std::ostream& log);

}  // namespace suns
