/*
 * Locates folders on Linux: the program's through /proc, the saves' through the environment.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace suns {

std::filesystem::path program_folder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path user_data_folder() {
    // An empty variable counts as unset; a relative one is fixed against the working directory at
    // this call.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::absolute(data);
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share";
    throw std::runtime_error("No folder for the saves: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace suns
