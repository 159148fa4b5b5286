#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace suns {

/// A fresh, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// The content of a file in the folder; empty when there is none.
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace suns
