#pragma once

#include <filesystem>

namespace suns {

/// The folder that the running program lies in.
std::filesystem::path program_folder();

/// $XDG_DATA_HOME, or else ~/.local/share. Throws when neither is known.
std::filesystem::path user_data_folder();

}  // namespace suns
