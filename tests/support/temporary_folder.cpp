/*
 * Makes a uniquely named folder under the system's temporary directory, and removes it with all
 * its content on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace suns {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "fiftysuns-XXXXXX";
    // mkdtemp() replaces the X's in place, so name holds the real path only after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Given an error code, remove_all() reports failure there and does not throw from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return content.str();
}

void TemporaryFolder::write(std::string_view name, std::string_view content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
}

}  // namespace suns
