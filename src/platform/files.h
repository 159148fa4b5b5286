#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace suns {

// Every failure here is a std::system_error that names the file.

/// Nothing when there is no such file.
std::optional<std::string> read_file(const std::filesystem::path& file);

struct FileContent {
    std::string_view name;
    std::string content;
};

/// Writes files into a folder, making it if need be. All are written and synced under temporary names before any is
/// renamed, so a full disk changes none of them, and a kill or a power cut leaves each one whole, old or new.
void replace_files(const std::filesystem::path& folder, std::initializer_list<FileContent> files);

/// Throws as `replace_files` would if it could not write the named file into the folder: makes the folder if need be,
/// and there makes and removes the file's temporary copy. A full disk may still fail the real write.
void check_can_replace(const std::filesystem::path& folder, std::string_view name);

/// Renames a file to the first free name with this ending, and gives that name.
std::filesystem::path set_aside(const std::filesystem::path& file, std::string_view ending);

}  // namespace suns
